/*
 * Leads the player through numbered steps, each with an instruction, a pointer and the one control
 * it needs. StartStep shuts off input and schedules Focus, which shows the text and lets FocusOn
 * enable the step's target. Component and level events, or a timer, then call FinishStep, which
 * either starts the next number or pauses. During a pause the player is free, but the listeners
 * stay on, so a later event or a call from the level script can start another step. The level and
 * the text box are kept as references and checked before use.
 */
#include "levels/level16/Tutorial.h"

#include "core/Language.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/GameCamera.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "framework/View.h"
#include "levels/level16/Level16Registrations.h"
#include "levels/level16/TutorialHud.h"

namespace game {

// Seconds between the start of a step and its instruction. The step is already current during this
// time, so an event can finish it before any text has shown.
float Tutorial::FocusDelay(int step) {
    switch (step) {
        case TAP_ON_PAINTING:
            return 2.0f;
        case EXPLORE:
            return 0.5f;
        case OPEN_DOOR:
            return 3.0f;
        default:
            return 0.7f;
    }
}

// ---- start and the level script's calls ------------------------------------------------------

void Tutorial::StartTutorial(Level* runningLevel, TutorialHud* box) {
    level = engine::Ref<Level>(runningLevel);
    textBox = engine::Ref<TutorialHud>(box);
    // The level and the box are stored before this because the handlers use them. Events are
    // ignored until active is set, and StartStep comes last since it needs all of it.
    AddListeners();
    active = true;
    if (runningLevel) runningLevel->ActivateComponents(false);
    if (box) box->HideHelpButton(true);
    StartStep(TAP_ON_PAINTING);
}

void Tutorial::AddListeners() {
    levelEvents = EventManager::OnLevelEvent.Subscribe(this, &Tutorial::HandleLevelEvent);
    viewEvents = EventManager::OnViewEvent.Subscribe(this, &Tutorial::HandleViewEvent);
}

void Tutorial::RemoveListeners() {
    levelEvents.Release();
    viewEvents.Release();
}

// Jumps to this step from whichever one is current; the steps in between are not played.
void Tutorial::DoorUnlocked() { StartStep(OPEN_DOOR); }

void Tutorial::DoorOpened() {
    // The door may open while another step is current, and that step must not be finished by it.
    if (active && currentStep == OPEN_DOOR) FinishStep();
}

// ---- steps -----------------------------------------------------------------------------------

void Tutorial::StartStep(int step) {
    currentStep = step;
    stepInProgress = true;
    Level* l = level.Get();
    TutorialHud* hud = textBox.Get();
    if (l) {
        // Everything is closed here, and FocusOn later opens just the step's own target, so the
        // player cannot run ahead of the instruction.
        l->ActivateInteractables(false);
        l->DeactivateHint(nullptr);
    }
    switch (step) {
        case TAP_ON_PAINTING:
            LockCamera();
            // The painting stays fixed until the DRAG_PAINTING instruction appears, when FocusOn
            // enables the slider again.
            if (Slider* drag = paintingDrag.Get()) drag->Enable(false, true);
            if (l) l->canShowBack = false;
            break;
        case BACK_BUTTON:
            if (hud) {
                hud->SetBackButton(true);
                hud->AttractBackButton(false);
            }
            break;
        case ZOOM_ON_MACHINE:
            LockCamera();
            if (l) l->canShowBack = false;
            break;
        case EXPLORE:
            if (l) l->canShowBack = true;
            if (hud) hud->SetBackButton(true);
            break;
        case USE_WINDING_KEY:
            // Hidden until the key is used; ReceiveComponentEvent brings it back.
            if (hud) hud->SetBackButton(false);
            break;
        default:
            break;
    }
    if (l) l->ActivateComponents(false);
    // A step may begin while the last one's instruction is still to come (the doll placed
    // right after the explore step began); only the new step's instruction may show.
    content::CancelNamed(*this, "Focus");
    content::InvokeNamed(*this, "Focus", FocusDelay(step), &Tutorial::Focus);
    if (step != EXPLORE && hud) hud->HideHelpButton(false);
}

void Tutorial::LockCamera() {
    // Swipes do not orbit in this mode.
    if (GameCamera* rig = GameCamera::instance) rig->mode = GameCamera::CameraMode::Start;
}

void Tutorial::Focus() {
    if (TutorialHud* hud = textBox.Get())
        hud->Show(Language::GetText("tutorialText" + std::to_string(currentStep)));
    FocusOn();
}

glm::vec3 Tutorial::PositionAt(const std::vector<glm::vec3>& list, int step) const {
    // A step outside the list gives the origin and one warning for that step, so the tutorial goes
    // on with a misplaced pointer.
    if (step >= 0 && step < static_cast<int>(list.size())) return list[static_cast<size_t>(step)];
    engine::Log::WarnOnce("Tutorial positions " + std::to_string(step),
                          content::Where(*this, "startPositions/endPositions") + " have no entry for step " +
                              std::to_string(step) + "; the pointer starts at the origin");
    return glm::vec3(0.0f);
}

void Tutorial::PointItemAt(const Touchable* target) {
    if (!target || target->itemId.empty()) return;
    // Only the first id counts, even if the target lists several.
    const std::string& type = target->itemId.front();
    Inventory* bar = Inventory::instance;
    // Without the item on the bar there is no picture to start from: the text alone guides.
    if (!bar || !bar->GetItemOfType(type)) return;
    if (TutorialHud* hud = textBox.Get())
        hud->ShowTutorialArrow(hud->ItemImagePosition(type), target->transform().position(),
                               TutorialHud::ArrowType::Use);
    bar->ActivateItem(type, true);
}

// Shows the pointer for the current step and enables what the step needs. A missing target leaves
// the player with the text alone. OPEN_DOOR has no case here, so it shows its text without a
// pointer.
void Tutorial::FocusOn() {
    Level* l = level.Get();
    TutorialHud* hud = textBox.Get();
    using Arrow = TutorialHud::ArrowType;
    switch (currentStep) {
        case TAP_ON_PAINTING:
            if (Interactable* spot = paintingInteractable.Get()) {
                if (hud) hud->ShowTutorialArrow(spot->transform().position(), glm::vec3(0.0f), Arrow::Tap);
                if (l) l->ActivateInteractable(spot->id, true);
            }
            break;
        case DRAG_PAINTING:
            // The entry numbers are written out: 1 here, 4 for the swipe and 7 for the gear.
            // Inserting an entry earlier in the position lists would shift the pointers of these
            // steps.
            if (hud)
                hud->ShowTutorialArrow(PositionAt(startPositions, 1), PositionAt(endPositions, 1),
                                       Arrow::Slide);
            if (Slider* drag = paintingDrag.Get()) drag->Enable(true, true);
            break;
        case PICKUP_GEAR:
            if (Touchable* gear = gearPickup.Get()) {
                if (hud) hud->ShowTutorialArrow(gear->transform().position(), glm::vec3(0.0f), Arrow::Tap);
                gear->Activate(true);
            }
            break;
        case BACK_BUTTON:
            if (hud)
                hud->ShowTutorialArrow(hud->BackButtonPosition(), hud->BackButtonPosition(), Arrow::UIButton);
            break;
        case SWIPE_TO_LOOK:
            if (hud)
                hud->ShowTutorialArrow(PositionAt(startPositions, 4), PositionAt(endPositions, 4),
                                       Arrow::Swipe);
            break;
        case ZOOM_ON_MACHINE:
            if (Interactable* spot = machineInteractable.Get()) {
                if (hud) hud->ShowTutorialArrow(spot->transform().position(), glm::vec3(0.0f), Arrow::Tap);
                if (l) l->ActivateInteractable(spot->id, true);
            }
            break;
        case USE_GEAR:
            PointItemAt(gearTarget.Get());
            break;
        case ROTATE_GEAR:
            if (hud)
                hud->ShowTutorialArrow(PositionAt(startPositions, 7), PositionAt(endPositions, 7),
                                       Arrow::Swipe);
            if (Rotator* gear = gearRot.Get()) gear->Activate(true);
            break;
        case EXPLORE:
            // This step has no task to complete, so the timer ends it after ExploreTime, counted
            // from the moment the instruction shows.
            if (DragRotator* lever = leverRot.Get()) lever->Activate(true);
            content::InvokeNamed(*this, "FinishStep", ExploreTime, &Tutorial::FinishStep);
            break;
        case USE_WINDING_KEY:
            PointItemAt(windingKeyTarget.Get());
            if (Touchable* target = windingKeyTarget.Get()) target->Activate(true);
            break;
        default:
            break;
    }
}

void Tutorial::FinishStep() {
    stepInProgress = false;
    Level* l = level.Get();
    TutorialHud* hud = textBox.Get();
    if (l) l->ActivateComponents(false);
    if (hud) hud->HideTutorialArrow();
    if (l) l->UnFocus();
    if (hud) hud->Hide();
    // The step may have been finished before its instruction appeared; a Focus still waiting would
    // bring the text and pointer back.
    content::CancelNamed(*this, "Focus");
    // These three steps end in free play. What follows them depends on the player's progress, not
    // on the next number.
    if (currentStep == EXPLORE || currentStep == USE_WINDING_KEY || currentStep == OPEN_DOOR) {
        PauseTutorial();
        return;
    }
    if (currentStep == BACK_BUTTON) {
        // Undoes the ban set when the tutorial began, so the button works normally from here on.
        if (l) l->canShowBack = true;
        if (hud) hud->StopBackButton();
    }
    // Relies on the step numbers being consecutive and in playing order.
    StartStep(currentStep + 1);
}

// Gives control back to the player. It leaves active and the subscriptions alone, so later events
// can still start a step.
void Tutorial::PauseTutorial() {
    Level* l = level.Get();
    TutorialHud* hud = textBox.Get();
    if (hud) hud->Hide();
    if (l) l->ActivateViewComponents(true);
    const View* open = l ? l->currentView.Get() : nullptr;
    // Over a cut-scene the help button waits for its end, as the back button does.
    if (open && open->isCutScene)
        l->ShowHelpButtonAfterCutScene();
    else if (hud)
        hud->ShowHelpButton();
    if (!l) return;
    l->canShowBack = true;
    if (!open) return;
    // A cut-scene has no way back: its own end returns the camera. The pause may fall into one
    // (the lever pulled right after the explore instruction), and must not offer the button.
    if (open->isCutScene) {
        if (hud) hud->SetBackButton(false);
        return;
    }
    // Reached only with an ordinary view open; in the room itself there is nothing to go back
    // from.
    l->ShowBackButton();
}

void Tutorial::StopTutorial() {
    // Pausing comes first because it hands the controls back; the lines after it clear the
    // pointer, the button's effect and any instruction still waiting.
    PauseTutorial();
    if (TutorialHud* hud = textBox.Get()) {
        hud->HideTutorialArrow();
        hud->StopBackButton();
    }
    if (Level* l = level.Get()) l->UnFocus();
    content::CancelNamed(*this, "Focus");
    stepInProgress = false;
}

// ---- what it hears ---------------------------------------------------------------------------

void Tutorial::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!active || !component) return;
    // These finish whatever step is current.
    if (component == gearPickup.Get() || component == gearTarget.Get()) {
        FinishStep();
        return;
    }
    if (component == windingKeyTarget.Get()) {
        // Comes before FinishStep because the pause it leads to hides the button again over a
        // cut-scene; in the other order the button would stay visible there.
        if (TutorialHud* hud = textBox.Get()) hud->SetBackButton(true);
        FinishStep();
        return;
    }
    if (component == paintingDrag.Get()) {
        const Slider* drag = paintingDrag.Get();
        // The slider goes on reporting after the threshold, as the painting glides to its end. The
        // flag and the step test let only the first such report finish the step.
        if (currentStep == DRAG_PAINTING && !paintingRemoved && drag->currentProgress > PaintingShare) {
            paintingRemoved = true;
            FinishStep();
        }
        return;
    }
    if (component == gearRot.Get()) {
        const Rotator* gear = gearRot.Get();
        if (currentStep == ROTATE_GEAR && !gearRotated && gear->currentAngle >= GearShare * gear->maxAngle) {
            gearRotated = true;
            FinishStep();
        }
        return;
    }
    if (component == windingKeyPickup.Get()) {
        windingKeyCollected = true;
        return;
    }
    if (component == dollTarget.Get()) {
        dollPlaced = true;
        // With the key already in hand, the winding step starts at once. If the doll is placed
        // first, collecting the key only sets its flag, and ViewOpened starts the step when the
        // blue window is next opened during EXPLORE.
        if (windingKeyCollected) StartStep(USE_WINDING_KEY);
    }
}

void Tutorial::HandleLevelEvent(EventManager::LevelEventType type, Level*, const Payload& data) {
    if (!active) return;
    switch (type) {
        case EventManager::LevelEventType::OpenView:
            // The payload's type depends on the event: a view id for opening and closing, an angle
            // for the orbit. Any other type is ignored.
            if (data.Is<int>()) ViewOpened(data.As<int>());
            break;
        case EventManager::LevelEventType::CloseView:
            if (data.Is<int>()) ViewClosed(data.As<int>());
            break;
        case EventManager::LevelEventType::CameraOrbit:
            if (data.Is<float>()) OnCameraRotate(data.As<float>());
            break;
        default:
            break;
    }
}

void Tutorial::HandleViewEvent(EventManager::ViewEventType, View*, const Payload&) {}

void Tutorial::ViewOpened(int viewId) {
    // The view must match the step that asks for it, so opening another view does not move the
    // tutorial on.
    if (viewId == PAINTING && currentStep == TAP_ON_PAINTING) {
        FinishStep();
    } else if (viewId == MACHINE && currentStep == ZOOM_ON_MACHINE) {
        FinishStep();
    } else if (viewId == BLUE_WINDOW && currentStep == EXPLORE && windingKeyCollected && dollPlaced) {
        StartStep(USE_WINDING_KEY);
    }
}

void Tutorial::ViewClosed(int viewId) {
    // Finishes just after the close event instead of inside it, so the next step does not start
    // while the level is still reporting the close.
    if (viewId == PAINTING && currentStep == BACK_BUTTON)
        content::InvokeNamed(*this, "FinishStep", 0.01f, &Tutorial::FinishStep);
}

void Tutorial::OnCameraRotate(float angle) {
    if (currentStep != SWIPE_TO_LOOK || swipeToLookFinished) return;
    // Both ends are excluded. The orbit reports repeatedly while the player swipes, so the flag is
    // set before FinishStep and one swipe finishes one step.
    if (angle > MinLookYaw && angle < MaxLookYaw) {
        swipeToLookFinished = true;
        FinishStep();
    }
}

void Tutorial::OnDestroy() {
    // A tutorial that never started has no subscriptions to release and has changed nothing in the
    // level. Otherwise the listeners go first, so nothing done while stopping can call back into
    // this object.
    if (!active) return;
    RemoveListeners();
    StopTutorial();
}

// ---- registration ------------------------------------------------------------------------

void RegisterTutorial() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The two operations carry the same names as the delayed calls above, and CancelNamed finds a
    // waiting Focus by that name, so the strings must change together.
    registry.Register<Tutorial>("Tutorial")
        .Field("paintingInteractable", &Tutorial::paintingInteractable)
        .Field("machineInteractable", &Tutorial::machineInteractable)
        .Field("paintingDrag", &Tutorial::paintingDrag)
        .Field("gearPickup", &Tutorial::gearPickup)
        .Field("gearTarget", &Tutorial::gearTarget)
        .Field("windingKeyPickup", &Tutorial::windingKeyPickup)
        .Field("dollTarget", &Tutorial::dollTarget)
        .Field("windingKeyTarget", &Tutorial::windingKeyTarget)
        .Field("gearRot", &Tutorial::gearRot)
        .Field("leverRot", &Tutorial::leverRot)
        .Field("startPositions", &Tutorial::startPositions)
        .Field("endPositions", &Tutorial::endPositions)
        .Operation("Focus", &Tutorial::Focus)
        .Operation("FinishStep", &Tutorial::FinishStep);
}

}  // namespace game
