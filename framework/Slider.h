#pragma once
// Everything in a view the player pushes along a straight line: drawers, levers on rails,
// bolts, lids, sliding panels. Content places it by writing `progress` and calling
// SetPositionFromProgress, and reads `progress`, `currentProgress`, `value` and
// `snapPosition` in its event handlers. Past either end of the segment the target holds at
// that end with progress exactly 0 or 1.
#include "framework/SliderBase.h"

namespace game {

class Slider : public SliderBase {
protected:
    const char* KindName() const override { return "Slider"; }
};

}  // namespace game
