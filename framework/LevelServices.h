#pragma once
// The few things the interaction components and views ask of the live level, the inventory
// and the heads-up display. The level script, the inventory and the HUD implement these and
// announce themselves with SetCurrent when they come to life; a destroyed owner reads as
// absent, so no component ever calls into a level that has gone with its scene.
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace game {

class BaseComponent;
class Interactable;

namespace detail {
// One live implementation of a service interface, guarded by its owner's life token.
template <class I>
class ServiceSlot {
public:
    static I* Current() { return owner ? service : nullptr; }
    // `owner` is the scene object whose death ends the service (usually the implementer itself).
    static void SetCurrent(I* implementation, engine::Object* ownerObject) {
        service = implementation;
        owner = engine::Ref<engine::Object>(implementation ? ownerObject : nullptr);
    }
    // Clears the slot only when it still names this implementation.
    static void ClearCurrent(I* implementation) {
        if (service == implementation) SetCurrent(nullptr, nullptr);
    }

private:
    static inline I* service = nullptr;
    static inline engine::Ref<engine::Object> owner;
};
}  // namespace detail

// The live level, as the framework's components see it.
class LevelServices : public detail::ServiceSlot<LevelServices> {
public:
    virtual ~LevelServices() = default;

    // The level refuses room taps, view-opening taps and hints while locked.
    virtual bool IsLocked() const = 0;
    // The level has been completed (room taps are ignored from then on).
    virtual bool IsComplete() const = 0;
    // True when the pointer is over a canvas element on the canvas layer.
    virtual bool IsPointerOverUIObject() const = 0;
    // Opens a view now, with every guard of the level.
    virtual void OpenView(int viewId, bool cutSceneEnd) = 0;
    // The hint hook: the player did something with this component (null: a view opened).
    virtual void HintEvent(BaseComponent* component) = 0;
    // A room interactable was tapped (not dragged); the level applies its guards, then
    // calls interactable.Interact().
    virtual void InteractableClicked(Interactable& interactable) = 0;
    // Starts the exit sequence, once.
    virtual void LevelComplete() = 0;
    // An interactable of reaction Action was tapped.
    virtual void OnInteractableAction(int id) = 0;

    // Back on the heads-up display: leaves the open close-up view and answers true, or answers
    // false when no view is open. Set by the live level; the menus' back handling calls it.
    static inline std::function<bool()> leaveLevelView;
};

// The inventory bar, as tap components see it.
class InventoryServices : public detail::ServiceSlot<InventoryServices> {
public:
    virtual ~InventoryServices() = default;
    // Collects an item of this type; canvasPosition is where it flies from (canvas units).
    virtual void CollectItem(const std::string& itemType, glm::vec3 canvasPosition, bool instant,
                             bool silent) = 0;
    // The type of the selected item, "none" when nothing is selected.
    virtual std::string GetSelectedItemType() const = 0;
    virtual void RemoveItemOfType(const std::string& itemType) = 0;
};

// The in-level heads-up display, as tap components see it.
class LevelUIServices : public detail::ServiceSlot<LevelUIServices> {
public:
    virtual ~LevelUIServices() = default;
    virtual void CollectGem(glm::vec3 canvasPosition, const std::string& componentId) = 0;
    virtual void CollectScroll(glm::vec3 canvasPosition) = 0;
};

// A part that hops away when its tap component of kind Removeable is tapped.
class IRemovable {
public:
    virtual ~IRemovable() = default;
    virtual void Remove() = 0;
};

}  // namespace game
