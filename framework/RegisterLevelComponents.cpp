// The level base, its AR stand, and the inventory bar and heads-up display it drives, as scene
// files name them. Level scripts register themselves with Inherit("Level").
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/BaseComponent.h"
#include "framework/Exit.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/Level.h"
#include "framework/Stand.h"
#include "framework/View.h"

namespace game {

void RegisterLevelComponents() {
    engine::RegisterEnum<Level::LevelState>({
        {"DetectGround", Level::LevelState::DetectGround},
        {"Place", Level::LevelState::Place},
        {"AdjustHeight", Level::LevelState::AdjustHeight},
        {"Play", Level::LevelState::Play},
        {"Complete", Level::LevelState::Complete},
        {"Appear", Level::LevelState::Appear},
    });

    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<Level>("Level")
        .Field("id", &Level::id)
        .Field("interactables", &Level::interactables)
        .Field("views", &Level::views)
        .Field("exit", &Level::exit)
        .Field("viewsFolder", &Level::viewsFolder)
        .Field("spotsFolder", &Level::spotsFolder)
        .Field("blocker", &Level::blocker)
        .Field("postProcessing", &Level::postProcessing)
        .Field("blueGem", &Level::blueGem)
        .Field("redGem", &Level::redGem)
        .Field("scroll", &Level::scroll)
        .Field("objects", &Level::objects)
        .Field("hiddenObject", &Level::hiddenObject)
        .Field("canShowBack", &Level::canShowBack)
        .Field("exitLevelInteractableEnableDelay", &Level::exitLevelInteractableEnableDelay)
        .Field("background", &Level::background)
        .Field("content", &Level::content)
        .Field("scaleARGravity", &Level::scaleARGravity)
        .Field("baseHeight", &Level::baseHeight)
        .Field("topHeight", &Level::topHeight)
        .Field("baseHapticsSections", &Level::baseHapticsSections)
        // Named operations: delayed actions, animation events and the heads-up buttons.
        .Operation("OpenDelayedView", &Level::OpenDelayedView)
        .Operation("OpenViewComplete", &Level::OpenViewComplete)
        .Operation("EndCutScene", &Level::EndCutScene)
        .Operation("LockTimeOut", &Level::LockTimeOut)
        .Operation("EnableExitInteractable", &Level::EnableExitInteractable)
        .Operation("GoToNextFinalViewPart", &Level::GoToNextFinalViewPart)
        .Operation("EndLevel", &Level::EndLevel)
        .Operation("PopDoorOnUnlock", &Level::PopDoorOnUnlock)
        .Operation("OpenDoorFully", &Level::OpenDoorFully)
        .Operation("GoBack", &Level::GoBack)
        .Operation("LevelComplete", &Level::LevelComplete)
        .Operation("LevelCompleteEpilogue", &Level::LevelCompleteEpilogue)
        .Operation("PlaceDoor", &Level::PlaceDoor)
        .Operation("PlayAR", &Level::PlayAR)
        .Operation("ResetAR", &Level::ResetAR);

    registry.Register<Stand>("Stand")
        .Field("platform", &Stand::platform)
        .Field("ghostDoor", &Stand::ghostDoor)
        .Field("ghostDoorRends", &Stand::ghostDoorRends)
        .Field("ghostDoorDissolveSpeed", &Stand::ghostDoorDissolveSpeed)
        .Field("tunnel", &Stand::tunnel)
        .Field("dragBase", &Stand::dragBase);

    // The heads-up display is registered with the menus (RegisterMenuComponents), whose fields
    // it takes.
}

}  // namespace game
