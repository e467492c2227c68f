// Level 14's script and its chain of views, played through the real game: what is hidden at the
// start, the order the room opens up in, the exit, the replay with the collectables taken, and
// the debug shortcut kept out of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/AnalyticsManager.h"
#include "core/Game.h"
#include "core/Main.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/InventoryItem.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level14/BallerinaPickupView.h"
#include "levels/level14/HandlePickupView.h"
#include "levels/level14/Level14.h"
#include "levels/level14/PianoMainView.h"
#include "levels/level14/PianoSliderView.h"
#include "levels/level14/SecretGemCompartmentView.h"
#include "tests/levels/level14/Level14TestSupport.h"

namespace level14test {
namespace {

using Level14Flow = Level14Test;

TEST_F(Level14Flow, TheRoomLoadsCleanlyAndKeepsTheSliderTheGearLockTheDoorAndTheExitShut) {
    for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
    game::Level14* l = level14();
    EXPECT_FALSE(l->GetView(6)->isEnabled);
    EXPECT_FALSE(l->GetView(9)->isEnabled);
    EXPECT_FALSE(l->GetView(11)->isEnabled);
    EXPECT_FALSE(Get<game::Interactable>(path::Spots + "GearLockSpot")->isEnabled);
    EXPECT_FALSE(Get<game::Interactable>(path::Spots + "MainDoorSpot")->isEnabled);
    EXPECT_FALSE(Find("/Content/Exit14")->activeSelf());
    EXPECT_FALSE(Get<game::Interactable>("/Content/Exit14/ExitSpot")->isEnabled);
    // Tapping where the gear lock will be opens nothing.
    TapAt(*h->ScreenPointOf(path::Spots + "GearLockSpot"));
    Wait(1.0f);
    EXPECT_EQ(OpenViewId(), -1);
}

TEST_F(Level14Flow, TheCompartmentsCloseForGoodOnceTheirLastPickupIsTaken) {
    TakeScrewdriver();
    EXPECT_TRUE(Has("Screwdriver14"));
    EXPECT_TRUE(AnalyticsSent(game::AnalyticsManager::SCREWDRIVER_COMPARTMENT_OPEN));
    EXPECT_FALSE(level14()->GetView(0)->isEnabled);
    EXPECT_FALSE(Get<game::Interactable>(path::Spots + "BallSpot")->isEnabled);

    EnterView(path::Spots + "HandleSpot");
    // The gem waits behind the handle.
    EXPECT_FALSE(Get<game::Touchable>(path::Niche + "/BlueGem")->isEnabled);
    Tap(path::Niche + "/HandlePickup");
    EXPECT_TRUE(Get<game::Touchable>(path::Niche + "/BlueGem")->isEnabled);
    EXPECT_TRUE(level14()->GetView(2)->isEnabled);
    Tap(path::Niche + "/BlueGem");
    EXPECT_FALSE(level14()->GetView(2)->isEnabled);
    Back();

    EnterView(path::Spots + "GemSpot");
    DragRotator(path::Gem + "/GemLid", -30.0f);  // a quarter of the way: it stays shut
    Wait(0.3f);
    EXPECT_FALSE(Get<game::Touchable>(path::Gem + "/RedGem")->isEnabled);
    DragRotator(path::Gem + "/GemLid", -72.0f);
    Wait(0.3f);
    EXPECT_TRUE(Get<game::Touchable>(path::Gem + "/RedGem")->isEnabled);
    Tap(path::Gem + "/RedGem");
    EXPECT_FALSE(level14()->GetView(1)->isEnabled);
    EXPECT_FALSE(AnalyticsSent("Level2_GemCompartmentOpen"));
    for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
}

TEST_F(Level14Flow, TheCylinderMayGoInBeforeTheHandleIsWoundAndTheSliderEndWaitsForIt) {
    GiveItems();
    TakeScrewdriver();
    ClearPianoInside();
    EnterView(path::Spots + "HandleSpot");
    Back();
    // Wound first: the slider is uncovered, but its end is out of reach.
    WindHandle();
    game::Slider* slider = Get<game::Slider>(path::ActivationSlider);
    EXPECT_TRUE(level14()->GetView(6)->isEnabled);
    PushSlider();
    Wait(1.0f);
    EXPECT_EQ(slider->snapPosition, 0);
    EXPECT_EQ(SoundCount("LVL14_organplayunlock"), 0u);
    EXPECT_NE(OpenViewId(), 7);
    Back();
    // Then the cylinder: the same push starts the melody.
    InsertCylinder();
    EXPECT_TRUE(slider->hintEnabled);
    PushSlider();
    EXPECT_EQ(slider->snapPosition, 1);
    EXPECT_EQ(SoundCount("LVL14_organplayunlock"), 1u);
    EXPECT_EQ(OpenViewId(), 7);
}

TEST_F(Level14Flow, FromTheMelodyToTheExitTheRoomOpensUpInItsOrder) {
    ReachGearLock();
    EXPECT_TRUE(AnalyticsSent(game::AnalyticsManager::TRANSFORMATION_HANDLE_WINDED));
    EXPECT_FALSE(level14()->GetView(7)->isEnabled);
    EXPECT_FALSE(level14()->GetView(6)->isEnabled);
    EXPECT_TRUE(level14()->GetView(9)->isEnabled);
    EXPECT_EQ(OpenViewId(), 9);  // the transformation's cut-scene ended here
    EXPECT_TRUE(Get<game::Touchable>(path::GearLock + "/Scroll14")->isEnabled);
    OpenGearLockAndTakeAll();
    EXPECT_TRUE(Has("Ballerina14"));
    EXPECT_TRUE(Has("HandleSlotBallerine14"));
    EXPECT_TRUE(Get<game::Touchable>(path::Drawer + "/HookTarget")->hintEnabled);
    OpenDrawer();
    EXPECT_TRUE(Drop("Ballerina14", path::BallerinaTarget));
    Press(path::Track + "/Plate1");
    Wait(0.4f);
    Press(path::Track + "/Plate2");
    ASSERT_TRUE(WaitUntil([&] { return level14()->GetView(10)->isEnabled == false; }, 10.0f));
    Wait(0.1f);
    EXPECT_TRUE(Find("/Content/Exit14")->activeSelf());
    EXPECT_FALSE(Get<game::Interactable>("/Content/Exit14/ExitSpot")->isEnabled);
    Wait(4.0f);
    EXPECT_EQ(OpenViewId(), 11);
    Tap(path::Door + "/DoorTap");
    Wait(0.7f);
    EXPECT_EQ(OpenViewId(), -1);
    EXPECT_TRUE(Get<game::Interactable>("/Content/Exit14/ExitSpot")->isEnabled);
    for (int spot = 0; spot <= 10; ++spot)
        EXPECT_FALSE(currentLevel()->interactables[static_cast<size_t>(spot)]->isEnabled) << spot;
    Tap("/Content/Exit14/ExitSpot");
    Wait(12.0f);
    ASSERT_TRUE(SavedRecord());
    const std::vector<bool> done = SavedRecord()->completedLevels;
    EXPECT_EQ(std::count(done.begin(), done.end(), true), 1);
}

// The gems and the scroll taken on an earlier play are gone at the start; the views that would
// enable or light them up then act on nothing, and the room still plays.
TEST_F(Level14Flow, OnAReplayTheMissingGemsAndScrollAreLeftAloneWithoutAnError) {
    game::Level* l = currentLevel();
    for (engine::GameObject* taken : {l->blueGem.Get(), l->redGem.Get(), l->scroll.Get()})
        if (taken) taken->Destroy();
    Wait(0.1f);
    ASSERT_FALSE(Find(path::Gem + "/RedGem"));
    EnterView(path::Spots + "GemSpot");
    DragRotator(path::Gem + "/GemLid", -72.0f);
    Wait(0.5f);
    Back();
    EnterView(path::Spots + "HandleSpot");
    Tap(path::Niche + "/HandlePickup");
    Wait(0.5f);
    EXPECT_TRUE(Has("SlotHandle14"));
    Back();
    Get<game::BallerinaPickupView>(path::GearLock)->EnableScrollPickup();
    Wait(0.1f);
    for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
}

// The hook lies in the gear lock, a view that never closes itself, so it can be taken before or
// after the figurine, on any visit.
TEST_F(Level14Flow, TheHookStaysInTheGearLockUntilTakenWhateverTheOrder) {
    ReachGearLock();
    TurnRotator(path::GearLock + "/LockGear0", 75.0f);
    TurnRotator(path::GearLock + "/LockGear1", -70.0f);
    TurnRotator(path::GearLock + "/LockGear2", -55.0f);
    Wait(0.4f);
    Tap(path::GearLock + "/BallerinaPickup");
    Wait(1.4f);
    Back();
    EXPECT_TRUE(level14()->GetView(9)->isEnabled);
    EnterView(path::Spots + "GearLockSpot");
    Tap(path::GearLock + "/HookPickup");
    Wait(1.4f);
    EXPECT_TRUE(Has("HandleSlotBallerine14"));
}

// Level14::Test puts one of each item in the bar, in its order; nothing in the game reaches it.
TEST_F(Level14Flow, TheDebugShortcutFillsTheBarAndIsNoNamedOperation) {
    GiveItems();
    std::vector<std::string> types;
    for (const auto& item : inventory()->Items())
        if (item) types.push_back(item->type);
    EXPECT_EQ(types, (std::vector<std::string>{"Ballerina14", "HandleSlotBallerine14", "MusicCylinder14",
                                               "Screwdriver14", "SlotHandle14"}));
    const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find("Level14");
    ASSERT_TRUE(type);
    EXPECT_EQ(type->operations.count("Test"), 0u);
}

}  // namespace
}  // namespace level14test

namespace level14test {
namespace {

// The chapter so far: the level played first hands over to level 14 without a menu between.
class Level14AfterLevel16 : public harness::LevelTest {};

TEST_F(Level14AfterLevel16, APlayerWhoFinishesLevel16GoesStraightIntoLevel14) {
    PlayLevel(16);
    ASSERT_TRUE(currentLevel());
    ASSERT_EQ(currentLevel()->id, 16);
    currentLevel()->LevelComplete();
    ASSERT_TRUE(WaitUntil(
        [&] {
            const game::Level* l = currentLevel();
            return l && l->id == 14 && l->state == game::Level::LevelState::Play;
        },
        40.0f))
        << "level 14 did not follow level 16";
    EXPECT_TRUE(dynamic_cast<game::Level14*>(currentLevel()));
}

}  // namespace
}  // namespace level14test

namespace level14test {
namespace {

// In AR the crank's own view is not flown to when the melody is solved: a short cut-scene shows
// the crank instead, and the crank still slides out.
class Level14InAR : public harness::LevelTest {};

TEST_F(Level14InAR, TheSolvedMelodyShowsTheCrankCutSceneInsteadOfTheCrankView) {
    PlayLevel(14, [this] {
        if (auto* startup = Get<game::Main>("/Main")) startup->ARTestMode = true;
    });
    ASSERT_FALSE(HasFatalFailure());
    game::Level14* l = dynamic_cast<game::Level14*>(currentLevel());
    ASSERT_TRUE(l);
    ASSERT_FALSE(l->InNormalMode());
    const engine::GameObject* crank = Find(path::Crank + "/CrankMount/EntireHandle");
    const float before = crank->transform().localPosition().z;
    l->pianoMainView->OnComplete();
    EXPECT_EQ(l->delayedView, l->arHandleCutScene->id);
    Wait(3.0f);
    EXPECT_LT(crank->transform().localPosition().z, before - 2.0f);
}

}  // namespace
}  // namespace level14test
