#pragma once
// The fixture every level's tests share: a headless game on the real assets with a data folder
// of its own, booted from "Start" and taken into a level through the game session, and the
// player's actions there (taps where the object shows, views entered by their spots, slider
// drags, circling and straight rotator drags, items dragged out of the bar, the back key,
// swipes) plus what a test reads back (sounds, analytics, the save file, the log). The
// gestures are those of the play-script steps (Gestures).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "tests/harness/Harness.h"

namespace game {
class Inventory;
class Level;
}  // namespace game

namespace harness {

class LevelTest : public ::testing::Test {
protected:
    // The screen of the next run, in pixels (the tall phone unless a test says otherwise).
    glm::ivec2 screenSize{1125, 2436};

    void SetUp() override;
    void TearDown() override;

    // A fresh engine on the game's assets with `folder` as its data folder and "Start" loaded.
    // `configure` runs before the start-up frame (to set Main's switches, say).
    void StartRun(const std::function<void()>& configure = {});
    // StartRun, then the game goes to the level as the level select does and plays until the
    // level has started to play (the load transition has uncovered it). `loaded` runs once the
    // level's scene is in, before it starts to play.
    void PlayLevel(int levelId, const std::function<void()>& configure = {},
                   const std::function<void()>& loaded = {});
    void EndRun();

    // ---- the level
    game::Level* currentLevel() const;
    game::Inventory* inventory() const;
    template <class T>
    T* Get(const std::string& p) const {
        return h->Get<T>(p);
    }
    engine::GameObject* Find(const std::string& p) const { return h->Find(p); }
    int OpenViewId() const;
    bool Has(const std::string& itemType) const;

    // ---- time
    void Wait(float seconds) { h->Wait(seconds); }
    bool WaitUntil(const std::function<bool()>& done, float limit) { return h->RunUntil(done, limit); }

    // ---- the player
    // Taps an object where it shows and runs a frame for the deferred removal; a failure when
    // no part of it can be tapped (TapAt taps a bare point).
    void Tap(const std::string& p);
    void TapAt(glm::vec2 point);
    // A screen point where a tap reaches the object: on the screen, not behind something else,
    // not under the heads-up display.
    std::optional<glm::vec2> TapPoint(const std::string& p) const;
    // The tap point, or the object's screen point when nothing reaches it cleanly.
    std::optional<glm::vec2> PressPoint(const std::string& p) const;
    // Whether a tap at the object's own screen point (its collider's centre) reaches it.
    bool CentreReaches(const std::string& p) const;
    // Whether a tap can reach the object now.
    bool InSight(const std::string& p) const;
    // Taps a room spot (looking around first until it is in sight) and waits for the camera to
    // arrive in the view.
    void EnterView(const std::string& spotPath);
    // Runs frames until the camera has come to rest (at most 4 s).
    void WaitForCamera();
    // The back key; then waits for the camera to return.
    void Back();
    // Drags a slider so that its target lies at `share` of its segment.
    void DragSlider(const std::string& p, float share, float seconds = 0.5f);
    // Circles the pointer around a rotator until its target angle reaches `angle`.
    void TurnRotator(const std::string& p, float angle);
    // Drags a drag rotator straight until its target reaches `angle`.
    void DragRotator(const std::string& p, float angle);
    // Drags a held item out of the bar onto an object: true when it was used there.
    bool Drop(const std::string& itemType, const std::string& targetPath);
    // Swipes across the room until `done` holds (at most `limit` swipes of dx pixels).
    bool SwipeUntil(float dx, const std::function<bool()>& done, int limit = 60);

    // ---- what happened
    size_t SoundCount(const std::string& group) const;
    std::vector<std::string> AnalyticsNames() const;
    bool AnalyticsSent(const std::string& name) const;
    int AnalyticsCount(const std::string& name) const;
    std::optional<game::GameData> SavedRecord() const;
    bool LogHas(const std::string& text) const;
    // Log lines of warning or error level since the run started, but those IgnoredProblem
    // passes over.
    std::vector<std::string> Problems() const;
    virtual bool IgnoredProblem(const std::string&) const { return false; }

    std::filesystem::path folder;
    std::unique_ptr<harness::Harness> h;

private:
    size_t logStart = 0;
};

}  // namespace harness
