/*
 * Fills the component registry with the controls and reactive components by calling one
 * registration function for each. The shared framework types go in first, then the names of the
 * inventory events, then the components themselves.
 */
#include "framework/RegisterControlComponents.h"

#include "core/EventManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/Inventory.h"
#include "framework/RegisterFrameworkComponents.h"

namespace game {

void RegisterControlComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    // BaseComponent stands for the whole framework set: if it is found, none of that set is
    // registered here. Registering it alone beforehand would therefore leave out the rest,
    // including the content checks.
    if (!registry.Find("BaseComponent")) RegisterFrameworkComponents();
    using Inventory = EventManager::InventoryEventType;
    engine::RegisterEnum<Inventory>({
        {"Collect", Inventory::Collect},
        {"CollectComplete", Inventory::CollectComplete},
        {"Select", Inventory::Select},
        {"Deselect", Inventory::Deselect},
        {"Drop", Inventory::Drop},
    });
    RegisterLine();
    RegisterRotator();
    RegisterDragRotator();
    RegisterDragRotatorCustom();
    RegisterRotatorSoundsController();
    RegisterSlider();
    RegisterSliderCustom();
    RegisterIdleRotator();
    RegisterDragArea();
    RegisterDragSlider();
    RegisterItemPlacement();
    RegisterThresholdReaction();
    RegisterDragObject();
    RegisterDraggable();
    RegisterRemovable();
    RegisterAnimatorReactor();
    RegisterInventoryReactor();
    RegisterFloatable();
    RegisterFlyingObjectsGroup();
}

}  // namespace game
