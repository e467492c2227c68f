/*
 * Two knobs steer a camera over a picture until it sits close enough to a target point. TurnOn
 * wakes the puzzle once its three parts are in place; knob updates then pass through
 * ReceiveComponentEvent to StepCamera and CheckSolved. Solving and skipping share one ending: stop
 * the knobs, glide the camera to the exact point, then Finish, which the finished flag limits to
 * one run.
 */
#include "levels/level02/OsosciloscopePuzzle.h"

#include "core/SoundEngine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "levels/level02/Level2Registrations.h"

namespace game {

// The right knob moves x and the left knob y, one unit for every 100 of angle: a left turn of 25
// adds 0.25 to y. Each axis is clamped to its own range.
glm::vec2 OsosciloscopePuzzle::StepCamera(glm::vec2 camera, float leftDelta, float rightDelta) {
    return {glm::clamp(camera.x + rightDelta / 100.0f, MinX, MaxX),
            glm::clamp(camera.y + leftDelta / 100.0f, MinY, MaxY)};
}

// The bounds are strict. With a target of 1 and a tolerance of 0.25, 1.2 passes and 1.25 does not,
// and a tolerance of 0 can never be met.
bool OsosciloscopePuzzle::IsCentred(glm::vec2 camera, glm::vec2 target, float tolerance) {
    return target.x - tolerance < camera.x && camera.x < target.x + tolerance &&
           target.y - tolerance < camera.y && camera.y < target.y + tolerance;
}

void OsosciloscopePuzzle::Init() {
    Puzzle::Init();
    // Skipping stays off until TurnOn, when the puzzle can first be played.
    canSkip = false;
    for (Rotator* knob : {rotLeft.Get(), rotRight.Get()})
        if (knob) knob->Enable(false);
    // The knobs may be authored at any angle: the first turn counts from there, not from zero.
    if (const Rotator* knob = rotLeft.Get()) prevAngleLeft = knob->currentAngle;
    if (const Rotator* knob = rotRight.Get()) prevAngleRight = knob->currentAngle;
}

void OsosciloscopePuzzle::TurnOn() {
    // Any missing part makes the call do nothing, so callers may try early and call again later.
    if (!plugConnected || !cubePlaced || !ososciloscopePlaced) return;
    // The generator switches it on when the cube goes in, and the level script once more right
    // after; opening, fading and sounding twice would only stutter.
    if (turnedOn) return;
    turnedOn = true;
    if (Level* l = level.Get()) l->OpenView(id, 0.5f);
    // The fade waits 1.75 seconds, well past the half-second opening of the view.
    if (engine::GameObject* g = glass.Get())
        engine::Tween::Alpha(g, 0.25f, 1.0f).SetDelay(1.75f).SetEase(engine::Ease::OutQuad);
    SoundEngine::PlaySound("LVL2_insertosciloscope", 1.0f, 1.5f);
    for (Rotator* knob : {rotLeft.Get(), rotRight.Get()})
        if (knob) knob->Enable(true);
    if (engine::GameObject* bg = lightningBg.Get()) bg->SetActive(true);
    if (engine::ParticleSystem* p = screenParticles.Get()) p->Play();
    canSkip = true;
}

void OsosciloscopePuzzle::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                                const Payload&) {
    // After the end, a late knob update must not pull the camera away from its glide to the
    // target.
    if (!component || isComplete || finished) return;
    engine::GameObject* cam = cubeCamera.Get();
    if (!cam) return;
    const glm::vec3 local = cam->transform().localPosition();
    glm::vec2 position{local.x, local.y};
    // component is not null here, so an unset knob can never match it.
    if (Rotator* left = rotLeft.Get(); component == left) {
        if (evt != ComponentEventType::Update) return;
        position = StepCamera(position, left->currentAngle - prevAngleLeft, 0.0f);
        // Stored even when the clamp swallowed the move. Turning on at the edge therefore builds
        // up no debt, and turning back moves the camera at once.
        prevAngleLeft = left->currentAngle;
    } else if (Rotator* right = rotRight.Get(); component == right) {
        if (evt != ComponentEventType::Update) return;
        position = StepCamera(position, 0.0f, right->currentAngle - prevAngleRight);
        prevAngleRight = right->currentAngle;
    } else {
        return;
    }
    // Only x and y are steered; the camera keeps its depth.
    cam->transform().SetLocalPosition({position.x, position.y, local.z});
    CheckSolved();
}

void OsosciloscopePuzzle::CheckSolved() {
    const engine::GameObject* cam = cubeCamera.Get();
    if (!cam) return;
    const glm::vec3 local = cam->transform().localPosition();
    if (!IsCentred({local.x, local.y}, {correctPosX, correctPosY}, tolerance)) return;
    // The knobs stop first, so that no further turn competes with the glide started next.
    StopKnobs();
    CentreCamera();
    Finish();
}

void OsosciloscopePuzzle::StopKnobs() {
    for (Rotator* knob : {rotLeft.Get(), rotRight.Get()})
        if (knob) {
            // Both the knob's own switch and the component's are turned off.
            knob->Enable(false, false);
            knob->SetEnabled(false);
        }
}

// The tolerance lets the puzzle end slightly off target, and a skip may start from anywhere; this
// brings the camera to the exact point in 0.3 seconds.
void OsosciloscopePuzzle::CentreCamera() {
    if (engine::GameObject* cam = cubeCamera.Get())
        engine::Tween::MoveLocal(cam, {correctPosX, correctPosY, cam->transform().localPosition().z}, 0.3f);
}

void OsosciloscopePuzzle::Finish() {
    if (finished) return;
    // Set before OnComplete, so anything that comes back here during completion finds the puzzle
    // already finished.
    finished = true;
    // A hint on a knob would outlive the puzzle it belongs to.
    if (Level* l = level.Get()) {
        l->DeactivateHint(rotLeft.Get());
        l->DeactivateHint(rotRight.Get());
    }
    Puzzle::OnComplete();
    // Five seconds leave the 0.3-second glide and colour change time to reach the picture before
    // the camera stops.
    content::InvokeNamed(*this, "SwitchCameraOff", 5.0f, &OsosciloscopePuzzle::SwitchCameraOff);
    for (auto& ref : allpieces)
        if (engine::GameObject* piece = ref.Get()) engine::Tween::Color(piece, activeColor, 0.3f);
    if (engine::GameObject* bg = lightningBg.Get()) engine::Tween::Alpha(bg, 0.3f, 0.5f);
    SoundEngine::PlaySound("LVL2_puzzleelectricityon", 0.8f);
}

void OsosciloscopePuzzle::SwitchCameraOff() {
    // The screen keeps the last picture.
    if (engine::GameObject* cam = cubeCamera.Get())
        if (auto* camera = cam->GetComponent<engine::Camera>()) camera->SetEnabled(false);
}

void OsosciloscopePuzzle::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    // The base call decides whether the skip counts; without skipped set, the puzzle stays
    // playable.
    if (!skipped || finished) return;
    StopKnobs();
    CentreCamera();
    Finish();
}

// ---- registration ------------------------------------------------------------------------

void RegisterOsosciloscopePuzzle() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // TurnOn is registered as an operation as well, and its own guards hold however it is called.
    registry.Register<OsosciloscopePuzzle>("OsosciloscopePuzzle")
        .Inherit("Puzzle")
        .Field("rotLeft", &OsosciloscopePuzzle::rotLeft)
        .Field("rotRight", &OsosciloscopePuzzle::rotRight)
        .Field("correctPosX", &OsosciloscopePuzzle::correctPosX)
        .Field("correctPosY", &OsosciloscopePuzzle::correctPosY)
        .Field("tolerance", &OsosciloscopePuzzle::tolerance)
        .Field("cubeCamera", &OsosciloscopePuzzle::cubeCamera)
        .Field("allpieces", &OsosciloscopePuzzle::allpieces)
        .Field("glass", &OsosciloscopePuzzle::glass)
        .Field("lightningBg", &OsosciloscopePuzzle::lightningBg)
        .Field("screenParticles", &OsosciloscopePuzzle::screenParticles)
        .Field("activeColor", &OsosciloscopePuzzle::activeColor)
        .Operation("SwitchCameraOff", &OsosciloscopePuzzle::SwitchCameraOff)
        .Operation("TurnOn", &OsosciloscopePuzzle::TurnOn);
}

}  // namespace game
