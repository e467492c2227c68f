/*
 * Runs the wings cut-scene as a chain of delayed calls. StartCutScene waits before StartWingsAnim,
 * which shows the doll, starts the animation and schedules OnCageLifted. That last step only sets
 * a flag, and PauseWings does nothing until it is set.
 */
#include "levels/level16/WingsCutSceneView.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/ContentHelpers.h"
#include "levels/level16/Level16Registrations.h"

namespace game {

namespace {

// Gives null both for a reference that resolves to nothing and for an object without an animator,
// so callers need a single test.
engine::Animator* AnimatorOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o ? o->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void WingsCutSceneView::Init() {
    View::Init();
    if (engine::GameObject* doll = woodenDoll.Get()) doll->SetActive(false);
}

void WingsCutSceneView::StartCutScene() {
    content::InvokeNamed(*this, "StartWingsAnim", WingsDelay, &WingsCutSceneView::StartWingsAnim);
}

void WingsCutSceneView::StartWingsAnim() {
    if (engine::GameObject* doll = woodenDoll.Get()) doll->SetActive(true);
    if (engine::Animator* animator = AnimatorOf(wingsContainer))
        animator->Play(WingsState);
    else
        engine::Log::Warning(content::Where(*this, "wingsContainer") +
                             " has no animator; the wings stay still");
    // The lift is timed, not read from the animation: the flag is set 1.5 + 5.0 = 6.5 after
    // StartCutScene, even if no animator was found.
    content::InvokeNamed(*this, "OnCageLifted", LiftTime, &WingsCutSceneView::OnCageLifted);
}

void WingsCutSceneView::OnCageLifted() { cageLifted = true; }

void WingsCutSceneView::PauseWings(bool pause) {
    // A request made before the lift is dropped, not remembered; the caller has to repeat it
    // afterwards.
    if (!cageLifted) return;
    if (engine::Animator* animator = AnimatorOf(wingsContainer)) animator->SetEnabled(!pause);
}

// ---- registration ------------------------------------------------------------------------

void RegisterWingsCutSceneView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<WingsCutSceneView>("WingsCutSceneView")
        .Inherit("View")
        .Field("wingsContainer", &WingsCutSceneView::wingsContainer)
        .Field("woodenDoll", &WingsCutSceneView::woodenDoll)
        .Operation("StartCutScene", &WingsCutSceneView::StartCutScene)
        .Operation("StartWingsAnim", &WingsCutSceneView::StartWingsAnim)
        .Operation("OnCageLifted", &WingsCutSceneView::OnCageLifted)
        .Operation("PauseWings", &WingsCutSceneView::PauseWings);
}

}  // namespace game
