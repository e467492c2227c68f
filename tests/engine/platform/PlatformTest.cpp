/*
 * Checks the Platform object, which owns the platform services and registers them with a World for
 * as long as it lives. The data folder is set once, on the device, and reaches the services that
 * write files. Pump on the platform delivers the waiting answers of its services, and a handler
 * that throws does not hold up the rest.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// The platform takes the world by reference, so the world is declared first: it is built before
// the platform and is still there when the platform unregisters its services.
struct PlatformFixture : ::testing::Test {
    PlatformFixture() {
        world.MakeCurrent();
        Log::SetEcho(false);
    }
    World world;
    Platform platform{world};
    platformtest::TempFolder temp;
};

TEST_F(PlatformFixture, TheServicesAreWorldServicesByTheirInterfaces) {
    // The lookup uses the interface type but yields the platform's own concrete member, so game
    // code needs to know the interface alone.
    EXPECT_EQ(world.GetService<Device>(), &platform.device);
    EXPECT_EQ(world.GetService<GameService>(), &platform.gameService);
    EXPECT_EQ(world.GetService<Analytics>(), &platform.analytics);
    EXPECT_EQ(world.GetService<Notifications>(), &platform.notifications);
    EXPECT_EQ(world.GetService<CameraPermission>(), &platform.cameraPermission);
    ASSERT_NE(world.GetService<ArSession>(), nullptr);
    // A session is registered even where AR is unsupported, so callers ask IsSupported and need
    // not test for null.
    EXPECT_FALSE(world.GetService<ArSession>()->IsSupported());

    SimulatedArSession& ar = platform.UseSimulatedAr();
    // The simulated session takes the place of the earlier one, so a pointer fetched before the
    // switch is no longer the registered session.
    EXPECT_EQ(world.GetService<ArSession>(), &ar);
    EXPECT_TRUE(world.GetService<ArSession>()->IsSupported());
}

TEST_F(PlatformFixture, FileBackedServicesFollowTheDataFolder) {
    ASSERT_TRUE(platform.device.SetDataFolder(temp.path()));
    platform.analytics.CustomEvent("LevelStart", {{"version", 1}, {"id", 1}});
    EXPECT_TRUE(std::filesystem::exists(temp.path() / LocalAnalytics::kFileName));

    platform.gameService.Init();
    platform.gameService.SignIn({});
    platform.Pump();
    platform.gameService.UnlockAchievement("first_level");
    // No Pump follows the unlock: the file is written inside the call, and only the answer would
    // wait.
    EXPECT_TRUE(std::filesystem::exists(temp.path() / LocalGameService::kFileName));
}

TEST_F(PlatformFixture, OnePumpDeliversEveryAnswerThatArrived) {
    platform.gameService.Init();
    std::optional<bool> signIn;
    std::optional<std::string> camera;
    std::optional<bool> paused;
    platform.gameService.SignIn([&](bool ok) { signIn = ok; });
    platform.cameraPermission.Request([&](const std::string& granted) { camera = granted; });
    Subscription s = platform.device.pauseChanged.Connect([&](bool p) { paused = p; });
    platform.device.NotifyPause(true);
    platform.device.PressBack();

    platform.Pump();
    EXPECT_EQ(signIn, true);
    // The permission answer is a text, not a bool.
    EXPECT_EQ(camera, "true");
    EXPECT_EQ(paused, true);
    EXPECT_TRUE(platform.device.backPressed());
}

TEST(PlatformLifetime, ServicesAreUnregisteredWithThePlatform) {
    World world;
    {
        Platform platform(world);
        EXPECT_NE(world.GetService<Device>(), nullptr);
    }
    // The world outlives the platform here, so the lookup must give null and not a pointer to a
    // destroyed service.
    EXPECT_EQ(world.GetService<Device>(), nullptr);
    EXPECT_EQ(world.GetService<ArSession>(), nullptr);
}

TEST(PlatformCallbacks, AThrowingAnswerIsLoggedAndTheOthersStillArrive) {
    World world;
    Log::SetEcho(false);
    Log::Clear();
    Platform platform(world);
    platform.gameService.Init();
    bool second = false;
    // Asked first on purpose: an exception escaping from this handler would keep the second one
    // from running.
    platform.gameService.SignIn([](bool) { throw std::runtime_error("broken handler"); });
    platform.gameService.SignIn([&](bool) { second = true; });
    platform.Pump();
    EXPECT_TRUE(second);
    EXPECT_TRUE(Log::Contains("broken handler"));
}

}  // namespace
