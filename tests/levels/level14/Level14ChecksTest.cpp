// The scene checks of level 14's paired lists: a pedal without its bellow, a screw without its
// start or its spin, a bellow short of a cap. Each is reported with file, object and field, and
// the scene still loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boot/GameBoot.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/SceneLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace {

TEST(Level14Checks, ListsReadInPairsMustBeEquallyLong) {
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    engine::Log::SetEcho(false);
    engine::World world;
    world.MakeCurrent();
    engine::Resources resources{std::string(HALVIK_TEST_DIR) + "/fixtures/level14"};
    engine::SceneLoader loader{resources};
    std::unique_ptr<engine::Scene> scene = loader.Load("UnpairedArrays");
    EXPECT_TRUE(scene);
    const char* lines[] = {
        "scenes/UnpairedArrays.json: /Pedals: PianoMainView.bellows: has 5 entries but pedals has 6; they "
        "are "
        "read in pairs",
        "scenes/UnpairedArrays.json: /Pedals/B5: Bellow.caps: has 1 entries; a bellow has two end caps",
        "scenes/UnpairedArrays.json: /Inside: PianoInnerView.startPositions: has 1 entries but screws has 2; "
        "they are read in pairs",
        "scenes/UnpairedArrays.json: /Inside: PianoInnerView.rotDirections: has 1 entries but screws has 2; "
        "they are read in pairs",
    };
    const std::vector<std::string>& errors = loader.checkErrors();
    for (const char* line : lines)
        EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end())
            << "not reported:\n  " << line << "\n"
            << (errors.empty() ? "(nothing)" : errors[0]);
    EXPECT_EQ(errors.size(), 4u);
}

}  // namespace
