#pragma once
// The device and the outside services of the desktop build in one place: owns them,
// registers them as world services (by their interface types), keeps the file-backed ones
// in the device's data folder, and pumps them all once a frame.
#include <memory>

#include "engine/platform/Device.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/LocalCameraPermission.h"
#include "engine/platform/LocalGameService.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/SimulatedArSession.h"
#include "engine/scene/Signal.h"

namespace engine {

class World;

class Platform {
public:
    explicit Platform(World& world);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Device device;
    LocalGameService gameService;
    LocalAnalytics analytics;
    LocalNotifications notifications;
    LocalCameraPermission cameraPermission;

    // Not supported on the desktop, unless a test swaps in the simulated session.
    ArSession& arSession() { return *ar; }
    SimulatedArSession& UseSimulatedAr();

    // Once a frame, before the updates: the device's back key and pause notices, then the
    // services' answers and the AR frame.
    void Pump();

private:
    void Register();

    World& world;
    std::unique_ptr<ArSession> ar;
    Subscription folderFollow;
};

}  // namespace engine
