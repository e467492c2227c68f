// Every shipped scene must load: an unknown type, an unknown field, a wrong value or a
// dangling reference in any of them fails here, with the messages of the loader, and so does
// anything the scene checks find.
#include <gtest/gtest.h>

#include "boot/GameBoot.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/SceneLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

TEST(AllScenes, EverySceneFileUnderTheAssetFolderLoads) {
    RegisterEngineComponents();
    game::RegisterGameComponents();
    Log::SetEcho(false);
    World world;
    world.MakeCurrent();
    Resources resources;  // the game's own assets
    SceneLoader loader(resources);
    for (const std::string& file : resources.ListFolder("scenes", ".json")) {
        const std::string name =
            file.substr(std::string("scenes/").size(), file.size() - std::string("scenes/").size() - 5);
        std::unique_ptr<Scene> scene = loader.Load(name);
        EXPECT_TRUE(scene) << file;
        for (const std::string& error : loader.errors()) ADD_FAILURE() << error;
        // Every shipped scene passes the scene checks, warnings included.
        for (const std::string& error : loader.checkErrors()) ADD_FAILURE() << error;
        for (const std::string& warning : loader.checkWarnings()) ADD_FAILURE() << warning;
    }
}

}  // namespace
