#pragma once
// Everything in a view that reacts to a single tap: an item to pick up, a gem or scroll to
// collect, a spot that accepts an inventory item, a button that opens another view, a loose
// part that hops away, or a plain target whose only effect is the event it sends. A tap is a
// press and a release over the same component; after its kind's action it switches its linked
// objects, switches itself off (by default it disappears) and sends Action to its listeners.
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/BaseComponent.h"

namespace game {

class Touchable : public BaseComponent {
public:
    enum class TouchableType {
        Removeable = 0,
        Pickable = 1,
        Collectable = 2,
        UseTarget = 3,
        Normal = 4,
        OpenView = 5,
        Scroll = 6,
        Hidden = 7,
    };

    // Scene data.
    TouchableType touchableType = TouchableType::Removeable;
    std::string soundId = "Click";    // played on the press; none when empty
    std::vector<std::string> itemId;  // Pickable collects [0]; UseTarget accepts any
    int viewId = 0;                   // OpenView: the view to open
    engine::Ref<engine::GameObject> targetObject;
    bool activateTargetObject = true;
    engine::Ref<BaseComponent> targetScript;
    bool enableTargetScript = true;
    bool disableAfterAction = true;
    bool destroyAfterAction = true;
    bool fade = false;           // the removal fades out instead of removing at once
    bool removeUsedItem = true;  // UseTarget: the used item leaves the inventory
    std::string itemUsed;        // UseTarget: the type last used on it; the Action data

    void Init() override;

    // Press and release as the player makes them (virtual so content can add to them).
    virtual void OnPress();
    virtual void OnRelease();

    // The common tail of every action: target switches, self switch-off, removal, Action.
    void ActionComplete();
    // The inventory dropped an accepted item here (it has set itemUsed already).
    void UseDroppedItem();
    void SetItemsIds(std::vector<std::string> newItems);

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    // Runs the kind's own action; false when the tap must stop here (no switches, no event).
    bool ActByKind();
    glm::vec3 CanvasPosition() const;
    bool PointerOverCanvas() const;
    bool ReleasedOverSelf(const engine::PointerEvent& event) const;
};

}  // namespace game
