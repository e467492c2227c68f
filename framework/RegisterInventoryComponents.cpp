// The inventory bar with its slots and items, the hint arrow, the attention pulse of the
// heads-up buttons and the gauge needle, as scene files name them.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AttractAttention.h"
#include "framework/HintArrow.h"
#include "framework/Inventory.h"
#include "framework/InventoryItem.h"
#include "framework/PressureArrow.h"

namespace game {

void RegisterInventoryComponents() {
    engine::RegisterEnum<Slot::SlotState>({
        {"Empty", Slot::SlotState::Empty},
        {"Full", Slot::SlotState::Full},
        {"Active", Slot::SlotState::Active},
        {"Open", Slot::SlotState::Open},
        {"Selected", Slot::SlotState::Selected},
    });

    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<Inventory>("Inventory")
        .Field("slots", &Inventory::slots)
        .Field("itemTemplate", &Inventory::itemTemplate)
        .Operation("Clear", &Inventory::Clear)
        .Operation("ArrangeSlots", &Inventory::ArrangeSlots)
        .Operation("DeselectItem", &Inventory::DeselectItem);

    registry.Register<Slot>("Slot")
        .Field("id", &Slot::id)
        .Field("state", &Slot::state)
        .Field("quantity", &Slot::quantity)
        .Field("background", &Slot::background)
        .Field("description", &Slot::description)
        .Field("descriptionBackground", &Slot::descriptionBackground)
        .Field("descriptionText", &Slot::descriptionText)
        .Field("backgroundEase", &Slot::backgroundEase);

    registry.Register<InventoryItem>("InventoryItem")
        .Field("image", &InventoryItem::image)
        .Field("dragImage", &InventoryItem::dragImage)
        .Field("scale", &InventoryItem::scale)
        .Field("scaleSpeed", &InventoryItem::scaleSpeed);

    registry.Register<HintArrow>("HintArrow").Operation("Hide", &HintArrow::Hide);

    registry.Register<AttractAttention>("AttractAttention")
        .Field("scale", &AttractAttention::scale)
        .Field("scaleSpeed", &AttractAttention::scaleSpeed)
        .Field("stopOnDisable", &AttractAttention::stopOnDisable)
        .Operation("Attract", &AttractAttention::Attract)
        .Operation("Stop", &AttractAttention::Stop);

    registry.Register<PressureArrow>("PressureArrow")
        .Field("startAngle", &PressureArrow::startAngle)
        .Field("endAngle", &PressureArrow::endAngle)
        .Field("value", &PressureArrow::value)
        .Field("maxValue", &PressureArrow::maxValue)
        .Field("easing", &PressureArrow::easing)
        .Field("shake", &PressureArrow::shake)
        .Field("axis", &PressureArrow::axis)
        .Operation("SetValue", &PressureArrow::SetValue);
}

}  // namespace game
