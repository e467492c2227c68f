#include "tests/harness/Harness.h"

#include <cmath>
#include <random>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/FixtureComponents.h"

namespace harness {
namespace {

std::filesystem::path MakeTempFolder() {
    std::random_device device;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("halvik-test-" + std::to_string(device()));
        std::error_code ec;
        if (std::filesystem::create_directory(candidate, ec)) return candidate;
    }
    return base / "halvik-test";
}

int FramesFor(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds / engine::Engine::kHeadlessStep)));
}

}  // namespace

Harness::Harness(HarnessOptions options) : folder(MakeTempFolder()) {
    engine::Log::SetEcho(options.echoLog);
    engine::Log::Clear();
    engine::EngineOptions engineOptions;
    engineOptions.headless = true;
    engineOptions.assetRoot = options.assetRoot;
    engineOptions.screenSize = options.screenSize;
    engineOptions.dataFolder = folder.string();
    core = std::make_unique<engine::Engine>(std::move(engineOptions));
    RegisterFixtureComponents();
    if (!options.scene.empty()) LoadScene(options.scene);
}

Harness::~Harness() {
    core.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

bool Harness::LoadScene(const std::string& name) {
    world().MakeCurrent();
    return core->LoadSceneNow(name);
}

engine::GameObject* Harness::Find(const std::string& path) const { return core->world.scenes.Find(path); }

void Harness::Frames(int count) { core->Frames(count); }

void Harness::Wait(float seconds) {
    if (seconds > 0) Frames(FramesFor(seconds));
}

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
    if (auto* rect = object->GetComponent<engine::RectTransform>()) return rect->screenRect().center();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    glm::vec3 world = object->transform().position();
    if (auto* collider = object->GetComponent<engine::Collider>())
        world = object->transform().TransformPoint(collider->center);
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    if (screen.z <= 0.0f) return std::nullopt;
    return glm::vec2(screen.x, screen.y);
}

bool Harness::Tap(const std::string& path) {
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
