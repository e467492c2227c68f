// The smaller views of the reactor room and the level script's reactions, in the live level.
#include <gtest/gtest.h>

#include "core/AnalyticsManager.h"
#include "core/EventManager.h"
#include "engine/scene/GameObject.h"
#include "framework/DragRotator.h"
#include "framework/Interactable.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level04/BarrelView.h"
#include "levels/level04/CageView.h"
#include "levels/level04/DoorLockView.h"
#include "levels/level04/FusesPuzzleView.h"
#include "levels/level04/LockerView.h"
#include "levels/level04/PocketsView.h"
#include "tests/levels/level04/Level4TestSupport.h"

namespace level4test {
namespace {

using Event = game::ComponentEventType;
using game::EventManager;

using ViewsAndScript = Level4Test;

// The Start event is handed straight to the view with the flap as its sender, so no distance is
// involved: Start alone must open the pocket. A second Start from the flap, by now switched off,
// must not play the sound again, hence the count of exactly 1.
TEST_F(ViewsAndScript, ThePocketOpensOnTheFirstPullOfItsFlapHoweverShort) {
    auto* pockets = View<game::PocketsView>(path::Views + "Pockets");
    EXPECT_FALSE(pockets->keyPickup.Get()->isEnabled);
    EXPECT_FALSE(pockets->pocketsTop[1].Get()->isEnabled) << "the other flap stays shut";
    pockets->ReceiveComponentEvent(pockets->pocketsTop[0].Get(), Event::Start, {});
    EXPECT_TRUE(pockets->pocket2Open);
    EXPECT_TRUE(pockets->keyPickup.Get()->isEnabled);
    EXPECT_FALSE(pockets->pocketsTop[0].Get()->isEnabled);
    EXPECT_TRUE(AnalyticsSent(game::AnalyticsManager::POCKET_WITH_KEY_OPEN));
    pockets->ReceiveComponentEvent(pockets->pocketsTop[0].Get(), Event::Start, {});
    EXPECT_EQ(SoundCount("LVL4_openpocket"), 1u);
}

TEST_F(ViewsAndScript, TheBigPinComesFreeOnlyOnceTheTopLockAndTheBottomPinAreGone) {
    auto* cage = View<game::CageView>(path::Views + "Cage");
    game::Slider* bottom = cage->bottomPin.Get();
    game::Slider* big = cage->bigPin.Get();
    EXPECT_FALSE(big->isEnabled);
    // The pin counts as removed from a progress of 0.95 on: an Update at 0.94 leaves
    // bottomPinRemoved false, one at 0.95 sets it.
    bottom->currentProgress = 0.94f;
    cage->ReceiveComponentEvent(bottom, Event::Update, {});
    EXPECT_FALSE(cage->bottomPinRemoved);
    bottom->currentProgress = 0.95f;
    cage->ReceiveComponentEvent(bottom, Event::Update, {});
    EXPECT_TRUE(cage->bottomPinRemoved);
    // Half a second gives a delayed release its chance, so the next check shows that the big pin
    // is held and not merely late.
    Wait(0.5f);
    EXPECT_FALSE(big->isEnabled) << "the top lock still holds it";
    EnterView(path::Spots + "CageSpot");
    // The top lock takes two actions in this order, first on the key's target and then on the key
    // in use. The waits after each let the first step finish before the second and the unlocking
    // finish before the checks.
    cage->ReceiveComponentEvent(Get<game::Touchable>(path::Views + "Cage/Cover/LockRig/keyTarget"),
                                Event::Action, {});
    Wait(0.8f);
    cage->ReceiveComponentEvent(cage->usedKey.Get(), Event::Action, {});
    Wait(1.5f);
    EXPECT_TRUE(cage->topUnlocked);
    EXPECT_TRUE(big->isEnabled);
    // Nothing here drags the big pin, so 0.1 is where it must stand by itself once freed.
    EXPECT_NEAR(big->progress, 0.1f, 1e-4f);
    EXPECT_TRUE(AnalyticsSent(game::AnalyticsManager::SIDE_COMPARTMENT_UNLOCKED));
    EXPECT_TRUE(AnalyticsSent(game::AnalyticsManager::METAL_PIN1_REMOVED));
}

TEST_F(ViewsAndScript, ALockerItemIsThrownOnceAndGoneFiveSecondsLater) {
    auto* locker = View<game::LockerView>(path::Views + "Locker");
    auto* hatTap = Get<game::Touchable>(path::Views + "Locker/hat");
    locker->ReceiveComponentEvent(hatTap, Event::Action, {});
    // The first tap has already thrown the hat, so the second one meets an empty hat reference. It
    // still plays the sound, which is why the count below is 2.
    locker->ReceiveComponentEvent(hatTap, Event::Action, {});
    EXPECT_EQ(SoundCount("LVL4_pullhelmet"), 2u);
    EXPECT_EQ(locker->hat.Get(), nullptr) << "the body is thrown once";
    // The two waits bracket the five seconds: at 4.9 s the object still exists, at 5.1 s it is
    // gone. It is looked up by path each time, because hatTap belongs to the removed object and
    // must not be used afterwards.
    Wait(4.9f);
    EXPECT_NE(Find(path::Views + "Locker/hat"), nullptr);
    Wait(0.2f);
    EXPECT_EQ(Find(path::Views + "Locker/hat"), nullptr);
}

TEST_F(ViewsAndScript, TheBarrelCoverOpensOnce) {
    auto* barrel = View<game::BarrelView>(path::Views + "Barrel");
    game::Slider* cover = barrel->cover.Get();
    // The cover opens somewhere between 0.39 and 0.41. The repeated Update at 0.41 checks that the
    // opening is latched: without that, a continuing drag would repeat the sound and the analytics
    // event.
    cover->currentProgress = 0.39f;
    barrel->ReceiveComponentEvent(cover, Event::Update, {});
    EXPECT_FALSE(barrel->coverOpen);
    cover->currentProgress = 0.41f;
    barrel->ReceiveComponentEvent(cover, Event::Update, {});
    barrel->ReceiveComponentEvent(cover, Event::Update, {});
    EXPECT_TRUE(barrel->coverOpen);
    EXPECT_EQ(SoundCount("LVL4_halfopenlid"), 1u);
    EXPECT_EQ(AnalyticsCount(game::AnalyticsManager::METAL_BARREL_COVER_REMOVED), 1);
    EXPECT_TRUE(barrel->cuvetteTarget.Get()->isEnabled);
}

TEST_F(ViewsAndScript, EachReactionOfTheScriptIsTiedToOneEventType) {
    auto* board = View<game::FusesPuzzleView>(path::FuseBoard);
    auto* lock = View<game::DoorLockView>(path::DoorLock);
    // Each view fires an event the script must not react to: the board an Action, the lock a
    // Complete. The wait leaves room for delayed reactions before the checks that nothing has
    // changed.
    EventManager::FireViewEvent(EventManager::ViewEventType::Action, board);
    EventManager::FireViewEvent(EventManager::ViewEventType::Complete, lock);
    Wait(1.5f);
    EXPECT_TRUE(ViewEnabled(3));
    EXPECT_TRUE(ViewEnabled(2));
    EXPECT_FALSE(ViewEnabled(11));
    EXPECT_FALSE(Find("/Content/Exit4")->activeSelf());
    // The board's Complete is the event that counts. View 3 must be off as soon as the call
    // returns, as there is no wait in between.
    EventManager::FireViewEvent(EventManager::ViewEventType::Complete, board);
    EXPECT_FALSE(ViewEnabled(3));
}

TEST_F(ViewsAndScript, TheRoomIsAuthoredWithTheLevelsFixedIds) {
    const game::Level* level = currentLevel();
    for (int id : {2, 3, 4, 5, 7, 8, 13}) EXPECT_NE(level->GetView(id), nullptr) << id;
    EXPECT_FALSE(ViewEnabled(4)) << "the core opens only after the lever";
    EXPECT_FALSE(ViewEnabled(11));
    // An ASSERT and not an EXPECT, because indexes 10 and 11 below would run past the end of a
    // shorter list.
    ASSERT_EQ(level->interactables.size(), 12u);
    // The two highest ids are the exit's and the main door's, which the open door keeps.
    EXPECT_EQ(level->interactables[10].Get()->gameObject().name(), "ExitSpot");
    EXPECT_EQ(level->interactables[11].Get()->gameObject().name(), "MainDoorSpot");
}

}  // namespace
}  // namespace level4test
