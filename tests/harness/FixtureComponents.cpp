/*
 * Logs and counts presses, switches a target object on release, spins objects over time, and
 * registers both components by name with the fields and operation that scene data can use.
 */
#include "tests/harness/FixtureComponents.h"

#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace harness {

void TapProbe::OnPointerDown(const engine::PointerEvent&) {
    ++downs;
    engine::Log::Info("TapProbe " + gameObject().name() + " down");
}

void TapProbe::OnPointerUp(const engine::PointerEvent&) {
    ++ups;
    engine::Log::Info("TapProbe " + gameObject().name() + " up");
    // An empty reference is skipped, and a second tap restores the first state.
    if (engine::GameObject* target = toggle.Get()) target->SetActive(!target->activeSelf());
}

void Spinner::Update() {
    // Scaling by the frame time keeps the rate steady: 45 degrees per second is 0.75 degrees in a
    // 1/60 s frame.
    transform().Rotate(engine::AngleAxis(speed * engine::Time::Current().deltaTime, axis), true);
}

void RegisterFixtureComponents() {
    // Repeated calls register nothing twice.
    static bool done = false;
    if (done) return;
    done = true;
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<TapProbe>("TapProbe")
        .Field("toggle", &TapProbe::toggle)
        .Operation("Count", &TapProbe::Count);
    registry.Register<Spinner>("Spinner").Field("axis", &Spinner::axis).Field("speed", &Spinner::speed);
}

}  // namespace harness
