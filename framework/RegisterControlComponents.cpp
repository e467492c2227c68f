#include "framework/RegisterControlComponents.h"

#include "core/EventManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/AnimatorReactor.h"
#include "framework/DragArea.h"
#include "framework/DragObject.h"
#include "framework/DragRotator.h"
#include "framework/DragRotatorCustom.h"
#include "framework/DragSlider.h"
#include "framework/Draggable.h"
#include "framework/Floatable.h"
#include "framework/FlyingObjectsGroup.h"
#include "framework/IdleRotator.h"
#include "framework/InventoryReactor.h"
#include "framework/ItemPlacement.h"
#include "framework/Line.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/Removable.h"
#include "framework/Rotator.h"
#include "framework/RotatorSoundsController.h"
#include "framework/Slider.h"
#include "framework/SliderCustom.h"
#include "framework/Touchable.h"

namespace game {

namespace {

template <class T>
engine::ComponentTypeBuilder<T> RotatorFields(engine::ComponentTypeBuilder<T> type) {
    type.Inherit("BaseComponent")
        .Field("axis", &Rotator::axis)
        .Field("direction", &Rotator::direction)
        .Field("sensitivity", &Rotator::sensitivity)
        .Field("maxDelta", &Rotator::maxDelta)
        .Field("reverse", &Rotator::reverse)
        .Field("clamp", &Rotator::clamp)
        .Field("minAngle", &Rotator::minAngle)
        .Field("maxAngle", &Rotator::maxAngle)
        .Field("easing", &Rotator::easing)
        .Field("isMoveSpaceLocal", &Rotator::isMoveSpaceLocal)
        .Field("snap", &Rotator::snap)
        .Field("snapAngles", &Rotator::snapAngles)
        .Field("negativeSnapAngles", &Rotator::negativeSnapAngles)
        .Field("snapPosition", &Rotator::snapPosition)
        .Field("targetAngle", &Rotator::targetAngle)
        .Field("currentAngle", &Rotator::currentAngle)
        .Field("canReactOnTap", &Rotator::canReactOnTap)
        .Field("reactionSize", &Rotator::reactionSize)
        .Field("reactionThreshold", &Rotator::reactionThreshold)
        .Field("hapticsSections", &Rotator::hapticsSections)
        .Operation("OnTap", &Rotator::OnTap)
        .Operation("Snap", &Rotator::Snap)
        .Operation("UpdateRotation", &Rotator::UpdateRotation);
    return type;
}

template <class T>
engine::ComponentTypeBuilder<T> SliderFields(engine::ComponentTypeBuilder<T> type) {
    type.Inherit("BaseComponent")
        .Field("startPosition", &SliderBase::startPosition)
        .Field("endPosition", &SliderBase::endPosition)
        .Field("targetPosition", &SliderBase::targetPosition)
        .Field("smoothing", &SliderBase::smoothing)
        .Field("snap", &SliderBase::snap)
        .Field("splitSnap", &SliderBase::splitSnap)
        .Field("splitParts", &SliderBase::splitParts)
        .Field("snapPositions", &SliderBase::snapPositions)
        .Field("snapPosition", &SliderBase::snapPosition)
        .Field("tapReact", &SliderBase::tapReact)
        .Field("isTapEffectScale", &SliderBase::isTapEffectScale)
        .Field("reactionSize", &SliderBase::reactionSize)
        .Field("tapEndScale", &SliderBase::tapEndScale)
        .Field("hapticsSections", &SliderBase::hapticsSections)
        .Field("startSound", &SliderBase::startSound)
        .Field("sectorSound", &SliderBase::sectorSound)
        .Field("stopSound", &SliderBase::stopSound)
        .Field("reactSound", &SliderBase::reactSound)
        .Operation("SetPositionFromProgress", &SliderBase::SetPositionFromProgress)
        .Operation("UpdateValue", &SliderBase::UpdateValue)
        .Operation("ResetPosition", &SliderBase::ResetPosition)
        .Operation("OnTap", &SliderBase::OnTap)
        .Operation("DoSnap", &SliderBase::DoSnap);
    return type;
}

template <class T>
engine::ComponentTypeBuilder<T> DragAreaFields(engine::ComponentTypeBuilder<T> type) {
    type.Inherit("BaseComponent")
        .Field("sensitivity", &DragArea::sensitivity)
        .Field("tapReactThreshold", &DragArea::tapReactThreshold)
        .Field("tapReact", &DragArea::tapReact)
        .Field("tapReactAxis", &DragArea::tapReactAxis)
        .Field("tapReactSize", &DragArea::tapReactSize)
        .Field("tapReactSpeed", &DragArea::tapReactSpeed);
    return type;
}

}  // namespace

void RegisterControlComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    if (!registry.Find("BaseComponent")) RegisterFrameworkComponents();

    engine::RegisterEnum<Rotator::RotatorDirection>({
        {"All", Rotator::RotatorDirection::All},
        {"Left", Rotator::RotatorDirection::Left},
        {"Right", Rotator::RotatorDirection::Right},
    });
    using Inventory = EventManager::InventoryEventType;
    engine::RegisterEnum<Inventory>({
        {"Collect", Inventory::Collect},
        {"CollectComplete", Inventory::CollectComplete},
        {"Select", Inventory::Select},
        {"Deselect", Inventory::Deselect},
        {"Drop", Inventory::Drop},
    });
    engine::RegisterRecord<Line>().Field("p0", &Line::p0).Field("p1", &Line::p1);

    // ---- rotators
    RotatorFields(registry.Register<Rotator>("Rotator"));
    RotatorFields(registry.Register<DragRotator>("DragRotator")).Field("xToY", &DragRotator::xToY);
    RotatorFields(registry.Register<DragRotatorCustom>("DragRotatorCustom"))
        .Field("xToY", &DragRotatorCustom::xToY);

    registry.Register<RotatorSoundsController>("RotatorSoundsController")
        .Field("sectorSound", &RotatorSoundsController::sectorSound)
        .Field("sectorSoundVariation", &RotatorSoundsController::sectorSoundVariation)
        .Field("sectorSoundVolume", &RotatorSoundsController::sectorSoundVolume)
        .Field("sectorSoundDelay", &RotatorSoundsController::sectorSoundDelay)
        .Field("sectorCount", &RotatorSoundsController::sectorCount)
        .Field("allowSectorOverlap", &RotatorSoundsController::allowSectorOverlap)
        .Field("limitInterval", &RotatorSoundsController::limitInterval)
        .Field("stopSound", &RotatorSoundsController::stopSound)
        .Field("stopSoundVariation", &RotatorSoundsController::stopSoundVariation)
        .Field("stopSoundVolume", &RotatorSoundsController::stopSoundVolume)
        .Field("stopSoundDelay", &RotatorSoundsController::stopSoundDelay)
        .Field("snapSound", &RotatorSoundsController::snapSound)
        .Field("snapSoundVariation", &RotatorSoundsController::snapSoundVariation)
        .Field("snapSoundVolume", &RotatorSoundsController::snapSoundVolume)
        .Field("snapSoundDelay", &RotatorSoundsController::snapSoundDelay)
        .Field("reactSound", &RotatorSoundsController::reactSound)
        .Field("reactSoundVariation", &RotatorSoundsController::reactSoundVariation)
        .Field("reactSoundVolume", &RotatorSoundsController::reactSoundVolume)
        .Field("reactSoundDelay", &RotatorSoundsController::reactSoundDelay)
        .Operation("ResetInterval", &RotatorSoundsController::ResetInterval);

    // ---- sliders
    SliderFields(registry.Register<Slider>("Slider"));
    SliderFields(registry.Register<SliderCustom>("SliderCustom"))
        .Field("progressLimitMin", &SliderCustom::progressLimitMin)
        .Field("progressLimitMax", &SliderCustom::progressLimitMax)
        .Field("correctPosition", &SliderCustom::correctPosition)
        .Field("isCorrect", &SliderCustom::isCorrect)
        .Field("skipPosition", &SliderCustom::skipPosition);

    registry.Register<IdleRotator>("IdleRotator")
        .Field("rotSpeed", &IdleRotator::rotSpeed)
        .Field("startSpeed", &IdleRotator::startSpeed)
        .Field("maxSpeedMultiplier", &IdleRotator::maxSpeedMultiplier)
        .Field("speedUpTimeToMax", &IdleRotator::speedUpTimeToMax)
        .Field("rotAxis", &IdleRotator::rotAxis)
        .Field("doIdle", &IdleRotator::doIdle)
        .Operation("StartIdle", &IdleRotator::StartIdle)
        .Operation("StopIdle", &IdleRotator::StopIdle)
        .Operation("SpeedUpToMax", &IdleRotator::SpeedUpToMax)
        .Operation("SlowDownToMin", &IdleRotator::SlowDownToMin)
        .Operation("StopOverTime", &IdleRotator::StopOverTime)
        .Operation("ChangeDirection", &IdleRotator::ChangeDirection);

    // ---- drag surfaces, rails and free drag
    DragAreaFields(registry.Register<DragArea>("DragArea"));
    DragAreaFields(registry.Register<DragSlider>("DragSlider"))
        .Field("startPos", &DragSlider::startPos)
        .Field("endPos", &DragSlider::endPos)
        .Field("targetPosition", &DragSlider::targetPosition)
        .Field("currentPosition", &DragSlider::currentPosition)
        .Field("easing", &DragSlider::easing);

    registry.Register<ItemPlacement>("ItemPlacement")
        .Field("item", &ItemPlacement::item)
        .Field("appearOffset", &ItemPlacement::appearOffset)
        .Field("restOffset", &ItemPlacement::restOffset)
        .Field("moveTime", &ItemPlacement::moveTime)
        .Field("ease", &ItemPlacement::ease)
        .Field("sound", &ItemPlacement::sound)
        .Field("enableOnPlaced", &ItemPlacement::enableOnPlaced);

    registry.Register<DragObject>("DragObject")
        .Inherit("BaseComponent")
        .Field("lines", &DragObject::lines)
        .Field("easing", &DragObject::easing)
        .Field("threshold", &DragObject::threshold)
        .Field("stopThreshold", &DragObject::stopThreshold)
        .Field("snap", &DragObject::snap)
        .Field("reactOnTap", &DragObject::reactOnTap)
        .Field("snapPoint", &DragObject::snapPoint);

    registry.Register<Draggable>("Draggable")
        .Inherit("BaseComponent")
        .Field("restrictionsMin", &Draggable::restrictionsMin)
        .Field("restrictionsMax", &Draggable::restrictionsMax)
        .Field("easing", &Draggable::easing)
        .Field("stopSound", &Draggable::stopSound);

    // ---- reactive components
    registry.Register<Removable>("Removable")
        .Field("topPosition", &Removable::topPosition)
        .Field("bottomPosition", &Removable::bottomPosition)
        .Field("topEasing", &Removable::topEasing)
        .Field("bottomEasing", &Removable::bottomEasing)
        .Field("effectTime", &Removable::effectTime)
        .Field("rotate", &Removable::rotate)
        .Field("rotationAxis", &Removable::rotationAxis)
        .Operation("Remove", &Removable::Remove);

    registry.Register<AnimatorReactor>("AnimatorReactor")
        .Inherit("BaseComponent")
        .Operation("OnStartEvent", &AnimatorReactor::OnStartEvent)
        .Operation("OnEndEvent", &AnimatorReactor::OnEndEvent)
        .Operation("OnActionEvent", &AnimatorReactor::OnActionEvent)
        .Operation("OnFinishEvent", &AnimatorReactor::OnFinishEvent)
        .Operation("StartAnimationByTrigger", &AnimatorReactor::StartAnimationByTriggerName)
        .Operation("StartAnimationByTriggerId", &AnimatorReactor::StartAnimationByTriggerId);

    registry.Register<InventoryReactor>("InventoryReactor")
        .Inherit("BaseComponent")
        .Field("eventType", &InventoryReactor::eventType)
        .Field("itemId", &InventoryReactor::itemId);

    registry.Register<Floatable>("Floatable")
        .Field("rotationAxis", &Floatable::rotationAxis)
        .Field("scaleOnShow", &Floatable::scaleOnShow)
        .Operation("Activate", &Floatable::Activate);

    registry.Register<FlyingObjectsGroup>("FlyingObjectsGroup")
        .Field("flyingObjects", &FlyingObjectsGroup::flyingObjects)
        .Field("direction", &FlyingObjectsGroup::direction)
        .Field("hiddenPickupTap", &FlyingObjectsGroup::hiddenPickupTap);
}

}  // namespace game
