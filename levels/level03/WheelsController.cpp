/*
 * Turns the engine's wheels and, as its flags allow, the cogs linked to them. StartRotation raises
 * the shared speed gradually, and Update converts that speed into one angle a frame from which all
 * the parts are turned, keeping their ratios fixed at any speed.
 */
#include "levels/level03/WheelsController.h"

#include "core/SoundEngine.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "levels/level03/Level3Registrations.h"

namespace game {

namespace {

// The new turn is multiplied on the right, so the axis is taken in the object's own rotated space.
void TurnLocal(engine::GameObject* object, const glm::vec3& axis, float degrees) {
    if (!object) return;
    engine::Transform& t = object->transform();
    t.SetLocalRotation(t.localRotation() * engine::AngleAxis(degrees, axis));
}

}  // namespace

void WheelsController::StartRotation() {
    shouldRotate = true;
    SoundEngine::PlaySound("LVL3_steamwheel_work_lp", 0.35f, 1.0f);
    // The speed climbs from its current value; with InQuad it has covered only a quarter of the
    // way at half of SpinUpTime, giving a slow start.
    engine::Tween::To(
        this, [this] { return rotSpeed; }, [this](float v) { rotSpeed = v; }, maxRotSpeed, SpinUpTime)
        .SetEase(engine::Ease::InQuad);
}

void WheelsController::Update() {
    if (!shouldRotate) return;
    // Scaling by frame time keeps the speed independent of frame rate: 90 degrees a second over
    // 0.02 s gives 1.8 degrees, and -0.36 for the giant cog.
    angle = rotSpeed * engine::Time::Current().deltaTime;
    for (const auto& wheel : wheels) TurnLocal(wheel.Get(), rotAxis, angle);
    // Follows the guide after the wheels have turned, so a guide carried by a wheel is read at
    // this frame's place. Only the position is copied; the rod keeps its own rotation.
    if (engine::GameObject* rod = metalRod1.Get())
        if (const engine::GameObject* guide = guide1.Get())
            rod->transform().SetPosition(guide->transform().position());
    // This return also covers the front parts, which therefore need both shouldRotateCog and
    // shouldRotateFront.
    if (!shouldRotateCog) return;
    TurnLocal(giantCog.Get(), rotAxis, angle / -5.0f);
    if (shouldRotateFront) {
        TurnLocal(frontConnection.Get(), {0.0f, 0.0f, 1.0f}, angle);
        TurnLocal(frontCog.Get(), {0.0f, 0.0f, 1.0f}, angle);
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterWheelsController() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<WheelsController>("WheelsController")
        .Field("wheels", &WheelsController::wheels)
        .Field("giantCog", &WheelsController::giantCog)
        .Field("frontConnection", &WheelsController::frontConnection)
        .Field("frontCog", &WheelsController::frontCog)
        .Field("metalRod1", &WheelsController::metalRod1)
        .Field("guide1", &WheelsController::guide1)
        .Field("rotAxis", &WheelsController::rotAxis)
        .Field("rotSpeed", &WheelsController::rotSpeed)
        .Field("maxRotSpeed", &WheelsController::maxRotSpeed)
        .Field("shouldRotate", &WheelsController::shouldRotate)
        .Field("shouldRotateCog", &WheelsController::shouldRotateCog)
        .Field("shouldRotateFront", &WheelsController::shouldRotateFront)
        .Operation("StartRotation", &WheelsController::StartRotation);
}

}  // namespace game
