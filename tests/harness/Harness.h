#pragma once
// Boots the engine headless for a test: a temporary data folder, a fixed 1/60 s step, a
// virtual screen, and the player's actions (tap an object through its screen point and the
// real ray cast, drag, swipe, pinch, back, wait) plus what a test reads back.
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Engine.h"

namespace harness {

struct HarnessOptions {
    std::string assetRoot;  // empty: the game's assets
    glm::ivec2 screenSize{1125, 2436};
    std::string scene;            // loaded at once when given
    bool echoLog = false;         // log lines to stderr too
    std::string dataFolder = {};  // kept as it is when given; empty: a fresh one, removed at the end
};

// A new, empty folder under the system's temporary folder, named STEM-<random number>.
std::filesystem::path MakeTempFolder(const std::string& stem);

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Engine& engine() { return *core; }
    engine::World& world() { return core->world; }
    const std::filesystem::path& dataFolder() const { return folder; }

    // Quits the engine and starts a fresh one on the same data folder and resource root, as a
    // player closing and reopening the game; nothing of the last run is kept but what it wrote.
    // `beforeStart` runs between the two (to reset what outlives an engine).
    void Restart(const std::function<void()>& beforeStart = {});
    // What draws each frame, kept across restarts (none: headless).
    void SetRenderBackend(engine::RenderBackend* backend);
    // The resource root (and the sounds' root) for this run and every restart.
    void SetAssetRoot(const std::string& root);

    bool LoadScene(const std::string& name);
    engine::GameObject* Find(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        engine::GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Time.
    void Frames(int count);
    void Wait(float seconds);
    // Runs frames until `done` holds (true) or the time limit passes (false).
    bool RunUntil(const std::function<bool()>& done, float timeLimit);

    // Where the player would touch an object: a canvas element's rectangle centre, else the
    // centre of its collider (or its position) through the main camera. None when off screen.
    std::optional<glm::vec2> ScreenPointOf(const std::string& path) const;
    std::optional<glm::vec2> ScreenPointOf(const engine::GameObject& object) const;

    // Where a player can press the object: its point (above) when it reaches the object, else
    // the first point over the object's rectangle or collider box that does, from the middle
    // out. None when no part of it shows.
    std::optional<glm::vec2> TapPointOf(const engine::GameObject& object) const;

    // Why a player could not press the object at this screen point, or nothing when one can: the
    // point is off the screen, or the first thing under it (the topmost canvas element, else
    // the nearest collider) is neither the object nor a part of it; the message names what is
    // there instead.
    std::optional<std::string> ReachProblem(const std::string& path, glm::vec2 screen) const;
    // What a press at the point meets first: the topmost canvas element, else the nearest
    // collider's object; null for nothing.
    engine::GameObject* FirstUnder(glm::vec2 screen, bool* onCanvas = nullptr) const;
    // Whether a press at the point meets the object (or a part of it) first, on the screen.
    bool Reaches(const engine::GameObject& object, glm::vec2 screen) const;
    bool OnScreen(glm::vec2 screen) const;

    // Player actions. A tap is a press, one frame, a release and one more frame.
    bool Tap(const std::string& path);
    void TapAt(glm::vec2 screen);
    bool Press(const std::string& path);
    void PressAt(glm::vec2 screen);
    void Release();
    // Presses at the object (or point), moves by `delta` pixels over `seconds`, releases.
    bool Drag(const std::string& path, glm::vec2 delta, float seconds);
    void DragAt(glm::vec2 from, glm::vec2 delta, float seconds);
    // A one-finger swipe across the screen (from its centre unless given). `delta` is in pixels
    // of a screen kSwipeReferenceWidth wide and is stretched to the screen's own width: the game
    // turns the room by the share of the width a finger travels, so a player on a wider screen
    // moves further in pixels for the same turn, and a script looks around alike at every size.
    static constexpr float kSwipeReferenceWidth = 1125.0f;
    void Swipe(glm::vec2 delta, float seconds, std::optional<glm::vec2> from = std::nullopt);
    // Two fingers spreading (scale > 1) or closing (< 1) about the screen centre.
    void Pinch(float scale, float seconds);
    void Wheel(float delta);
    void Back();

    glm::vec2 screenCentre() const;

private:
    void StartEngine();

    HarnessOptions options;
    std::unique_ptr<engine::Engine> core;
    std::filesystem::path folder;
    bool ownsFolder = true;
    engine::RenderBackend* backend = nullptr;
    std::string soundRoot;  // set by SetAssetRoot; otherwise the engine's own
    glm::vec2 pointer{0.0f};
};

}  // namespace harness
