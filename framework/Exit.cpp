/*
 * Holds the camera tour and the effects of a level's exit. The tour is a cursor: GetNextView hands
 * out a view and advances `index`, and GetViewDelay and IsViewFinal then answer for the view just
 * handed out, so they belong after that call. The effects run separately: OnLevelDoorOpen switches
 * on the particles and sets the sphere bobbing, and AnimateSphere ends the bobbing and sends the
 * sphere to its end position.
 */
#include "framework/Exit.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/View.h"

namespace game {

void Exit::Init() {
    if (engine::GameObject* p = particles.Get()) p->SetActive(false);
    InitCameras();
}

void Exit::InitCameras() {
    for (const auto& view : preFinalViews)
        if (View* v = view.Get()) v->InitCameras();
    if (View* v = finalView.Get()) v->InitCameras();
}

View* Exit::GetNextView() {
    if (index < 0 || index >= static_cast<int>(preFinalViews.size())) return nullptr;
    View* next = preFinalViews[static_cast<size_t>(index)].Get();
    // The cursor advances even when the reference is empty, so a null result can mean an empty
    // step as well as the end of the list.
    ++index;
    return next;
}

float Exit::GetViewDelay() const {
    // `index` already points past the current view: after the first GetNextView it is 1, and the
    // delay read is entry 0. Before any call the step is -1, which takes the warning path.
    const int step = index - 1;
    if (step < 0 || step >= static_cast<int>(finalViewDelays.size())) {
        engine::Log::Warning("Exit " + gameObject().Path() + ": no delay for tour step " +
                             std::to_string(step) + "; it lasts 0 s");
        return 0.0f;
    }
    return finalViewDelays[static_cast<size_t>(step)];
}

// With two views this turns true as soon as the second is handed out, and with an empty list it is
// true from the start.
bool Exit::IsViewFinal() const { return index >= static_cast<int>(preFinalViews.size()); }

void Exit::OnLevelDoorOpen() {
    if (engine::GameObject* p = particles.Get()) p->SetActive(true);
    if (engine::GameObject* p = spehreParticles.Get()) p->SetActive(true);
    if (engine::GameObject* sphere = magicSphere.Get())
        engine::Tween::MoveLocalY(sphere, BobHeight, BobTime)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::PingPong);
}

void Exit::AnimateSphere() {
    engine::GameObject* sphere = magicSphere.Get();
    if (sphere) {
        // The bobbing loops without end, so it has to be cancelled before the move, or both tweens
        // would write the sphere's position.
        engine::Tween::Cancel(*sphere);
        if (engine::GameObject* end = sphereEndPos.Get())
            engine::Tween::MoveLocal(sphere, end->transform().localPosition(), sphereAnimTime)
                .SetEase(engine::Ease::Linear)
                .SetDelay(sphereStartDelay);
    }
    // Counted from now, not from the end of the start delay.
    if (engine::World* world = engine::World::Current())
        world->scheduler.Invoke(*this, "StopParticlesOnExit", sphereAnimTime * 0.5f,
                                [this] { StopParticlesOnExit(); });
}

void Exit::StopParticlesOnExit() {
    engine::GameObject* p = spehreParticles.Get();
    if (!p) return;
    // Stops the particle system but leaves its object active.
    if (auto* system = p->GetComponent<engine::ParticleSystem>()) system->Stop();
}

// ---- registration ------------------------------------------------------------------------

void RegisterExit() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<Exit>("Exit")
        .Field("preFinalViews", &Exit::preFinalViews)
        .Field("finalViewDelays", &Exit::finalViewDelays)
        .Field("finalView", &Exit::finalView)
        .Field("index", &Exit::index)
        .Field("particles", &Exit::particles)
        .Field("magicSphere", &Exit::magicSphere)
        .Field("spehreParticles", &Exit::spehreParticles)
        .Field("sphereEndPos", &Exit::sphereEndPos)
        .Field("sphereAnimTime", &Exit::sphereAnimTime)
        .Field("sphereStartDelay", &Exit::sphereStartDelay)
        .Operation("OnLevelDoorOpen", &Exit::OnLevelDoorOpen)
        .Operation("AnimateSphere", &Exit::AnimateSphere)
        .Operation("StopParticlesOnExit", &Exit::StopParticlesOnExit);
}

}  // namespace game
