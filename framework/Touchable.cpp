/*
 * Turns a press and release on an object into one action chosen by touchableType. OnPointerDown
 * filters the press and OnPress records it in currentComponent; OnPointerUp uses that record up,
 * checks that the release hits the same object and calls OnRelease. ActByKind then does the kind's
 * own work, and only when it returns true does ActionComplete switch the targets, retire the
 * object and send Action. An item dropped from the inventory enters at UseDroppedItem and goes
 * straight to ActionComplete.
 */
#include "framework/Touchable.h"

#include <algorithm>

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "core/Utils.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/BaseComponent.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/LevelServices.h"

namespace game {

void Touchable::Init() { BaseComponent::Init(); }

void Touchable::OnPointerDown(const engine::PointerEvent&) {
    // A press refused here is not recorded, so the release that follows it has nothing to act on.
    if (!isEnabled || !isActivated || PointerOverCanvas()) return;
    OnPress();
}

void Touchable::OnPointerUp(const engine::PointerEvent& event) {
    // The press is spent whatever happens now, so a later release can never act on it.
    const bool wasPressed = currentComponent.Get() == this;
    if (wasPressed) currentComponent.Reset();
    if (!isEnabled || !isActivated || !wasPressed || PointerOverCanvas()) return;
    // A tap is a press and a release over the same component: sliding off it cancels.
    if (!ReleasedOverSelf(event)) return;
    OnRelease();
}

// An override has to call this base version: without currentComponent set, OnPointerUp drops the
// release. The sound belongs to the press, so it is heard even when the tap is cancelled later.
void Touchable::OnPress() {
    currentComponent = engine::Ref<BaseComponent>(this);
    if (!soundId.empty()) SoundEngine::PlaySound(soundId, 1.0f);
}

void Touchable::OnRelease() {
    if (ActByKind()) ActionComplete();
}

// A missing inventory or display is logged and the tap still counts for Pickable, Collectable and
// Scroll; UseTarget with a wrong item and OpenView with no level or a locked one return false,
// which leaves the object as it was for another try.
bool Touchable::ActByKind() {
    const std::string where = "Touchable " + gameObject().Path();
    switch (touchableType) {
        case TouchableType::Removeable: {
            IRemovable* removable = nullptr;
            for (const auto& c : gameObject().components())
                if ((removable = dynamic_cast<IRemovable*>(c.get()))) break;
            if (removable)
                removable->Remove();
            else
                engine::Log::Warning(where +
                                     ": kind Removeable but the object has no Removable; nothing hops");
            return true;
        }
        case TouchableType::Pickable: {
            // The check also guards itemId[0] below; further entries are not collected.
            if (itemId.empty()) {
                engine::Log::Warning(where + ": kind Pickable without an itemId; nothing collected");
                return true;
            }
            if (InventoryServices* inventory = InventoryServices::Current())
                inventory->CollectItem(itemId[0], CanvasPosition(), false, false);
            else
                engine::Log::Warning(where + ": no inventory to collect " + itemId[0] + " into");
            SoundEngine::PlaySound("ui_itempickup", 1.0f);
            return true;
        }
        case TouchableType::Collectable:
            if (LevelUIServices* hud = LevelUIServices::Current())
                hud->CollectGem(CanvasPosition(), componentId);
            else
                engine::Log::Warning(where + ": no heads-up display to collect the gem " + componentId);
            return true;
        case TouchableType::UseTarget: {
            InventoryServices* inventory = InventoryServices::Current();
            // Without an inventory the selection reads "none", which is refused unless itemId
            // lists that word.
            const std::string selected = inventory ? inventory->GetSelectedItemType() : std::string("none");
            // With itemId holding key and coin, a selected coin is accepted and becomes itemUsed;
            // an empty list accepts nothing.
            if (std::find(itemId.begin(), itemId.end(), selected) == itemId.end()) return false;
            itemUsed = selected;
            if (removeUsedItem && inventory) inventory->RemoveItemOfType(selected);
            return true;
        }
        case TouchableType::Normal:
            return true;
        case TouchableType::OpenView: {
            LevelServices* level = LevelServices::Current();
            if (!level) {
                engine::Log::Warning(where + ": no level to open view " + std::to_string(viewId));
                return false;
            }
            if (level->IsLocked()) return false;
            level->OpenView(viewId, false);
            return true;
        }
        case TouchableType::Scroll:
            if (LevelUIServices* hud = LevelUIServices::Current())
                hud->CollectScroll(CanvasPosition());
            else
                engine::Log::Warning(where + ": no heads-up display to collect the scroll");
            return true;
        case TouchableType::Hidden: {
            engine::Log::Info(gameObject().name());
            engine::Transform& t = transform();
            // Doubles the current scale, so an object that stays tappable goes from 1 to 2 and
            // then to 4.
            t.SetLocalScale(t.localScale() * 2.0f);
            return true;
        }
    }
    // Each case above returns, so only a value outside the enum gets here.
    return false;
}

// The event goes out last, so listeners find the targets already switched and this object already
// disabled when so authored.
void Touchable::ActionComplete() {
    if (engine::GameObject* target = targetObject.Get()) target->SetActive(activateTargetObject);
    if (BaseComponent* script = targetScript.Get()) script->Enable(enableTargetScript, true);
    if (disableAfterAction) Enable(false, true);
    // Kill defers the removal to the end of the frame, so the event below still goes out.
    if (destroyAfterAction) Kill(!fade);
    DispatchEvent(ComponentEventType::Action, Payload(itemUsed));
}

// Takes itemUsed from the caller and neither checks it against itemId nor removes anything from
// the inventory here. An object named Door and the item key give the event UseItem_Door_key.
void Touchable::UseDroppedItem() {
    ActionComplete();
    AnalyticsManager::TrackCustomEvent("UseItem_" + gameObject().name() + "_" + itemUsed, 0);
}

void Touchable::SetItemsIds(std::vector<std::string> newItems) { itemId = std::move(newItems); }

glm::vec3 Touchable::CanvasPosition() const {
    const glm::vec2 p = Utils::WorldToCanvasPosition(transform().position());
    return {p.x, p.y, 0.0f};
}

bool Touchable::PointerOverCanvas() const {
    // The live level's answer takes precedence; the general test serves only when there is no
    // level.
    if (LevelServices* level = LevelServices::Current()) return level->IsPointerOverUIObject();
    return Utils::IsPointerOverUIObject();
}

bool Touchable::ReleasedOverSelf(const engine::PointerEvent& event) const {
    // The same ray the press took: the release counts only when it lands on this object again.
    engine::Camera* main = engine::Camera::main();
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    // Without a main camera or a physics world the release cannot be tested and the tap is
    // dropped.
    if (!main || !physics) return false;
    const engine::Ray ray = main->ScreenPointToRay(event.position);
    const auto hit = physics->Raycast(ray.origin, ray.direction, main->farClipPlane);
    // A hit on another object, even a parent or child of this one, cancels the tap.
    return hit && hit->gameObject == &gameObject();
}

// ---- registration ------------------------------------------------------------------------

void RegisterTouchable() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    using engine::RegisterEnum;
    RegisterEnum<Touchable::TouchableType>({
        {"Removeable", Touchable::TouchableType::Removeable},
        {"Pickable", Touchable::TouchableType::Pickable},
        {"Collectable", Touchable::TouchableType::Collectable},
        {"UseTarget", Touchable::TouchableType::UseTarget},
        {"Normal", Touchable::TouchableType::Normal},
        {"OpenView", Touchable::TouchableType::OpenView},
        {"Scroll", Touchable::TouchableType::Scroll},
        {"Hidden", Touchable::TouchableType::Hidden},
    });

    // itemUsed is registered too, so scene data can preset what Action carries for kinds that do
    // not write it.
    registry.Register<Touchable>("Touchable")
        .Inherit("BaseComponent")
        .Field("touchableType", &Touchable::touchableType)
        .Field("soundId", &Touchable::soundId)
        .Field("itemId", &Touchable::itemId)
        .Field("viewId", &Touchable::viewId)
        .Field("targetObject", &Touchable::targetObject)
        .Field("activateTargetObject", &Touchable::activateTargetObject)
        .Field("targetScript", &Touchable::targetScript)
        .Field("enableTargetScript", &Touchable::enableTargetScript)
        .Field("disableAfterAction", &Touchable::disableAfterAction)
        .Field("destroyAfterAction", &Touchable::destroyAfterAction)
        .Field("fade", &Touchable::fade)
        .Field("removeUsedItem", &Touchable::removeUsedItem)
        .Field("itemUsed", &Touchable::itemUsed)
        .Operation("ActionComplete", &Touchable::ActionComplete)
        .Operation("UseDroppedItem", &Touchable::UseDroppedItem);
}

}  // namespace game
