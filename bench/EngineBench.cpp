// One engine frame under load: 2,000 objects, 200 running tweens, 100 pending delayed
// actions and a pointer press whose ray is cast against 500 colliders.
#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/FixtureComponents.h"
#include "tests/harness/Harness.h"

namespace {

// The Update body is a single increment, so what it adds to a frame is mainly the engine's call to
// it.
class Idle : public engine::Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// The loads overlap on the lowest indices: items 0 to 99 carry a collider, a tween and a pending
// action, 100 to 199 a collider and a tween, 200 to 499 a collider, and the rest just their Idle.
// With 100 groups and the camera, 2,101 objects are created.
void BuildScene(harness::Harness& h) {
    auto scene = std::make_unique<engine::Scene>("Bench");
    // Taken before the move below, after which the unique_ptr can no longer be used to reach the
    // scene.
    engine::Scene& s = *scene;
    h.world().scenes.InstallScene(std::move(scene));
    engine::GameObject* cameraObject = s.CreateObject("Camera");
    cameraObject->transform().SetLocalPosition({0, 5, -30});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->isMain = true;
    camera->farClipPlane = 200;
    engine::GameObject* parent = nullptr;
    for (int i = 0; i < 2000; ++i) {
        // A new parent every 20 items: items 0 to 19 hang under Group0, 1980 to 1999 under
        // Group99.
        if (i % 20 == 0) parent = s.CreateObject("Group" + std::to_string(i / 20));
        engine::GameObject* o = s.CreateObject("Item" + std::to_string(i), parent);
        // Integer division makes rows of 40: item 85 lands at x = 5 - 20 = -15, y = 2 * 0.5 = 1, z
        // = 1.
        o->transform().SetLocalPosition({float(i % 40) - 20.0f, float(i / 40) * 0.5f, float(i % 7)});
        o->AddComponent<Idle>();
        if (i < 500) o->AddComponent<engine::BoxCollider>();
        if (i < 200)
            engine::Tween::MoveLocal(o, o->transform().localPosition() + glm::vec3(0, 1, 0), 2.0f)
                .SetLoops(-1, engine::LoopType::PingPong);
        // The huge delay keeps these actions queued, so the scheduler's load does not shrink while
        // frames are timed.
        if (i < 100) h.world().scheduler.Invoke(*o->GetComponent<Idle>(), "Later", 1e6f, [] {});
    }
}

void BM_EngineFrame(benchmark::State& state) {
    harness::Harness h;
    BuildScene(h);
    // Two untimed frames first, so that one-off work for a new scene stays out of the figures.
    h.Frames(2);
    bool press = true;
    for (auto _ : state) {
        // Alternate press and release so every other frame casts the pointer ray.
        if (press)
            h.engine().input.PointerDown(h.screenCentre());
        else
            h.engine().input.PointerUp(h.screenCentre());
        press = !press;
        h.engine().Frame(engine::Engine::kHeadlessStep);
    }
    state.counters["objects"] = double(h.world().LiveObjectCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

// Times the query by itself: the ray is built once and no frame runs inside the loop, so every
// iteration casts the same ray into an unchanged scene.
void BM_PointerRaycast500(benchmark::State& state) {
    harness::Harness h;
    BuildScene(h);
    h.Frames(2);
    engine::Camera* camera = engine::Camera::main();
    const engine::Ray ray = camera->ScreenPointToRay(h.screenCentre());
    for (auto _ : state)
        benchmark::DoNotOptimize(h.engine().physics.Raycast(ray.origin, ray.direction, 200.0f));
}
BENCHMARK(BM_PointerRaycast500)->Unit(benchmark::kMicrosecond);

// A canvas of 300 elements, 50 of them fading, and a pointer-over-canvas test every frame.
void BM_CanvasFrame(benchmark::State& state) {
    harness::Harness h;
    auto scene = std::make_unique<engine::Scene>("CanvasBench");
    engine::Scene& s = *scene;
    h.world().scenes.InstallScene(std::move(scene));
    engine::GameObject* canvasObject = s.CreateObject("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    for (int i = 0; i < 300; ++i) {
        engine::GameObject* o = s.CreateObject("Element" + std::to_string(i), canvasObject);
        auto* rect = o->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({60, 60});
        // Rows of 15, 70 apart, leave gaps of 10 between the 60-wide elements; the last one, 299,
        // sits at (480, 630).
        rect->SetAnchoredPosition({float(i % 15) * 70.0f - 500.0f, float(i / 15) * 70.0f - 700.0f});
        o->AddComponent<engine::Image>();
        if (i < 50) engine::Tween::Alpha(o, 0.2f, 1.0f).SetLoops(-1, engine::LoopType::PingPong);
    }
    h.Frames(2);
    glm::vec2 point = h.screenCentre();
    for (auto _ : state) {
        // Moves the point 7 units a frame and wraps at 1125 (1120 becomes 1127, then 2), so the
        // test does not keep asking about one spot.
        point.x = std::fmod(point.x + 7.0f, 1125.0f);
        benchmark::DoNotOptimize(engine::IsPointerOverCanvas(point));
        h.engine().Frame(engine::Engine::kHeadlessStep);
    }
}
BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMillisecond);

}  // namespace
