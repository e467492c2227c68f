/*
 * Registers the game's component types and then loads the start-up scene, in that order so that
 * the types are known when the scene's components are created.
 */
#include "core/GameBoot.h"

#include "core/RegisterCoreComponents.h"
#include "core/RegisterFlowComponents.h"
#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "framework/GameCamera.h"
#include "framework/Level.h"
#include "framework/RegisterControlComponents.h"
#include "framework/RegisterFrameworkComponents.h"
#include "frontend/RegisterMenuComponents.h"

namespace game {

void RegisterGameComponents() {
    // Bases before the types that inherit their fields: the menus before the heads-up display.
    RegisterCoreComponents();
    RegisterFrameworkComponents();
    RegisterFrameworkCameraComponents();
    RegisterControlComponents();
    RegisterMenuComponents();
    RegisterLevelComponents();
    RegisterFlowComponents();
}

// A failed load is logged and returned as false; the registrations stay in place and the caller
// decides what follows.
bool Boot(engine::Engine& engine) {
    RegisterGameComponents();
    if (engine.LoadSceneNow("Start")) return true;
    engine::Log::Error("Boot: the start-up scene \"Start\" could not be loaded");
    return false;
}

}  // namespace game
