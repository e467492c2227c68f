/*
 * Runs the drawer puzzle as a chain in which each step unlocks the next. An event from hookTarget
 * slides the hook in and frees the drawer slider; pulling that past OpenShare opens the drawer and
 * lets the selected figurine be placed. Once placed, the figurine is handed to
 * BallerinaController, which calls OnPuzzleComplete at the end of the track. SkipPuzzle reaches
 * the same ending early. The drawerOpen, ballerinaPlaced and isComplete flags keep finished steps
 * from running again.
 */
#include "levels/level14/BallerinaDrawerView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/InventoryItem.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level14/BallerinaController.h"
#include "levels/level14/Level14Registrations.h"

namespace game {

void BallerinaDrawerView::Init() {
    Puzzle::Init();
    if (engine::GameObject* h = hook.Get()) h->SetActive(false);
    if (engine::GameObject* b = ballerina.Get()) b->SetActive(false);
    if (Slider* drawer = drawerSlider.Get()) drawer->Enable(false);
    if (Touchable* target = ballerinaTarget.Get()) target->Enable(false);
    inventoryEvents =
        EventManager::OnInventoryEvent.Subscribe(this, &BallerinaDrawerView::HandleInventoryEvent);
    // These objects stay hidden until PlaceHook shows them again.
    HideItemsTemp(true);
}

void BallerinaDrawerView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType,
                                                const Payload&) {
    // Unset references give null, so a null component would match the first of them below.
    if (!component) return;
    if (Slider* drawer = drawerSlider.Get(); component == drawer) {
        // Events sent while the slider is reacting are passed over.
        if (!drawer->reacting) OnDrawerUpdate();
    } else if (component == hookTarget.Get()) {
        PlaceHook();
    } else if (component == ballerinaTarget.Get()) {
        PlaceBallerina();
    }
}

void BallerinaDrawerView::HideItemsTemp(bool hide) {
    for (const auto& entry : itemsToHide)
        if (engine::GameObject* o = entry.Get()) o->SetActive(!hide);
}

// ---- hook and drawer -------------------------------------------------------------------------

void BallerinaDrawerView::PlaceHook() {
    HideItemsTemp(false);
    engine::GameObject* h = hook.Get();
    // With no hook in the scene there is no tween to wait for, so the drawer is freed at once.
    if (!h) {
        OnHookPlaced();
        return;
    }
    // The authored position is where the hook ends up; it is read before the hook is moved out to
    // x = 0.3 for the slide.
    const glm::vec3 p = h->transform().localPosition();
    h->transform().SetLocalPosition({0.3f, p.y, p.z});
    h->SetActive(true);
    engine::Tween::MoveLocal(h, p, 1.0f).SetEase(engine::Ease::InQuad);
    engine::Ref<BallerinaDrawerView> self(this);
    // The turn starts at 0.5 s and ends at 1.15 s, after the 1 s slide, so its completion is the
    // one that marks the hook as placed.
    engine::Tween::RotateAround(h, {1.0f, 0.0f, 0.0f}, 360.0f, 0.65f)
        .SetDelay(0.5f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self] {
            // The view is looked up again when the tween ends, and nothing happens if it is gone
            // by then.
            if (BallerinaDrawerView* v = self.Get()) v->OnHookPlaced();
        });
    SoundEngine::PlaySound("LVL14_inserthandleunlock", 1.0f, 0.35f);
}

void BallerinaDrawerView::OnHookPlaced() {
    if (Level* l = level.Get()) l->Shake(0.5f, 0.5f, true);
    if (Slider* drawer = drawerSlider.Get()) drawer->Enable(true);
}

void BallerinaDrawerView::OnDrawerUpdate() {
    Slider* drawer = drawerSlider.Get();
    if (!drawer) return;
    // Done before the drawerOpen check, so the part keeps following the slider after the opening.
    // One full pull is one full turn: a progress of 0.25 gives -90 degrees.
    if (engine::GameObject* part = rotDrawer.Get())
        part->transform().SetLocalEulerAngles({drawer->currentProgress * -360.0f, 0.0f, 0.0f});
    // Passes once, when the progress is strictly above OpenShare; exactly at the share the drawer
    // is still closed.
    if (drawerOpen || !(drawer->currentProgress > OpenShare)) return;
    drawerOpen = true;
    drawer->smoothing = 0.25f;
    // The drawer slides fully out by itself and cannot be pushed back.
    drawer->Enable(false, true);
    // With player input off, these values send the slider the rest of the way to its end.
    drawer->progress = 1.0f;
    drawer->targetPosition = drawer->endPosition;
    if (Touchable* target = ballerinaTarget.Get()) target->hintEnabled = true;
    OpenWings(true, 0.0f);
    SetCamera(1);
    if (Level* l = level.Get()) l->OpenView(id, 0.25f);
    SoundEngine::PlaySound("LVL14_pullbarrel");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::BALLERINA_DRAWER_OPEN);
}

void BallerinaDrawerView::OpenWings(bool, float delay) {
    for (const auto& entry : puzzleWings)
        if (engine::GameObject* wing = entry.Get())
            engine::Tween::RotateAround(wing, {1.0f, 0.0f, 0.0f}, 180.0f, 1.5f)
                .SetDelay(delay)
                .SetEase(engine::Ease::InQuad);
}

// ---- the figurine --------------------------------------------------------------------------

void BallerinaDrawerView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
    if (ballerinaPlaced) return;
    Touchable* target = ballerinaTarget.Get();
    if (!target) return;
    if (type == EventManager::InventoryEventType::Select) {
        // Selecting the figurine while the drawer is still shut does nothing; it has to be
        // selected again once drawerOpen is set.
        if (drawerOpen && item && item->type == "Ballerina14") target->Enable(true);
    } else if (type == EventManager::InventoryEventType::Drop) {
        target->Enable(false);
    }
}

void BallerinaDrawerView::EnableBallerinaTarget() {
    if (Touchable* target = ballerinaTarget.Get()) target->Enable(true);
}

void BallerinaDrawerView::PlaceBallerina() {
    // Set before the slide starts, so inventory events during it no longer switch the target.
    ballerinaPlaced = true;
    engine::GameObject* b = ballerina.Get();
    if (!b) {
        OnBallerinaPlaced();
        return;
    }
    // Same pattern as the hook: keep the authored position, start from z = 0.15 and slide back to
    // it in 0.65 s.
    const glm::vec3 p = b->transform().localPosition();
    b->transform().SetLocalPosition({p.x, p.y, 0.15f});
    b->SetActive(true);
    engine::Ref<BallerinaDrawerView> self(this);
    engine::Tween::MoveLocal(b, p, 0.65f).SetEase(engine::Ease::InQuad).OnComplete([self] {
        if (BallerinaDrawerView* v = self.Get()) v->OnBallerinaPlaced();
    });
    SoundEngine::PlaySound("LVL14_insertfigurine");
}

void BallerinaDrawerView::OnBallerinaPlaced() {
    // The parts are attached only now, after the slide; attached earlier they would have moved in
    // with the figurine. From here they follow its transform.
    if (engine::GameObject* b = ballerina.Get())
        for (const auto& entry : platformParts)
            if (engine::GameObject* part = entry.Get()) part->transform().SetParent(&b->transform(), true);
    // The first leg starts 1 s after StartMoving, so skipping becomes possible about a second into
    // her walk.
    content::InvokeNamed(*this, "EnableSkip", 2.0f, &BallerinaDrawerView::EnableSkip);
    if (BallerinaController* mover = ballerinaController.Get()) mover->StartMoving();
    // OnPuzzleComplete stops this sound by the same name, so the two strings must match.
    SoundEngine::PlaySound("LVL14_figurine_work_lp", 0.65f);
}

void BallerinaDrawerView::EnableSkip() { canSkip = true; }

void BallerinaDrawerView::OnPuzzleComplete() {
    // Both the end of the walk and a skip arrive here; the check keeps a solved puzzle from
    // playing its ending twice.
    if (isComplete) return;
    OnComplete();
    LowerBallerinaPlatform();
    SoundEngine::StopSound("LVL14_figurine_work_lp");
    SoundEngine::PlaySound("LVL14_puzzlefigurinefinish");
}

void BallerinaDrawerView::LowerBallerinaPlatform() {
    // Starts after 0.35 s and ends at 2.35 s, at a fixed local z of -0.42 wherever the platform
    // stood before.
    if (engine::GameObject* platform = ballerinaPlatform.Get())
        engine::Tween::MoveLocalZ(platform, -0.42f, 2.0f).SetDelay(0.35f).SetEase(engine::Ease::InQuad);
}

void BallerinaDrawerView::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    if (!skipped) return;  // the skip was refused
    // She is stopped and put on the final point before the ending starts, so that no leg goes on
    // while the platform sinks.
    if (BallerinaController* mover = ballerinaController.Get()) mover->OnSkip();
    OnPuzzleComplete();
}

void BallerinaDrawerView::InitDebug() {
    // Shows the hook at its authored place with no slide or turn.
    if (engine::GameObject* h = hook.Get()) h->SetActive(true);
    if (Touchable* target = hookTarget.Get()) target->Enable(false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterBallerinaDrawerView() {
    // EnableSkip is registered under the name that OnBallerinaPlaced passes to InvokeNamed. The
    // progress flags are left out, being run-time state and not scene data.
    engine::ComponentRegistry::Instance()
        .Register<BallerinaDrawerView>("BallerinaDrawerView")
        .Inherit("Puzzle")
        .Field("ballerinaController", &BallerinaDrawerView::ballerinaController)
        .Field("drawerSlider", &BallerinaDrawerView::drawerSlider)
        .Field("hookTarget", &BallerinaDrawerView::hookTarget)
        .Field("ballerinaTarget", &BallerinaDrawerView::ballerinaTarget)
        .Field("hook", &BallerinaDrawerView::hook)
        .Field("rotDrawer", &BallerinaDrawerView::rotDrawer)
        .Field("ballerina", &BallerinaDrawerView::ballerina)
        .Field("ballerinaPlatform", &BallerinaDrawerView::ballerinaPlatform)
        .Field("puzzleWings", &BallerinaDrawerView::puzzleWings)
        .Field("platformParts", &BallerinaDrawerView::platformParts)
        .Field("itemsToHide", &BallerinaDrawerView::itemsToHide)
        .Operation("EnableSkip", &BallerinaDrawerView::EnableSkip);
}

}  // namespace game
