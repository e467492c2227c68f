#pragma once
// How a player works the game's pieces, shared by the level tests (LevelTest) and the
// play-script steps so that each exists once: look around until something shows, enter a view
// by its spot, wait for the camera to settle, drag a slider, circle or drag a rotator, drag an
// item out of the bar; and what a test reads back (sounds, analytics, warnings and errors).
// Each gesture presses where the player would see the object (Harness::TapPointOf) and says
// why it could not in `why`.
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/Harness.h"

namespace harness {

class Gestures {
public:
    // Swipes of `delta` across the room (0.05 s each, then 0.3 s still) until the object can be
    // tapped; false after `limit` swipes.
    static bool LookFor(Harness& h, const std::string& path, glm::vec2 delta = {60.0f, 0.0f}, int limit = 30);
    // Looks for a room spot, taps it and waits until the camera rests in the view it opens.
    static bool EnterView(Harness& h, const std::string& spotPath, std::string& why);
    // Runs frames until the main camera has come to rest (at most 4 s).
    static void WaitForCamera(Harness& h);
    // The back key, then the camera's way back.
    static void Back(Harness& h);
    // Drags a slider's handle along its track until its progress reaches `share` (0..1).
    static bool DragSlider(Harness& h, const std::string& path, float share, float seconds, std::string& why);
    // Circles the pointer around a rotator until its target angle reaches `angle`.
    static bool TurnRotator(Harness& h, const std::string& path, float angle, std::string& why);
    // Drags a drag rotator straight (along its axis mix) until its target reaches `angle`.
    static bool DragRotator(Harness& h, const std::string& path, float angle, std::string& why);
    // Where a player lets an item go on an object: a part of it that shows, else its middle;
    // nothing when it is not in front of the camera.
    static std::optional<glm::vec2> DropPoint(Harness& h, const std::string& path);
    // Drags the item's picture out of the bar and lets go where `aim` says, waiting for the drop
    // to end: whether a use target took it; nothing (and `why`) when no drag could start or
    // there was nowhere to let go. `aim` is asked on every frame of the drag, as a player's eye
    // follows what it drags to: the room may still move under the pointer (a camera on its way
    // into a view), and the finger lifts where the target is then, not where it was at the press.
    using Aim = std::function<std::optional<glm::vec2>()>;
    static std::optional<bool> DropItem(Harness& h, const std::string& itemType, const Aim& aim,
                                        std::string& why);
    // The same onto a fixed screen point.
    static std::optional<bool> DropItem(Harness& h, const std::string& itemType, glm::vec2 to,
                                        std::string& why);
    // The same onto an object, aimed at its DropPoint.
    static std::optional<bool> DropItemOn(Harness& h, const std::string& itemType, const std::string& path,
                                          std::string& why);
    // Swipes of `dx` across the room until `done` holds; false after `limit`.
    static bool SwipeUntil(Harness& h, float dx, const std::function<bool()>& done, int limit = 60);

    static size_t SoundCount(Harness& h, const std::string& group);
    static std::vector<std::string> AnalyticsNames(Harness& h);
    static int AnalyticsCount(Harness& h, const std::string& name);
    // Log lines of warning or error level from line `from` on.
    static std::vector<std::string> Problems(size_t from);
};

}  // namespace harness
