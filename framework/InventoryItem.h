#pragma once
// One item type lying on a slot of the inventory bar, with its stack count. It shows the
// item's picture, flies into the bar when collected, pulses while a hint points at it, and lets
// the player drag its picture out of the bar and drop it on the room or a close-up view: an
// enabled use target that accepts the type under the pointer uses it, anything else sends the
// picture gliding back. A short press without dragging shows the item's name.
//
// A drop that ends over the heads-up display itself never reaches the room behind it: tapping
// an item to read its name must not spend it on whatever lies behind the bar.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class Inventory;
class Slot;
class Touchable;

class InventoryItem : public engine::Component {
public:
    // Added to the pointer wherever it is read.
    static constexpr glm::vec3 dragOffset{0.0f};
    // Pixels of travel below which a press is a tap.
    static constexpr float tapDetectThreshold = 60.0f;
    // The alpha of the picture left on the slot during a drag.
    static constexpr float dragImageAlpha = 0.7f;
    // Pixels the return glide covers in Settings.inventoryItemReturnTime.
    static constexpr float distanceNorm = 1000.0f;
    // The reach of the drop's ray from the main camera.
    static constexpr float DropRayLength = 100.0f;
    // The size the picture takes on the slot.
    // The picture fits the slot's square keeping its own shape.
    static constexpr glm::vec2 SlotImageSize{200.0f, 200.0f};
    // The fly-in: from half size up to 1.2 in 0.3 s, then after 0.6 s into the slot.
    static constexpr float FlyStartScale = 0.5f;
    static constexpr float FlyGrowScale = 1.2f;
    static constexpr float FlyGrowTime = 0.3f;
    static constexpr float FlyMoveDelay = 0.6f;
    // What stands in for a picture the resources do not have.
    static constexpr glm::vec4 PlaceholderColor{0.55f, 0.58f, 0.63f, 1.0f};

    // ---- scene data (the item template)
    engine::Ref<engine::Image> image;      // the picture on the slot
    engine::Ref<engine::Image> dragImage;  // follows the pointer; rests at local zero
    float scale = 1.0f;                    // the picture's scale at the top of a pulse
    float scaleSpeed = 0.4f;               // seconds of each half of a pulse

    // ---- run-time state
    std::string type;
    int quantity = 0;  // 0 until the first fly-in has arrived
    engine::Ref<Slot> slot;
    engine::Ref<Inventory> inventory;
    bool active = false;  // the hint pulse is running
    int zoomInId = 0;
    int zoomOutId = 0;
    bool selectable = false;
    bool canDrag = true;
    bool isDragging = false;
    bool isSlotOpen = false;
    glm::vec2 dragStartPosition{0.0f};
    glm::vec2 dragEndPosition{0.0f};
    float dragDistance = 0.0f;
    engine::Ref<engine::GameObject> useTarget;  // the use target it was last dropped on
    bool lastDropUsed = false;                  // the last finished drop was taken by a target
    bool removed = false;                       // taken off the bar; its object goes at frame end

    // Stores its bar, type and slot and loads its picture ("images/LevelNN/<type>").
    void SetData(Inventory* bar, const std::string& itemType, Slot* onSlot, bool isSelectable);
    // Starts the fly-in from a heads-up canvas position.
    void Collect(const glm::vec3& startPosition);
    // The fly-in has arrived: one more on the stack, the tooltip opens for a while.
    void CollectionComplete();
    void Add();
    // One fewer; the last one takes the item off the bar.
    void ReduceAmount();
    // The hint pulse.
    void Activate();
    void Deactivate(bool resetState = false);
    // Scales the item with its place (1: the authored size of a place).
    void FitToPlace(float placeScale);
    // The item's place in the bar (the slot sets it while it slides).
    void SetPostion(const glm::vec3& localPosition);

    // The drag, in its three steps; the pointer handlers and scripts use them.
    // Picks the picture up at a screen point; false when the item cannot be dragged now.
    bool BeginDrag(glm::vec2 screenPoint);
    void FollowPointer(glm::vec2 screenPoint);
    // Lets go at a screen point; true when a use target took the item.
    bool Drop(glm::vec2 screenPoint);
    // The end of every drop, used or returned.
    void DropComplete();

    // The bar takes the item off: pending fly-ins, glides, pulses and timers stop here, so
    // nothing of it touches the slot it leaves.
    void OnRemoved();

    // The resource path of an item type's picture in a level.
    static std::string PicturePath(int levelId, const std::string& itemType);

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void Update() override;
    void OnDestroy() override;

private:
    void ZoomIn();
    void ZoomOut();
    float PictureScale() const;
    void SetPictureScale(float value);
    // The enabled use target under a screen point that accepts this type, or null.
    Touchable* TargetAt(glm::vec2 screenPoint) const;
    // Whether a screen point is over the heads-up display (the dragged picture aside).
    bool OverDisplay(glm::vec2 screenPoint) const;
    void ReturnToSlot();
    void UseOn(Touchable& target);
    Slot* OwnSlot() const;
};

}  // namespace game
