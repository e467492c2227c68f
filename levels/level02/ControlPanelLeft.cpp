/*
 * Adds an oscilloscope compartment to the shared shutter behaviour. Init hides the oscilloscope
 * and disables its touch target, OnDoorsOpen enables the target, and touching it drops the
 * oscilloscope into place. When it lands, the linked puzzle is told and asked to turn on. Events
 * from other components go to ControlPanelShutter.
 */
#include "levels/level02/ControlPanelLeft.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/DragRotator.h"
#include "framework/Touchable.h"
#include "levels/level02/Level2Registrations.h"
#include "levels/level02/OsosciloscopePuzzle.h"

namespace game {

const std::string& ControlPanelLeft::OpenEvent() const {
    return AnalyticsManager::CONTROL_PANEL_DOOR_LEFT_OPEN;
}

void ControlPanelLeft::Init() {
    ControlPanelShutter::Init();
    if (engine::GameObject* o = ososciloscope.Get()) {
        // The scene holds the oscilloscope at its final place, so that position is kept as the
        // landing point before the object is hidden.
        placedPosition = o->transform().localPosition();
        o->SetActive(false);
    }
    if (Touchable* target = ososciloscopeTarget.Get()) target->Enable(false);
}

void ControlPanelLeft::OnDoorsOpen() {
    if (Touchable* target = ososciloscopeTarget.Get()) target->Enable(true);
}

void ControlPanelLeft::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                             const Payload& value) {
    // The null check keeps a null component from matching an unset target. A touch on the target
    // ends here and does not reach the base class.
    if (component && component == ososciloscopeTarget.Get()) {
        PlaceOsosciloscope();
        return;
    }
    ControlPanelShutter::ReceiveComponentEvent(component, evt, value);
}

void ControlPanelLeft::PlaceOsosciloscope() {
    engine::GameObject* o = ososciloscope.Get();
    // Without a model there is nothing to animate, but the puzzle still gets its part.
    if (!o) {
        OnOsosciloscopePlaced();
        return;
    }
    // Only y differs from the final place, so the move is a straight drop from local height 2.2.
    o->transform().SetLocalPosition({placedPosition.x, 2.2f, placedPosition.z});
    o->SetActive(true);
    SoundEngine::PlaySound("LVL2_placeosciloscope", 0.5f, 0.5f);
    engine::Ref<ControlPanelLeft> self(this);
    engine::Tween::MoveLocal(o, placedPosition, 0.75f).SetEase(engine::Ease::InQuad).OnComplete([self] {
        if (ControlPanelLeft* panel = self.Get()) panel->OnOsosciloscopePlaced();
    });
}

void ControlPanelLeft::OnOsosciloscopePlaced() {
    // PlaceOsosciloscope can run again on another touch; this check keeps the puzzle from being
    // turned on twice.
    if (ososciloscopePlaced) return;
    ososciloscopePlaced = true;
    if (OsosciloscopePuzzle* puzzle = ososciloscopePuzzle.Get()) {
        // The flag goes first so that TurnOn already finds the oscilloscope in place.
        puzzle->ososciloscopePlaced = true;
        puzzle->TurnOn();
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterControlPanelLeft() {
    RegisterShutter<ControlPanelLeft>("ControlPanelLeft")
        .Field("ososciloscopePuzzle", &ControlPanelLeft::ososciloscopePuzzle)
        .Field("ososciloscopeTarget", &ControlPanelLeft::ososciloscopeTarget)
        .Field("ososciloscope", &ControlPanelLeft::ososciloscope);
}

}  // namespace game
