#pragma once
// A drag rotator whose release reports Stop first, while `dragging` is still true and before
// the wobble and the snap change `targetAngle` and `snapPosition`; its Snap event, when sent,
// follows the Stop. Everything else is the drag rotator's.
#include "framework/DragRotator.h"

namespace game {

class DragRotatorCustom : public DragRotator {
public:
    void Init() override;
    void OnPress() override;
    void OnRelease() override;
};

}  // namespace game
