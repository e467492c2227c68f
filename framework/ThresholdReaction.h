#pragma once
// What a room does when a control is turned or pulled far enough: past an authored share of
// the way to one of its limits the control stops answering the finger and eases to that limit
// by itself, a sound plays, an analytics event is tracked, the components named come on, a
// view is enabled and opened, and a view reports Action or a named operation is called. A
// room authors one per control that works this way; its view then needs no code for it.
//
// The share is the control's value over the limit (a rotator's angle over minAngle or
// maxAngle, so a negative limit counts negative angles; a slider's progress over 1, or its
// distance from the end over 1 toward the start). It reacts once.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/IComponentEventReceiver.h"

namespace game {

class BaseComponent;
class View;

class ThresholdReaction : public engine::Component, public IComponentEventReceiver {
public:
    enum class End { Max = 0, Min = 1 };             // the limit it is driven toward
    enum class Measure { Target = 0, Current = 1 };  // the finger's target, or the eased value

    // Scene data.
    engine::Ref<BaseComponent> control;  // a rotator or a slider (default: the first on this object)
    float share = 0.8f;
    End end = End::Max;
    Measure measure = Measure::Target;
    bool lockControl = true;  // off: the control keeps answering and is not driven to the end
    float easing = 0.0f;      // a rotator's easing for the run to its end; 0 keeps its own
    std::string sound;        // sound group played as it reacts; none when empty
    std::string analytics;    // custom event tracked as it reacts; none when empty
    std::vector<engine::Ref<BaseComponent>> enableOnReached;
    engine::Ref<View> openView;  // enabled with its spot, then opened after openDelay
    float openDelay = 0.5f;
    engine::Ref<View> reportTo;                 // reports Action
    engine::Ref<engine::Component> callTarget;  // its named operation callOperation is called
    std::string callOperation;

    // Run-time state.
    bool reached = false;

    void Start() override;
    void Update() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    // How far the control is toward its end now (0 when it is neither a rotator nor a slider).
    float Share() const;
    // Reacts if the share has been passed and it has not reacted yet.
    void Check();

private:
    void React();
    BaseComponent* Control() const;
    void Hook();
    bool hooked = false;
};

}  // namespace game
