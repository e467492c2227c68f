// The runner's game and inventory steps are compiled into these tests as well, so the fixture
// script and the stand-in content of the fixture scenes are checked with the other tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "framework/Level.h"
#include "framework/View.h"
#include "tests/game/inventory/InventoryTestSupport.h"
#include "tests/harness/PlayScript.h"
#include "tools/play/GameSteps.h"
#include "tools/play/InventorySteps.h"

namespace {

const std::string kFixture = (std::filesystem::path(HALVIK_TEST_DIR) / "fixtures" / "inventory").string();

class InventoryPlayScript : public ::testing::Test {
protected:
    void SetUp() override {
        inventorytest::ResetGameState();
        gameSteps = game::AddGameSteps(script);
        game::AddInventorySteps(script);
    }
    void TearDown() override { inventorytest::ResetGameState(); }
    // Runs script lines as if they stood in a file of the fixture folder.
    bool Run(const std::string& text) { return script.Run(h, text, kFixture + "/inline.play", out); }

    harness::Harness h;
    harness::PlayScript script;
    std::shared_ptr<game::GameStepsState> gameSteps;
    std::ostringstream out;
};

TEST_F(InventoryPlayScript, TheFixtureScriptSolvesTheWorkshopThroughItsHints) {
    EXPECT_TRUE(script.RunFile(h, kFixture + "/inventory.play", out)) << out.str();
    const std::string log = out.str();
    EXPECT_NE(log.find("follow-hint ... ok (Gear16 used on /Content/Views/Cabinet/GearSlotA)"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("follow-hint ... ok (skipped /Content/Views/DialBox)"), std::string::npos) << log;
}

// A control outside a skippable puzzle is left to the script: only its path is given.
TEST_F(InventoryPlayScript, FollowingAHintOnAControlNamesTheControl) {
    ASSERT_TRUE(Run("assets .\nlevel 16\nwait 8\n")) << out.str();
    game::View* shelf = h.Get<game::View>("/Content/Views/Shelf");
    ASSERT_NE(shelf, nullptr);
    shelf->Enable(true);
    game::Level::instance->OpenView(2, false);
    h.Wait(3.0f);
    EXPECT_TRUE(Run("hint\nfollow-hint\n")) << out.str();
    EXPECT_NE(out.str().find("hint ... ok (Touch /Content/Views/Shelf/Lever)"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("work the control /Content/Views/Shelf/Lever"), std::string::npos) << out.str();
    EXPECT_FALSE(Run("drop Gear16 /Content/Views/Shelf/Lever\n")) << "nothing to drop";
    EXPECT_NE(out.str().find("the inventory holds no Gear16"), std::string::npos) << out.str();
}

// `expect hint` names the object the hint shown points at; with none shown it fails.
TEST_F(InventoryPlayScript, ExpectHintComparesTheObjectTheShownHintPointsAt) {
    ASSERT_TRUE(Run("assets .\nlevel 16\nwait 8\n")) << out.str();
    EXPECT_FALSE(Run("expect hint /Content/Views/Desk/GearA\n"));
    EXPECT_NE(out.str().find("no hint is shown"), std::string::npos) << out.str();
    ASSERT_TRUE(Run("hint\nexpect hint /Content/Views/Desk/GearA\n")) << out.str();
    EXPECT_FALSE(Run("expect hint /Content/Views/Desk/GearB\n"));
    EXPECT_NE(out.str().find("the hint shown is Touch /Content/Views/Desk/GearA"), std::string::npos)
        << out.str();
}

}  // namespace
