/*
 * Runs a headless engine frame by frame and plays a user's input into it, so a test drives the
 * same input and ray-cast path as a player. Gestures share one shape: find a screen point, feed
 * pointer or finger events to the engine's input, and run at least one frame after each event so
 * the game can see it. Finding a point goes through ScreenPointOf, and checking what lies there
 * goes through FirstUnder, on which Reaches, TapPointOf and ReachProblem all rest. The engine can
 * be torn down and started again on the same folder, so settings that must outlive it are held
 * here.
 */
#include "tests/harness/Harness.h"

#include <cmath>
#include <random>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/FixtureComponents.h"

namespace harness {
namespace {

// Rounds to the nearest whole step and never gives less than one: at 1/60 s a step, 0.05 s is 3
// frames, 0.3 s is 18, and 0 s is still 1. Gestures divide by this count, so it must not be zero.
int FramesFor(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds / engine::Engine::kHeadlessStep)));
}

}  // namespace

std::filesystem::path MakeTempFolder(const std::string& stem) {
    std::random_device device;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / (stem + "-" + std::to_string(device()));
        std::error_code ec;
        // True only when this call made the folder, so a name already taken leads to another
        // number and two runs cannot share a folder.
        if (std::filesystem::create_directory(candidate, ec)) return candidate;
    }
    return base / stem;
}

Harness::Harness(HarnessOptions givenOptions) : options(std::move(givenOptions)) {
    if (options.dataFolder.empty()) {
        folder = MakeTempFolder("halvik-test");
    } else {
        folder = options.dataFolder;
        // A folder named by the caller is left in place by the destructor.
        ownsFolder = false;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    // Log set-up comes before the engine starts, so the cleared log still holds whatever start-up
    // writes.
    engine::Log::SetEcho(options.echoLog);
    engine::Log::Clear();
    StartEngine();
    RegisterFixtureComponents();
    if (!options.scene.empty()) LoadScene(options.scene);
}

void Harness::StartEngine() {
    engine::EngineOptions engineOptions;
    engineOptions.headless = true;
    engineOptions.assetRoot = options.assetRoot;
    engineOptions.screenSize = options.screenSize;
    engineOptions.dataFolder = folder.string();
    core = std::make_unique<engine::Engine>(std::move(engineOptions));
    if (!soundRoot.empty()) core->audio.SetAssetRoot(soundRoot);
}

Harness::~Harness() {
    // The engine goes first, so nothing in it is still using the folder when that is removed.
    core.reset();
    if (!ownsFolder) return;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// The old engine is gone before `beforeStart` runs, and the new one exists only after it. No scene
// is loaded here, not even the one named in the options; the caller loads it.
void Harness::Restart(const std::function<void()>& beforeStart) {
    core.reset();
    pointer = glm::vec2(0.0f);
    if (beforeStart) beforeStart();
    StartEngine();
    if (backend) core->SetRenderBackend(backend);
}

// The pointer is kept but not owned: the drawer has to be alive at every later Restart, which
// hands it to the new engine.
void Harness::SetRenderBackend(engine::RenderBackend* drawer) {
    backend = drawer;
    core->SetRenderBackend(drawer);
}

void Harness::SetAssetRoot(const std::string& root) {
    // Stored as well as applied, since StartEngine reads both fields when a restart builds the
    // next engine.
    options.assetRoot = root;
    soundRoot = root;
    core->resources.SetRoot(root);
    core->audio.SetAssetRoot(root);
}

bool Harness::LoadScene(const std::string& name) {
    world().MakeCurrent();
    return core->LoadSceneNow(name);
}

engine::GameObject* Harness::Find(const std::string& path) const { return core->world.scenes.Find(path); }

void Harness::Frames(int count) { core->Frames(count); }

void Harness::Wait(float seconds) {
    // The check matters because FramesFor would turn a wait of zero into one frame.
    if (seconds > 0) Frames(FramesFor(seconds));
}

// Tests `done` before each frame and once more after the last, so a condition that already holds
// costs no frame and one met by the final frame still counts. A limit of 5 s allows 300 frames.
bool Harness::RunUntil(const std::function<bool()>& done, float timeLimit) {
    const int limit = FramesFor(timeLimit);
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        core->Frame(engine::Engine::kHeadlessStep);
    }
    return done();
}

std::optional<glm::vec2> Harness::ScreenPointOf(const std::string& path) const {
    engine::GameObject* object = Find(path);
    if (!object) return std::nullopt;
    return ScreenPointOf(*object);
}

std::optional<glm::vec2> Harness::ScreenPointOf(const engine::GameObject& object) const {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) return rect->screenRect().center();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    glm::vec3 world = object.transform().position();
    if (auto* collider = object.GetComponent<engine::Collider>())
        world = object.transform().TransformPoint(collider->center);
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // A depth of zero or less is behind the camera, where x and y would mislead. A point past the
    // screen's edge is still returned; OnScreen is the check for that.
    if (screen.z <= 0.0f) return std::nullopt;
    return glm::vec2(screen.x, screen.y);
}

bool Harness::OnScreen(glm::vec2 screen) const {
    // The far edges are outside: on a screen 1125 wide, x = 1124.5 is on it and x = 1125 is not.
    return screen.x >= 0.0f && screen.y >= 0.0f && screen.x < static_cast<float>(core->screen.width()) &&
           screen.y < static_cast<float>(core->screen.height());
}

engine::GameObject* Harness::FirstUnder(glm::vec2 screen, bool* onCanvas) const {
    if (onCanvas) *onCanvas = false;
    // The canvas is asked first and ends the search, so an element there hides every collider
    // behind it.
    const std::vector<engine::UiHit> hits = engine::CanvasRaycaster::Raycast(screen);
    if (!hits.empty() && hits.front().object) {
        if (onCanvas) *onCanvas = true;
        return hits.front().object;
    }
    const engine::Camera* camera = engine::Camera::main();
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    if (!camera || !physics) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    const auto hit = physics->Raycast(ray.origin, ray.direction, camera->farClipPlane);
    return hit ? hit->gameObject : nullptr;
}

// Tries the natural point first, then a grid of points over the object, each tested by a real
// cast. An object without a rectangle or a box collider has only its natural point.
std::optional<glm::vec2> Harness::TapPointOf(const engine::GameObject& object) const {
    const auto centre = ScreenPointOf(object);
    if (centre && Reaches(object, *centre)) return centre;
    // Shares of the half size, from the middle outward.
    static const float shares[] = {0.0f, 0.3f, -0.3f, 0.6f, -0.6f, 0.85f, -0.85f};
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        const engine::UiRect area = rect->screenRect();
        for (float sy : shares)
            for (float sx : shares) {
                // For a rectangle 200 wide centred at x = 500, the shares give x = 500, 530, 470,
                // 560, 440, 585, 415. The middle row is tried in full before any other.
                const glm::vec2 p = area.center() + 0.5f * area.size() * glm::vec2(sx, sy);
                if (Reaches(object, p)) return p;
            }
        return std::nullopt;
    }
    const auto* box = object.GetComponent<engine::BoxCollider>();
    const engine::Camera* camera = engine::Camera::main();
    if (!box || !camera) return std::nullopt;
    for (float sz : shares)
        for (float sy : shares)
            for (float sx : shares) {
                // The grid is laid out in the box's own space, so it turns and scales with the
                // object. Up to 7 x 7 x 7 = 343 points are tried.
                const glm::vec3 local = box->center + 0.5f * box->size * glm::vec3(sx, sy, sz);
                const glm::vec3 s = camera->WorldToScreenPoint(object.transform().TransformPoint(local));
                if (s.z > 0.0f && Reaches(object, glm::vec2(s.x, s.y))) return glm::vec2(s.x, s.y);
            }
    return std::nullopt;
}

bool Harness::Reaches(const engine::GameObject& object, glm::vec2 screen) const {
    if (!OnScreen(screen)) return false;
    // Climbs from what was hit to its parents, so hitting a child counts as reaching the object,
    // while hitting the object's parent does not.
    for (const engine::GameObject* o = FirstUnder(screen); o; o = o->parent())
        if (o == &object) return true;
    return false;
}

std::optional<std::string> Harness::ReachProblem(const std::string& path, glm::vec2 screen) const {
    const std::string where = "(" + std::to_string(static_cast<int>(std::lround(screen.x))) + ", " +
                              std::to_string(static_cast<int>(std::lround(screen.y))) + ")";
    if (!OnScreen(screen))
        return path + " is off the screen at " + where + " (the screen is " +
               std::to_string(core->screen.width()) + "x" + std::to_string(core->screen.height()) + ")";
    engine::GameObject* target = Find(path);
    if (!target) return path + " not found";
    bool onCanvas = false;
    engine::GameObject* first = FirstUnder(screen, &onCanvas);
    for (engine::GameObject* o = first; o; o = o->parent())
        if (o == target) return std::nullopt;
    if (!first) return "nothing is under " + path + " at " + where;
    return (onCanvas ? "the canvas element " : "the collider of ") + first->Path() + " is over " + path +
           " at " + where;
}

bool Harness::Tap(const std::string& path) {
    // Presses the centre even if something covers it; false means only that no point was found.
    // TapPointOf is the one that looks for an uncovered part.
    const auto point = ScreenPointOf(path);
    if (!point) {
        engine::Log::Warning("tap: nothing to tap at " + path);
        return false;
    }
    TapAt(*point);
    return true;
}

void Harness::TapAt(glm::vec2 screen) {
    PressAt(screen);
    Release();
}

bool Harness::Press(const std::string& path) {
    const auto point = ScreenPointOf(path);
    if (!point) return false;
    PressAt(*point);
    return true;
}

void Harness::PressAt(glm::vec2 screen) {
    // Remembered because Release lifts the pointer wherever it last was.
    pointer = screen;
    core->input.PointerMove(screen);
    core->input.PointerDown(screen);
    Frames(1);
}

void Harness::Release() {
    core->input.PointerUp(pointer);
    Frames(1);
}

bool Harness::Drag(const std::string& path, glm::vec2 delta, float seconds) {
    const auto point = ScreenPointOf(path);
    if (!point) return false;
    DragAt(*point, delta, seconds);
    return true;
}

void Harness::DragAt(glm::vec2 from, glm::vec2 delta, float seconds) {
    PressAt(from);
    const int steps = FramesFor(seconds);
    // Starts at 1 because the press already stood at `from`; the last step has a share of exactly
    // 1 and ends on `from + delta`. Over 0.5 s that is 30 moves, one a frame.
    for (int i = 1; i <= steps; ++i) {
        pointer = from + delta * (static_cast<float>(i) / static_cast<float>(steps));
        core->input.PointerMove(pointer);
        Frames(1);
    }
    Release();
}

glm::vec2 Harness::screenCentre() const {
    return glm::vec2(core->screen.width(), core->screen.height()) * 0.5f;
}

void Harness::Swipe(glm::vec2 delta, float seconds, std::optional<glm::vec2> from) {
    const glm::vec2 start = from.value_or(screenCentre());
    // On a screen 2250 wide a delta of 60 becomes 120, on both axes. `from` is taken as real
    // pixels and is not stretched.
    if (core->screen.width() > 0) delta *= static_cast<float>(core->screen.width()) / kSwipeReferenceWidth;
    const int steps = FramesFor(seconds);
    core->input.FingerDown(0, start);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        core->input.FingerMove(0, start + delta * (static_cast<float>(i) / static_cast<float>(steps)));
        Frames(1);
    }
    core->input.FingerUp(0);
    Frames(1);
}

void Harness::Pinch(float scale, float seconds) {
    const glm::vec2 centre = screenCentre();
    const float startSpread = 200.0f;
    const int steps = FramesFor(seconds);
    core->input.FingerDown(0, centre - glm::vec2(startSpread, 0));
    core->input.FingerDown(1, centre + glm::vec2(startSpread, 0));
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // The spread grows by an equal ratio each frame, not an equal distance: with scale 4 over
        // two steps it goes 200, 400, 800. `scale` has to be positive, as a fractional power of a
        // negative number is not a number.
        const float spread = startSpread * std::pow(scale, t);
        core->input.FingerMove(0, centre - glm::vec2(spread, 0));
        core->input.FingerMove(1, centre + glm::vec2(spread, 0));
        Frames(1);
    }
    core->input.FingerUp(0);
    core->input.FingerUp(1);
    Frames(1);
}

void Harness::Wheel(float delta) {
    core->input.Wheel(delta);
    Frames(1);
}

void Harness::Back() {
    core->platform.device.PressBack();
    Frames(1);
}

}  // namespace harness
