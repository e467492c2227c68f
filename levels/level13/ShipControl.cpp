/*
 * Lets a pointer press through when the button is free and enabled, hands it to the puzzle set by
 * Init, and plays a dip whose end frees the button again.
 */
#include "levels/level13/ShipControl.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/LevelServices.h"
#include "levels/level13/Level13Registrations.h"

namespace game {

void ShipControl::Init(Puzzle* puzzle) { main = engine::Ref<Puzzle>(puzzle); }

void ShipControl::OnPointerDown(const engine::PointerEvent&) {
    if (busy || !isEnabled) return;
    if (const LevelServices* level = LevelServices::Current(); level && level->IsPointerOverUIObject())
        return;
    // Set before the maze is called and cleared by PressComplete after both legs, 0.1 s down and
    // 0.1 s up, so one button gives at most one move in about 0.2 s.
    busy = true;
    // A press that solves the maze gets Enable(false) inside this call; that blocks later presses
    // while the dip still runs to its end.
    if (Puzzle* maze = main.Get()) maze->OnUpdate(this);
    const engine::Tween dip = engine::Tween::MoveLocalY(&gameObject(), PressedY, PressLeg)
                                  .SetEase(engine::Ease::OutCubic)
                                  .SetLoops(2, engine::LoopType::PingPong)
                                  .OnComplete([this] { PressComplete(); });
    // Without a tween service the button must not stay busy for good.
    if (!dip.Valid()) PressComplete();
}

// ---- registration ------------------------------------------------------------------------

void RegisterShipControl() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<ShipControl>("ShipControl")
        .Field("isEnabled", &ShipControl::isEnabled)
        .Field("main", &ShipControl::main)
        .Field("direction", &ShipControl::direction);
}

}  // namespace game
