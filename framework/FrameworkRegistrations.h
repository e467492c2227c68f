#pragma once
// The registration of the framework's components, one function a component type, each defined in the
// type's own source file. The Register*Components functions call them in order (bases
// before the types that inherit their fields).

namespace game {

void RegisterBaseComponent();
void RegisterTouchable();
void RegisterView();
void RegisterMainDoorView();
void RegisterLineDragPuzzle();
void RegisterPuzzle();
void RegisterInteractable();
void RegisterExit();
void RegisterLine();
void RegisterRotator();
void RegisterDragRotator();
void RegisterDragRotatorCustom();
void RegisterRotatorSoundsController();
void RegisterSlider();
void RegisterSliderCustom();
void RegisterIdleRotator();
void RegisterDragArea();
void RegisterDragSlider();
void RegisterItemPlacement();
void RegisterThresholdReaction();
void RegisterDragObject();
void RegisterDraggable();
void RegisterRemovable();
void RegisterAnimatorReactor();
void RegisterInventoryReactor();
void RegisterFloatable();
void RegisterFlyingObjectsGroup();
void RegisterInventory();
void RegisterSlot();
void RegisterInventoryItem();
void RegisterHintArrow();
void RegisterAttractAttention();
void RegisterPressureArrow();
void RegisterLevel();
void RegisterStand();
void RegisterCutawayWall();
void RegisterGameCamera();

}  // namespace game
