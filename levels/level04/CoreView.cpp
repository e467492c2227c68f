/*
 * Waits for two other views to complete and then for a touch on the core's target. One completion
 * stops the lightning and the charge particles, the other opens the doors and enables the target;
 * each is handled without regard to the other. The touch sends the pliers in and out while a
 * separate jaw tween closes them. The two motions are joined only by their timing, since the core
 * must be attached to the pliers before they travel back. The chain ends with an item in the
 * inventory.
 */
#include "levels/level04/CoreView.h"

#include "core/SoundEngine.h"
#include "core/Utils.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/IdleRotator.h"
#include "framework/Inventory.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level04/Level4Registrations.h"

namespace game {

void CoreView::Init() {
    View::Init();
    if (Touchable* t = pinchTarget.Get()) t->Enable(false);
    viewEvents = EventManager::OnViewEvent.Subscribe(this, &CoreView::HandleViewEvent);
    // The core floats without end, 1 s up and 1 s back, so CoreGripped has to cancel this tween
    // itself.
    if (engine::GameObject* c = core.Get()) {
        engine::Tween::MoveLocalY(c, floatY, 1.0f)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::PingPong);
    }
    for (const auto& bolt : coreLightnings)
        if (engine::LightningBolt* b = bolt.Get()) b->Play();
}

void CoreView::ActivateARMode() {
    View::ActivateARMode();
    for (const auto& bolt : coreLightnings)
        if (engine::LightningBolt* b = bolt.Get()) {
            // Each bolt is stopped before its animation type changes, and nothing here starts it
            // again.
            b->Stop();
            b->SetAnimationType(engine::LightningAnimationType::Dynamic);
        }
    if (engine::ParticleSystem* p = electroCharge.Get()) p->Stop();
}

void CoreView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload&) {
    // Events arrive from other views as well, so everything but a completion is dropped, and a
    // null view is refused before its id is read.
    if (type != EventManager::ViewEventType::Complete || !view) return;
    if (view->id == fusesPuzzleViewId)
        content::InvokeNamed(*this, "LowerBarrier", 2.0f, &CoreView::LowerBarrier);
    else if (view->id == leverViewId)
        content::InvokeNamed(*this, "OpenDoors", 1.5f, &CoreView::OpenDoors);
}

void CoreView::LowerBarrier() {
    barrierDown = true;
    for (const auto& bolt : coreLightnings)
        if (engine::LightningBolt* b = bolt.Get()) b->Stop();
    if (engine::ParticleSystem* p = electroCharge.Get()) p->Stop();
}

void CoreView::OpenDoors() {
    doorsOpen = true;
    // The target is enabled at once, although the doors start moving after 0.25 s and are fully
    // open only at 2.75 s.
    if (Touchable* t = pinchTarget.Get()) t->Enable(true);
    // This sound goes on until PliersBack stops it by the same name.
    SoundEngine::PlaySound("LVL4_core_workidle_lp", 0.65f);
    for (const auto& d : doors)
        if (engine::GameObject* door = d.Get())
            engine::Tween::RotateAround(door, {0.0f, 0.0f, 1.0f}, 110.0f, 2.5f)
                .SetDelay(0.25f)
                .SetEase(engine::Ease::OutCubic);
    // The delay equals that of the door tweens, so the shake begins as the doors start to move.
    content::InvokeNamed(*this, "ShakeCamera", 0.25f, &CoreView::ShakeCamera);
}

void CoreView::ShakeCamera() {
    if (Level* l = level.Get()) l->Shake(2.0f, 1.8f, true);
}

void CoreView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component || component->componentId != pinchTargetId || coreTaken) return;
    // Latched here and not in TakeCore, so a second touch within the 0.15 s delay cannot start the
    // sequence again.
    coreTaken = true;
    content::InvokeNamed(*this, "TakeCore", 0.15f, &CoreView::TakeCore);
}

void CoreView::TakeCore() {
    if (engine::ParticleSystem* p = coreSparks.Get()) p->Stop();
    engine::GameObject* pliers = usedPinch.Get();
    if (!pliers) return;
    pliers->SetActive(true);
    engine::Ref<CoreView> self(this);
    // Read before the first tween moves the pliers, because this is where the second tween brings
    // them back to.
    const float homeX = pliers->transform().localPosition().x;
    engine::Tween::MoveLocalX(pliers, reachX, 0.8f).SetEase(engine::Ease::OutCubic).OnComplete([self, homeX] {
        CoreView* view = self.Get();
        // Both references are looked up again, since view or pliers may have gone during the 0.8 s
        // reach.
        if (!view || !view->usedPinch.Get()) return;
        engine::Tween::MoveLocalX(view->usedPinch.Get(), homeX, 0.8f)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([self] {
                if (CoreView* v = self.Get()) v->PliersBack();
            });
    });
    if (engine::GameObject* jaw = pinchLeft.Get())
        engine::Tween::RotateAround(jaw, {0.0f, 0.0f, 1.0f}, 10.0f, 0.5f).SetDelay(0.35f);
    // The jaws start at 0.35 s and close at 0.85 s, just after the pliers arrive at 0.8 s, so the
    // core is gripped at the very start of the way back. Only this jaw has a callback, so the grip
    // happens once.
    if (engine::GameObject* jaw = pinchRight.Get())
        engine::Tween::RotateAround(jaw, {0.0f, 0.0f, 1.0f}, 10.0f, 0.5f).SetDelay(0.35f).OnComplete([self] {
            if (CoreView* v = self.Get()) v->CoreGripped();
        });
    SoundEngine::PlaySound("LVL4_insertpliers");
}

void CoreView::CoreGripped() {
    engine::GameObject* c = core.Get();
    engine::GameObject* pliers = usedPinch.Get();
    if (!c || !pliers) return;
    // The floating tween must end before the core gets a new parent. Otherwise it would go on
    // setting the local height, which would then be measured from the pliers.
    engine::Tween::Cancel(*c);
    if (IdleRotator* spin = c->GetComponent<IdleRotator>()) spin->StopIdle();
    // As a child of the pliers the core travels back with them.
    c->transform().SetParent(&pliers->transform(), true);
}

void CoreView::PliersBack() {
    engine::GameObject* pliers = usedPinch.Get();
    // The position is taken before the pliers are hidden and serves as the item's starting point;
    // without pliers it is (0, 0).
    const glm::vec2 from =
        pliers ? Utils::WorldToCanvasPosition(pliers->transform().position()) : glm::vec2(0.0f);
    if (pliers) pliers->SetActive(false);
    SoundEngine::PlaySound("ui_itempickup");
    SoundEngine::StopSound("LVL4_core_workidle_lp");
    if (Inventory* bar = Inventory::instance)
        bar->CollectItem(pinchStoneItem, {from.x, from.y, 0.0f}, false, false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterCoreView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The progress flags barrierDown, doorsOpen and coreTaken are not registered.
    registry.Register<CoreView>("CoreView")
        .Inherit("View")
        .Field("pinchTarget", &CoreView::pinchTarget)
        .Field("pinchTargetId", &CoreView::pinchTargetId)
        .Field("pinchStoneItem", &CoreView::pinchStoneItem)
        .Field("fusesPuzzleViewId", &CoreView::fusesPuzzleViewId)
        .Field("leverViewId", &CoreView::leverViewId)
        .Field("doors", &CoreView::doors)
        .Field("core", &CoreView::core)
        .Field("usedPinch", &CoreView::usedPinch)
        .Field("pinchLeft", &CoreView::pinchLeft)
        .Field("pinchRight", &CoreView::pinchRight)
        .Field("coreLightnings", &CoreView::coreLightnings)
        .Field("electroCharge", &CoreView::electroCharge)
        .Field("coreSparks", &CoreView::coreSparks)
        .Field("floatY", &CoreView::floatY)
        .Field("reachX", &CoreView::reachX)
        .Operation("LowerBarrier", &CoreView::LowerBarrier)
        .Operation("OpenDoors", &CoreView::OpenDoors)
        .Operation("TakeCore", &CoreView::TakeCore);
}

}  // namespace game
