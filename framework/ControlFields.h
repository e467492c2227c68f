/*
 * Adds the shared entries of rotators, sliders and drag areas to the registration of a concrete
 * component type T. Each template takes a type builder, has it inherit the BaseComponent set, adds
 * its entries and hands the builder back, so the caller can go on with what is particular to T.
 */
#pragma once
// The registered fields several component types share: the controls (rotators, sliders, drag areas).
#include "engine/scene/ComponentRegistry.h"
#include "framework/DragArea.h"
#include "framework/Rotator.h"
#include "framework/SliderBase.h"

namespace game {

// T has to derive from Rotator, since the member pointers name Rotator's own members. That lets
// one list serve every rotator type instead of being repeated in each registration.
template <class T>
engine::ComponentTypeBuilder<T> RotatorFields(engine::ComponentTypeBuilder<T> type) {
    // The chain's result is dropped and `type` itself is returned, so this relies on each call
    // recording its entry and not merely returning a changed builder. The quoted names are the
    // registered keys, independent of the C++ names: renaming a member leaves its key as it was,
    // while changing a key affects whatever looks it up.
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

// T has to derive from SliderBase. Keys such as `snap`, `snapPosition`, `reactionSize` and `OnTap`
// also occur in RotatorFields but are bound to different members here, so a change to one list
// does not carry over to the other.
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

// T has to derive from DragArea. Only fields are added in this list; a type with operations of its
// own registers them on the returned builder.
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

}  // namespace game
