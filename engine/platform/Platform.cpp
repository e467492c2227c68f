/*
 * Connects the desktop services to the world: construction makes two of them follow the device's
 * data folder and registers them all, Pump drives those with queued work, and destruction takes
 * them out again. The world is given plain pointers, so a service that is replaced or destroyed
 * has to be replaced or cleared there too.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/UnsupportedArSession.h"
#include "engine/scene/World.h"

namespace engine {

Platform::Platform(World& world) : device(world), world(world), ar(std::make_unique<UnsupportedArSession>()) {
    folderFollow = device.dataFolderChanged.Connect([this](const std::filesystem::path& folder) {
        gameService.SetDataFolder(folder);
        analytics.SetDataFolder(folder);
    });
    Register();
}

Platform::~Platform() {
    // Members are destroyed only after this body, so the pointers are withdrawn while the services
    // still exist.
    world.SetService<Device>(nullptr);
    world.SetService<GameService>(nullptr);
    world.SetService<Analytics>(nullptr);
    world.SetService<Notifications>(nullptr);
    world.SetService<CameraPermission>(nullptr);
    world.SetService<ArSession>(nullptr);
}

void Platform::Register() {
    world.SetService<Device>(&device);
    world.SetService<GameService>(&gameService);
    world.SetService<Analytics>(&analytics);
    world.SetService<Notifications>(&notifications);
    world.SetService<CameraPermission>(&cameraPermission);
    world.SetService<ArSession>(ar.get());
}

SimulatedArSession& Platform::UseSimulatedAr() {
    auto simulated = std::make_unique<SimulatedArSession>();
    SimulatedArSession& ref = *simulated;
    // Destroys the previous session, so references obtained from arSession() or an earlier call
    // end here, and the world needs the new pointer at once.
    ar = std::move(simulated);
    world.SetService<ArSession>(ar.get());
    return ref;
}

void Platform::Pump() {
    device.Pump();
    gameService.Pump();
    cameraPermission.Pump();
    ar->Pump();
}

}  // namespace engine
