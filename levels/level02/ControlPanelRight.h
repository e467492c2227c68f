#pragma once
// The right shutter of the control panel: it rolls open toward its rotator's minimum.
#include "levels/level02/ControlPanelShutter.h"

namespace game {

class ControlPanelRight : public ControlPanelShutter {
protected:
    float Side() const override { return -1.0f; }
    const char* OpenSound() const override { return "LVL2_curtainsright"; }
    const std::string& OpenEvent() const override;
};

}  // namespace game
