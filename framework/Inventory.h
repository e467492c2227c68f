#pragma once
// The inventory bar of the heads-up display: the slots in a row along the bottom and the items
// lying on them, one slot per item type, several items of a type stacked with a count. Items
// come in from tap components and level scripts with a fly-in, leave when their stack is used
// up or content takes them, and the items behind a freed slot slide up one place. A slot shows
// its state with a highlight plate and a tooltip holding the item's name.
//
// The bar never loses an item: when a new type arrives with every slot taken, it grows by one
// place beyond the last (logged, since the heads-up display should have enough slots).
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/InventoryItem.h"
#include "framework/LevelServices.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Inventory;

// One place of the bar: its plate, its count and its tooltip.
class Slot : public engine::Component {
public:
    enum class SlotState { Empty = 0, Full = 1, Active = 2, Open = 3, Selected = 4 };

    // What every slot shares.
    static constexpr float normalAlpha = 0.0f;
    static constexpr float selectedAlpha = 1.0f;
    static constexpr float backgroundClosedScale = 0.8f;
    static constexpr float backgroundOpenScale = 1.0f;
    static constexpr float descriptionBackgroundClosedScale = 0.9f;
    static constexpr float descriptionBackgroundOpenScale = 1.0f;
    // Seconds of the plate and tooltip fades, shared by all slots: every open and close sets it
    // and every later state change of any slot fades with it.
    static inline float backgroundColorChangeSpeed = 0.5f;
    static constexpr float OpenFadeTime = 0.4f;
    static constexpr float CloseFadeTime = 0.2f;
    // The tooltip's backdrop follows a state change after this delay; the tooltip fades in
    // after it too.
    static constexpr float DescriptionDelay = 0.2f;
    static constexpr float SlideTime = 0.3f;
    // Pixels the tooltip keeps from the screen's right edge when it would pass it.
    static constexpr float ScreenMargin = 10.0f;

    // ---- scene data
    int id = 0;  // its index in Inventory::slots
    SlotState state = SlotState::Empty;
    engine::Ref<engine::Text> quantity;
    engine::Ref<engine::GameObject> background;             // the plate: canvas group and rect
    engine::Ref<engine::GameObject> description;            // the tooltip: canvas group and rect
    engine::Ref<engine::GameObject> descriptionBackground;  // the tooltip's backdrop
    engine::Ref<engine::Text> descriptionText;
    float backgroundEase = 6.0f;

    // ---- run-time state
    int position = 0;  // its place in the bar (index in Inventory::slotsList)
    engine::Ref<InventoryItem> item;
    glm::vec2 descriptionStartPosition{0.0f};
    float backgroundCurrentScale = 0.0f;
    float backgroundTargetScale = backgroundClosedScale;
    float descriptionBackgroundCurrentScale = 0.0f;
    float descriptionBackgroundTargetScale = descriptionBackgroundClosedScale;
    bool inited = false;

    void Init();
    // Puts the item here and shows its name in the tooltip; the state stays.
    void SetItem(InventoryItem* newItem);
    // Empty also forgets the item and the count.
    void SetState(SlotState newState);
    // "2x", "3x", ...; nothing for a single item or none.
    void SetQuantity(int count);
    // Shows the tooltip; with autoClose it closes itself after Settings.TOOLTIP_STAY seconds.
    // Nothing for a slot without an item.
    void Open(bool autoClose);
    // Back to Full (or Empty without an item), fading in 0.2 s (instant: at once).
    void Close();
    void Close(bool instant);
    void SlideToPosition(const glm::vec3& localPosition);

    void UpdateState();
    void UpdateColor();
    void UpdateDescription();
    // Keeps the tooltip inside the screen's right edge.
    void SetDescriptionPosition();

    // The text the quantity shows for a count.
    static std::string QuantityText(int count);

    void Update() override;

private:
    engine::Ref<engine::RectTransform> backgroundRect;
    engine::Ref<engine::CanvasGroup> backgroundGroup;
    engine::Ref<engine::CanvasGroup> descriptionGroup;
    engine::Ref<engine::RectTransform> descriptionRect;
    int slideTween = 0;
};

class Inventory : public engine::Component, public InventoryServices {
public:
    static inline Inventory* instance = nullptr;
    // A bar that never became active hears no OnDestroy, so the destructor lets go as well.
    ~Inventory() override;
    // Types picked by a tap instead of dragged; none in this game.
    static inline std::vector<std::string> selectableItems;

    // ---- scene data
    std::vector<engine::Ref<Slot>> slots;  // in id order
    engine::Ref<engine::GameObject> itemTemplate;

    // ---- run-time state
    std::vector<engine::Ref<InventoryItem>> items;  // entry i lies on the slot whose id is i
    std::vector<engine::Ref<Slot>> slotsList;       // the slots in the order of the bar's places
    std::vector<glm::vec3> slotPositions;           // the local position of every place
    engine::Ref<InventoryItem> selectedItem;        // being dragged or used
    float authoredStep = 0.0f;                      // the spacing of the places as authored
    glm::vec3 authoredCentre{0.0f};                 // the middle of the authored row
    float placeScale = 1.0f;                        // below 1 once a grown row had to shrink

    // Makes this the live bar, shows it and takes the places from the slots as authored.
    void Init();

    // One more item of the type: a new slot for a new type, or one more on its stack once the
    // fly-in from startPosition (a heads-up canvas position) has arrived. Returns the item; none
    // for a type that is not a plain name (empty, "none", or holding a path separator).
    InventoryItem* Collect(const std::string& itemType, glm::vec3 startPosition, bool instant = false,
                           bool combine = false);
    // The same for the tap components and level scripts.
    void CollectItem(const std::string& itemType, glm::vec3 startPosition, bool instant = false,
                     bool combine = false) override;

    InventoryItem* GetItemOfType(const std::string& itemType) const;
    bool HaveItemOfType(const std::string& itemType) const { return GetItemOfType(itemType) != nullptr; }
    // The id of the slot holding the type; -1 when it is not held.
    int GetSlotPositionOfType(const std::string& itemType) const;
    // The type of the item being dragged or used, "none" when there is none.
    std::string GetSelectedItemType() const override;
    // Removes the whole stack of that type; nothing when none is held.
    void RemoveItemOfType(const std::string& itemType) override;
    // Removes one item with its whole stack; the items behind it slide up.
    void RemoveItem(InventoryItem* item);
    void Clear();
    // Announces Deselect and forgets the selected item, when there is one.
    void DeselectItem();
    // Starts or stops the hint pulse of the held item of that type; starting does nothing for
    // the item being dragged.
    void ActivateItem(const std::string& itemType, bool flag);

    // An item opened its tooltip: every other slot closes at once.
    void OnItemDescriptionShowStart(InventoryItem* item);
    // An item's fly-in has arrived.
    void CollectionComplete(InventoryItem* item);
    // Slides every slot to its place.
    void ArrangeSlots();
    // The id of the first free slot in the bar's order; -1 when every slot is taken.
    int FindFirstFreeSlot() const;
    // The held items in the order of the bar's places (entry p lies on place p).
    std::vector<InventoryItem*> Items() const;
    // How many item types are held.
    int Count() const { return static_cast<int>(Items().size()); }

    // The whole drag at once, as a script or test performs it: the item of this type is picked
    // up from its slot and let go at a screen point. True when a use target took it.
    bool DropItem(const std::string& itemType, glm::vec2 screenPoint);

    // Item types name pictures and analytics events; a type that could reach outside the
    // item's picture folder is refused.
    static bool IsValidItemType(const std::string& itemType);

    void OnDestroy() override;

private:
    // A new place, for a type that found every slot taken; the row is laid out again so that
    // every place stays inside the bar.
    Slot* Grow();
    // Lays the places out evenly along the authored row, narrowed to the bar's width.
    void FitPlaces();
    Slot* SlotById(int slotId) const;
    InventoryItem* MakeItem(const std::string& itemType, Slot& slot);
};

// Registers the inventory bar, its slots and items, the hint arrow, the attention pulse and
// the gauge needle with the component registry.
void RegisterInventoryComponents();

}  // namespace game
