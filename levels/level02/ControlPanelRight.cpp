/*
 * Supplies the analytics event that the shared shutter code sends when the right shutter opens,
 * and registers the type with the shared field list.
 */
#include "levels/level02/ControlPanelRight.h"

#include "core/AnalyticsManager.h"
#include "framework/DragRotator.h"
#include "levels/level02/Level2Registrations.h"

namespace game {

const std::string& ControlPanelRight::OpenEvent() const {
    return AnalyticsManager::CONTROL_PANEL_DOOR_RIGHT_OPEN;
}

// ---- registration ------------------------------------------------------------------------

void RegisterControlPanelRight() { RegisterShutter<ControlPanelRight>("ControlPanelRight"); }

}  // namespace game
