#pragma once
// The script of level 3, the steam-engine room (played fifth, the first room of the second
// chapter; "Level5_" in analytics). The furnace lock opens the furnace; coal fired in it powers
// the engine's wheels; the powered lever lifts the engine; two cogs from the side containers
// turn the mechanism that lifts the shield in front of the main door; a hammer breaks the beam
// across it; the opened door leads to the exit. The views animate their own steps; this script
// chains them by the view that reports.
#include "engine/scene/Ref.h"
#include "framework/Level.h"

namespace game {

class DoorBlockerView;
class FurnaceOpenView;
class FurnacePuzzle;
class Interactable;
class MainDoor03View;
class MechanismTopView;
class WheelsLeverView;
class WoodenBeamView;

class Level3 : public Level {
public:
    // Scene data.
    engine::Ref<WoodenBeamView> woodenBeamView;
    engine::Ref<FurnacePuzzle> furnacePuzzle;
    engine::Ref<FurnaceOpenView> furnaceOpenView;
    engine::Ref<WheelsLeverView> wheelsLeverView;
    engine::Ref<MechanismTopView> mechanismTopView;
    engine::Ref<DoorBlockerView> doorBlockerView;
    engine::Ref<MainDoor03View> mainDoorView;
    engine::Ref<View> mechanismBaseCutScene;
    engine::Ref<View> mechanismTopCutScene;
    engine::Ref<Interactable> exitInteractable;

    void Init() override;
    void HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) override;
    void EnableExitInteractable() override;

    void RestoreBlockerViewSettings();

    // The base cut-scene of a powered lift: how it frames the engine and how long before the
    // top cut-scene follows.
    static constexpr float PoweredCutSceneSensitivity = 3.0f;
    static constexpr float PoweredCutSceneDuration = 3.0f;
};

}  // namespace game
