/*
 * Runs the tutorial as a chain of steps driven by component events, a timer and the distance to
 * the device. StartStep records the step and schedules FocusComponent, which lets the step's
 * target react, starts its glow and shows its text. ReceiveComponentEvent recognises what the
 * player did and calls FinishStep, which moves straight on through the early steps and then hands
 * the level back. The winding key and door steps are started later by events. Meanwhile Update
 * watches the distance and swaps between the instruction and the request to come closer.
 */
#include "levels/level16/TutorialAR.h"

#include "core/Language.h"
#include "core/Settings.h"
#include "engine/log/Log.h"
#include "engine/physics/ClothSolver.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/BaseComponent.h"
#include "framework/ContentHelpers.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "framework/View.h"
#include "frontend/LevelUI.h"
#include "levels/level16/Level16Registrations.h"
#include "levels/level16/PaintingView.h"
#include "levels/level16/TutorialHud.h"

namespace game {

namespace {

// Steps 0, 1 and 5 show their instruction only near their target.
int RangeTextOf(int step) {
    // The result is the number in the move-closer text key, and -1 also switches off the distance
    // checks in Update and FocusComponent.
    if (step == TutorialAR::DRAG_PAINTING || step == TutorialAR::PICKUP_GEAR) return 0;
    if (step == TutorialAR::USE_WINDING_KEY) return 1;
    return -1;
}

}  // namespace

// ---- the level's calls -------------------------------------------------------------------

void TutorialAR::StartTutorial(Level* runningLevel, TutorialHud* box) {
    textBox = engine::Ref<TutorialHud>(box);
    // Both references must be set before StartStep, which reaches the level and the box through
    // them.
    level = engine::Ref<Level>(runningLevel);
    active = true;
    if (runningLevel) runningLevel->ActivateComponents(false);
    // The scale is multiplied into the field itself, so this may run only once per instance: a
    // threshold of 8 at scale 0.5 becomes 4, and a second pass would make it 2. ContinueTutorial
    // therefore leaves it alone.
    viewThreshold *= content::ARImpulseScale();
    if (box) box->HideHelpButton(true);
    StartStep(DRAG_PAINTING);
}

void TutorialAR::ContinueTutorial() {
    if (stoppedInStep && currentStep <= OPEN_DOOR) {
        // The step starts again from its beginning, including the delay before its target reacts.
        StartStep(currentStep);
        // The next frame reports the side of the threshold the device is on now.
        if (FocusTargetOf(currentStep)) steppedInRange = !IsInRange();
    }
    // Cleared so that another call without a stop in between does not restart the step.
    stoppedInStep = false;
    PaintingView* painting = paintingView.Get();
    if (painting && painting->gravityAdjusted) {
        // The fallen painting settles once more where the room now stands.
        if (engine::ClothSolver* solver = painting->clothSolver.Get()) solver->SetEnabled(true);
        // The solver runs for a delay of 1 and is then switched off again by the named call.
        content::InvokeNamed(*this, "OnClothSolverRefreshed", 1.0f, &TutorialAR::OnClothSolverRefreshed);
    }
}

void TutorialAR::OnClothSolverRefreshed() {
    if (PaintingView* painting = paintingView.Get())
        if (engine::ClothSolver* solver = painting->clothSolver.Get()) solver->SetEnabled(false);
}

void TutorialAR::StopTutorial() {
    // Must be read before the next line clears the flag, since ContinueTutorial depends on it.
    stoppedInStep = stepInProgress;
    stepInProgress = false;
    if (TutorialHud* hud = textBox.Get()) hud->Hide();
    GlowOff();
    if (Level* l = level.Get()) {
        l->DeactivateHint(nullptr);
        l->UnFocus();
    }
}

// ---- steps -----------------------------------------------------------------------------------

BaseComponent* TutorialAR::FocusTargetOf(int step) const {
    // The list comes from scene data and may be shorter than the number of steps. A null result
    // makes FocusComponent activate the whole level and makes IsInRange answer false.
    if (step < 0 || step >= static_cast<int>(focusTarget.size())) return nullptr;
    return focusTarget[static_cast<size_t>(step)].Get();
}

engine::GameObject* TutorialAR::HighlightedObject() const {
    if (currentStep < 0 || currentStep >= static_cast<int>(highlightedObjects.size())) return nullptr;
    return highlightedObjects[static_cast<size_t>(currentStep)].Get();
}

// Entered from StartTutorial, ContinueTutorial, FinishStep and directly from component events, so
// it may interrupt a step whose FocusComponent is still pending.
void TutorialAR::StartStep(int step) {
    currentStep = step;
    stepInProgress = true;
    Level* l = level.Get();
    if (l) l->DeactivateHint(nullptr);
    // Takes effect at once: Update can ask the player to come closer before FocusComponent has
    // run.
    rangeTextId = RangeTextOf(step);
    // Exploring has no event that ends it, so a timer does.
    if (step == EXPLORE) content::InvokeNamed(*this, "FinishStep", 3.0f, &TutorialAR::FinishStep);
    // The gear may be dropped at once: the step before showed where.
    if (l) l->ActivateComponents(step == USE_GEAR);
    // Drops a call left from an earlier step, so that one start leads to one FocusComponent.
    content::CancelNamed(*this, "FocusComponent");
    content::InvokeNamed(*this, "FocusComponent", step == OPEN_DOOR ? 2.0f : 0.7f,
                         &TutorialAR::FocusComponent);
}

void TutorialAR::FocusComponent() {
    // From here on OnInRange may show the instruction; FinishStep takes this back.
    componentReady = true;
    if (BaseComponent* target = FocusTargetOf(currentStep))
        target->Activate(true);
    else if (Level* l = level.Get())
        l->ActivateComponents(true);
    HighlightObjects(true);
    // Steps without a range text show their instruction right away. For the others, a device that
    // is too far away gets it later from OnInRange.
    if (rangeTextId < 0 || IsInRange()) {
        ShowText(false);
        ActivateItems(true);
    }
}

bool TutorialAR::IsInRange() const {
    const engine::Camera* main = engine::Camera::main();
    const BaseComponent* target = FocusTargetOf(currentStep);
    // A missing camera or target counts as too far away.
    if (!main || !target) return false;
    // The comparison is strict: with a threshold of 8, a distance of 7.9 is in range and 8 is not.
    return glm::distance(main->transform().position(), target->transform().position()) < viewThreshold;
}

void TutorialAR::ShowText(bool moveCloser) {
    TutorialHud* hud = textBox.Get();
    if (!hud) return;
    // For step 5 the near text is tutorialTextAr5 and the far one tutorialTextArMove1.
    const std::string key = moveCloser ? "tutorialTextArMove" + std::to_string(rangeTextId)
                                       : "tutorialTextAr" + std::to_string(currentStep);
    hud->Show(Language::GetText(key));
}

std::string TutorialAR::WindingKeyType() const {
    const Touchable* target = windingKeyTarget.Get();
    // The first id of the target's list decides; the fallback serves a missing target or an empty
    // list.
    return target && !target->itemId.empty() ? target->itemId.front() : std::string(WindingKeyFallback);
}

void TutorialAR::ActivateItems(bool flag) {
    // Callers need not check the step, because the call does nothing in the other ones.
    if (currentStep != USE_WINDING_KEY) return;
    if (Inventory* bar = Inventory::instance) bar->ActivateItem(WindingKeyType(), flag);
}

void TutorialAR::HighlightObjects(bool flag) {
    if (!flag) {
        GlowOff();
        return;
    }
    engine::GameObject* object = HighlightedObject();
    if (!object) return;
    for (engine::MeshRenderer* rend : object->GetComponentsInChildren<engine::MeshRenderer>(true))
        GlowObject(rend);
}

void TutorialAR::GlowObject(engine::MeshRenderer* rend) {
    if (!rend || !rend->material.HasColor(engine::Material::ColorProperty)) return;
    // A renderer already pulsing must not be added twice: its present colour is somewhere in the
    // pulse and would be saved as the one to restore.
    for (const auto& [glowingRenderer, colour] : glowing)
        if (glowingRenderer.Get() == rend) return;
    // With no strength listed for the step, 1 makes both ends of the pulse the same colour.
    const float strength = currentStep >= 0 && currentStep < static_cast<int>(highlightStrength.size())
                               ? highlightStrength[static_cast<size_t>(currentStep)]
                               : 1.0f;
    itemColorCache = rend->material.GetColor(engine::Material::ColorProperty);
    glowing.emplace_back(engine::Ref<engine::MeshRenderer>(rend), itemColorCache);
    glm::vec4 bright = itemColorCache * strength;
    // Only the colour channels are scaled. With strength 2, (0.4, 0.3, 0.2, 1) pulses toward (0.8,
    // 0.6, 0.4, 1), so transparency stays as it was.
    bright.a = itemColorCache.a;
    // The tween holds a reference instead of the raw pointer, so each update can check that the
    // renderer still exists.
    engine::Ref<engine::MeshRenderer> target(rend);
    engine::Tween::Value(rend, itemColorCache, bright, GlowTime, [target](const glm::vec4& c) {
        if (engine::MeshRenderer* r = target.Get()) r->material.SetColor("_Color", c);
    }).SetLoops(-1, engine::LoopType::PingPong);
}

void TutorialAR::GlowOff() {
    // Every glowing renderer gets the colour it had back, whatever the pulse reached.
    for (const auto& [rendRef, colour] : glowing)
        if (engine::MeshRenderer* rend = rendRef.Get()) {
            // The tween goes first; still running, it would overwrite the restored colour.
            engine::Tween::Cancel(*rend);
            rend->material.SetColor(engine::Material::ColorProperty, colour);
        }
    glowing.clear();
}

void TutorialAR::OnInRange() {
    // If the target is not ready yet, only the move-closer text is taken away, and FocusComponent
    // shows the instruction later.
    if (componentReady) {
        ShowText(false);
        ActivateItems(true);
    } else if (TutorialHud* hud = textBox.Get()) {
        hud->Hide();
    }
}

void TutorialAR::OnOutOfRange() {
    ShowText(true);
    // A step without a listed view passes -1, which FocusView ignores.
    FocusView(currentStep >= 0 && currentStep < static_cast<int>(focusViews.size())
                  ? focusViews[static_cast<size_t>(currentStep)]
                  : -1);
    ActivateItems(false);
}

void TutorialAR::FocusView(int viewId) {
    Level* l = level.Get();
    if (!l || viewId < 0) return;
    View* view = l->GetView(viewId);
    if (!view) return;
    if (LevelUI* hud = LevelUI::instance) {
        // The arrow points at the view's interactable when it has one, otherwise at the view's own
        // object.
        engine::GameObject* where = &view->gameObject();
        if (Interactable* spot = view->interactable.Get()) where = &spot->gameObject();
        hud->ShowHintArrow(where, false);
    }
    l->FocusOnView(view);
}

void TutorialAR::FinishStep() {
    stepInProgress = false;
    Level* l = level.Get();
    if (l) l->ActivateComponents(false);
    GlowOff();
    const int next = currentStep + 1;
    const int here = currentStep >= 0 && currentStep < static_cast<int>(focusViews.size())
                         ? focusViews[static_cast<size_t>(currentStep)]
                         : -1;
    // The hint arrow stays when the next step uses the same view: steps 0 and 1 both default to 9,
    // so it is kept, while going from 1 to 2 (9 to -1) hides it unless the level has a hint.
    const bool sameView =
        next < static_cast<int>(focusViews.size()) && focusViews[static_cast<size_t>(next)] == here;
    if (!sameView && l && !l->hint)
        if (LevelUI* hud = LevelUI::instance) hud->HideHintArrow();
    if (l) l->UnFocus();
    // The step can end before its delay has passed; the pending call would then act on a finished
    // step.
    content::CancelNamed(*this, "FocusComponent");
    componentReady = false;
    // Steps 0 to 3 lead directly to the next. After 4, 5 and 6 the box closes, the help button
    // returns and the whole level reacts.
    if (currentStep <= ROTATE_GEAR) {
        StartStep(currentStep + 1);
        return;
    }
    if (TutorialHud* hud = textBox.Get()) {
        hud->Hide();
        hud->ShowHelpButton();
    }
    if (l) l->ActivateComponents(true);
}

void TutorialAR::Update() {
    if (!active || !stepInProgress || rangeTextId < 0) return;
    const bool inRange = IsInRange();
    // Only a change of side triggers a call. Because steppedInRange starts as true, a player who
    // begins too far away is asked to come closer on the first checked frame.
    if (inRange && !steppedInRange)
        OnInRange();
    else if (!inRange && steppedInRange)
        OnOutOfRange();
    steppedInRange = inRange;
}

void TutorialAR::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!active || !component) return;
    if (component == paintingDrag.Get()) {
        // The drag may report many times past the share; the flag lets only the first end the
        // step.
        if (!paintingRemoved && paintingDrag->currentProgress > PaintingShare) {
            paintingRemoved = true;
            FinishStep();
        }
    } else if (component == gearPickup.Get() || component == gearTarget.Get()) {
        FinishStep();
    } else if (component == gearRot.Get()) {
        // With a maxAngle of 90 the step ends once the gear reaches 27.
        if (!gearRotated && gearRot->currentAngle >= GearShare * gearRot->maxAngle) {
            gearRotated = true;
            FinishStep();
        }
    } else if (component == dollTarget.Get()) {
        dollPlacd = true;
        // Unlike the normal tutorial, either order starts the winding step at once.
        if (windingKeyCollected) StartStep(USE_WINDING_KEY);
    } else if (component == windingKeyPickup.Get()) {
        windingKeyCollected = true;
        if (dollPlacd) StartStep(USE_WINDING_KEY);
    } else if (component == windingKeyTarget.Get() || component == openDoorTap.Get()) {
        FinishStep();
    } else if (component == doorLockRotator.Get()) {
        // This reads the target angle, not the current one: with a maxAngle of 90 it must exceed
        // 72. The door step then starts without a FinishStep before it.
        if (!doorUnlocked && doorLockRotator->targetAngle > LockShare * doorLockRotator->maxAngle) {
            doorUnlocked = true;
            StartStep(OPEN_DOOR);
        }
    }
}

void TutorialAR::OnDestroy() {
    // Stopping gives glowing renderers their colours back and hides the box; a tutorial that never
    // started has nothing to undo.
    if (active) StopTutorial();
}

// ---- registration ------------------------------------------------------------------------

void RegisterTutorialAR() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The operations carry the same names as the timed calls above, so rename them together.
    registry.Register<TutorialAR>("TutorialAR")
        .Field("viewThreshold", &TutorialAR::viewThreshold)
        .Field("focusTarget", &TutorialAR::focusTarget)
        .Field("highlightedObjects", &TutorialAR::highlightedObjects)
        .Field("highlightStrength", &TutorialAR::highlightStrength)
        .Field("focusViews", &TutorialAR::focusViews)
        .Field("paintingDrag", &TutorialAR::paintingDrag)
        .Field("gearPickup", &TutorialAR::gearPickup)
        .Field("gearTarget", &TutorialAR::gearTarget)
        .Field("dollTarget", &TutorialAR::dollTarget)
        .Field("windingKeyPickup", &TutorialAR::windingKeyPickup)
        .Field("windingKeyTarget", &TutorialAR::windingKeyTarget)
        .Field("openDoorTap", &TutorialAR::openDoorTap)
        .Field("gearRot", &TutorialAR::gearRot)
        .Field("doorLockRotator", &TutorialAR::doorLockRotator)
        .Field("paintingView", &TutorialAR::paintingView)
        .Operation("FocusComponent", &TutorialAR::FocusComponent)
        .Operation("FinishStep", &TutorialAR::FinishStep)
        .Operation("OnClothSolverRefreshed", &TutorialAR::OnClothSolverRefreshed);
}

}  // namespace game
