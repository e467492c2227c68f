/*
 * Runs the panel's cable step as a chain of component events: osciloscopeTarget's event enables
 * plugTarget, and plugTarget's event runs ConnectPlug, which shows the plug, informs the puzzle
 * and stops the rope a little later. The flag plugConnected lets the connection happen once and
 * also guards the delayed HidePlug. Beside that chain, inventory events switch the
 * openCubeViewTarget tap, and the second OnSlideDoorsOpen call reframes the view.
 */
#include "levels/level02/ControlPanelMain.h"

#include "core/SoundEngine.h"
#include "engine/physics/RopeSolver.h"
#include "engine/render/RopeRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level02/Level2Registrations.h"
#include "levels/level02/OsosciloscopePuzzle.h"

namespace game {

void ControlPanelMain::Init() {
    View::Init();
    // Both taps wait for their step: plugTarget for osciloscopeTarget's event,
    // osciloscopePuzzleTap for ConnectPlug.
    for (Touchable* t : {plugTarget.Get(), osciloscopePuzzleTap.Get()})
        if (t) t->Enable(false);
    content::InvokeNamed(*this, "HidePlug", 1.0f, &ControlPanelMain::HidePlug);
    inventoryEvents = EventManager::OnInventoryEvent.Subscribe(this, &ControlPanelMain::OnInventoryEvent);
}

void ControlPanelMain::HidePlug() {
    // HidePlug runs one second after Init. Without this test it would hide a plug that had been
    // connected within that second.
    if (plugConnected) return;
    if (engine::GameObject* p = plug.Get()) p->SetActive(false);
}

void ControlPanelMain::OnInventoryEvent(EventManager::InventoryEventType type, InventoryItem*) {
    // A dragged item must reach the targets behind the generator's tap.
    Touchable* cubeView = openCubeViewTarget.Get();
    if (!cubeView) return;
    // Other event types leave the tap as it is.
    if (type == EventManager::InventoryEventType::Select)
        cubeView->Enable(false);
    else if (type == EventManager::InventoryEventType::Drop)
        cubeView->Enable(true);
}

void ControlPanelMain::ActivateARMode() {
    View::ActivateARMode();
    if (engine::RopeRenderer* rope = ropeRenderer.Get()) {
        const float scale = content::ARImpulseScale();
        // The division is made in place: a scale of 0.5 turns a thickness of 0.1 into 0.2. A scale
        // of zero leaves the thickness alone.
        if (scale != 0.0f) rope->thicknessScale /= scale;
    }
}

void ControlPanelMain::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    if (component == osciloscopeTarget.Get()) {
        if (Touchable* target = plugTarget.Get()) target->Enable(true);
    } else if (component == plugTarget.Get()) {
        ConnectPlug();
    }
}

void ControlPanelMain::ConnectPlug() {
    if (plugConnected) return;
    plugConnected = true;
    if (engine::GameObject* p = plug.Get()) p->SetActive(true);
    if (Touchable* tap = osciloscopePuzzleTap.Get()) tap->Enable(true);
    if (OsosciloscopePuzzle* puzzle = ososciloscopePuzzle.Get()) {
        // The flag is set before TurnOn, so the puzzle already counts the plug as connected when
        // that call runs.
        puzzle->plugConnected = true;
        puzzle->TurnOn();
    }
    // The rope is still simulated for three seconds after the plug goes in, then its solver is
    // disabled.
    content::InvokeNamed(*this, "StopRope", 3.0f, &ControlPanelMain::StopRope);
    SoundEngine::PlaySound("LVL2_connectcables");
}

void ControlPanelMain::StopRope() {
    if (engine::RopeSolver* rope = ropeSolver.Get()) rope->SetEnabled(false);
}

void ControlPanelMain::OnSlideDoorsOpen() {
    ++openDoorsCount;
    // The first call only counts, and a third or later one does nothing, so the view is reframed
    // once.
    if (openDoorsCount != 2) return;
    SetCamera(1);
    if (Level* l = level.Get()) l->OpenView(id);
}

// ---- registration ------------------------------------------------------------------------

void RegisterControlPanelMain() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<ControlPanelMain>("ControlPanelMain")
        .Inherit("View")
        .Field("ososciloscopePuzzle", &ControlPanelMain::ososciloscopePuzzle)
        .Field("plugTarget", &ControlPanelMain::plugTarget)
        .Field("osciloscopeTarget", &ControlPanelMain::osciloscopeTarget)
        .Field("osciloscopePuzzleTap", &ControlPanelMain::osciloscopePuzzleTap)
        .Field("openCubeViewTarget", &ControlPanelMain::openCubeViewTarget)
        .Field("plug", &ControlPanelMain::plug)
        .Field("ropeSolver", &ControlPanelMain::ropeSolver)
        .Field("ropeRenderer", &ControlPanelMain::ropeRenderer)
        .Operation("HidePlug", &ControlPanelMain::HidePlug)
        .Operation("StopRope", &ControlPanelMain::StopRope);
}

}  // namespace game
