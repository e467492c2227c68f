// The views of level 3 in the live room: the back doors' latch and grilles, the coal heap's
// full shovel, the lever's failed and powered lifts, the side containers' hexagram tool, the
// two cogs and the shield in either order, the sign, the main door's two unlock sounds and the
// exit that waits for the open door.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/AnalyticsManager.h"
#include "core/Utils.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/DragRotator.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level03/BackDoorsView.h"
#include "levels/level03/CoalView.h"
#include "levels/level03/DoorBlockerView.h"
#include "levels/level03/FurnaceOpenView.h"
#include "levels/level03/Level3.h"
#include "levels/level03/MainDoor03View.h"
#include "levels/level03/MechanismTopView.h"
#include "levels/level03/SideContainersView.h"
#include "levels/level03/SignHintView.h"
#include "levels/level03/WheelsController.h"
#include "levels/level03/WheelsLeverView.h"
#include "levels/level03/WoodenBeamView.h"
#include "tests/levels/level03/Level3TestSupport.h"

namespace level3test {
namespace {

using Event = game::ComponentEventType;

// Every test here starts in a live level 3. Tests that compare several cases end that run and play
// the level again for each case, because latches, items and sounds carry over within a run.
// Components are fetched again after such a restart, since pointers from the ended run no longer
// belong to the live room.
class Level3Views : public Level3Test {
protected:
    // A fatal failure during SetUp keeps GoogleTest from running the test body, so the bodies can
    // use the room without checking for one first.
    void SetUp() override {
        Level3Test::SetUp();
        PlayLevel3();
    }
    // Puts the item straight into the inventory, so a test needs none of the steps that would earn
    // it in play, then runs one frame before the caller goes on. The cog test calls it twice
    // because it places two cogs.
    void Give(const std::string& itemType) {
        inventory()->CollectItem(itemType, glm::vec3(0.0f), true, false);
        h->Frames(1);
    }
    // Searches depth first and tests the root itself before its children, so with duplicate names
    // the first one in child order wins. Returns null when the whole subtree has no match.
    const engine::GameObject* FindNamed(const engine::GameObject& root, const std::string& name) const {
        if (root.name() == name) return &root;
        for (const auto& child : root.children())
            if (const engine::GameObject* found = FindNamed(*child, name)) return found;
        return nullptr;
    }
    // The picture flying into the bar, while it is on its way.
    const engine::GameObject* FlyingItem() const {
        // The picture may hang under either scene, so both are searched, the active one first.
        // Null means that neither holds an object named FlyIn, as before a pickup starts its
        // flight.
        for (const engine::Scene* scene :
             {h->world().scenes.activeScene(), &h->world().scenes.persistentScene()}) {
            // This guards against there being no active scene; the other entry is the address of a
            // reference and cannot be null.
            if (!scene) continue;
            for (const auto& root : scene->roots())
                if (const engine::GameObject* found = FindNamed(*root, "FlyIn")) return found;
        }
        return nullptr;
    }
};

TEST_F(Level3Views, TheGrillesStayShutUntilTheLatchIsOutAndTheLatchIsThrownOnce) {
    EnterSpot("BackDoorsSpot");
    auto* doors = Get<game::BackDoorsView>(path::BackDoors);
    EXPECT_FALSE(Get<game::DragRotator>(path::RotLeft)->isEnabled);
    EXPECT_FALSE(Get<game::DragRotator>(path::RotRight)->isEnabled);
    EXPECT_NEAR(Get<game::Slider>(path::DoorsBlocker)->progress, 0.5f, 1e-4f);

    // The latch rests at 0.5, the middle of its track, so going to 0.2 carries it out past the
    // lower end of its band.
    DragSlider(path::DoorsBlocker, 0.2f);
    Wait(0.3f);
    EXPECT_TRUE(doors->blockerRemoved);
    EXPECT_TRUE(Get<game::DragRotator>(path::RotLeft)->isEnabled);
    // A report the latch still makes on its way out throws nothing more.
    auto* latch = Get<game::Slider>(path::DoorsBlocker);
    // The report is handed to the view directly, because the latch is already falling and can't be
    // dragged again. The sound and analytics counts must stay at 1, which shows that
    // blockerRemoved or its like stops a second throw.
    doors->ReceiveComponentEvent(latch, Event::Update, {});
    EXPECT_EQ(SoundCount("LVL3_latchpull"), 1u);
    EXPECT_EQ(AnalyticsCount(game::AnalyticsManager::WOODEN_BLOCKER_REMOVED), 1);
    // With the 0.3 s waited above, the check comes about 3.3 s after the drag, just past the
    // moment the latch is removed.
    Wait(3.0f);
    EXPECT_EQ(Find(path::DoorsBlocker), nullptr) << "the latch is gone 3 s after it fell";
}

TEST_F(Level3Views, TheLatchFliesUpFromOneEndAndDownFromTheOther) {
    struct Case {
        float progress;
        bool upward;
    };
    // A latch can be thrown once in a run, so each direction gets a run of its own: 0.9 lies past
    // the upper end and must send it up, 0.1 past the lower end and must send it down.
    for (const Case& c : {Case{0.9f, true}, Case{0.1f, false}}) {
        SCOPED_TRACE(c.progress);
        EndRun();
        PlayLevel3();
        EnterSpot("BackDoorsSpot");
        auto* doors = Get<game::BackDoorsView>(path::BackDoors);
        auto* latch = Get<game::Slider>(path::DoorsBlocker);
        // The latch reports where it has got to, past one end of its band.
        latch->currentProgress = c.progress;
        doors->ReceiveComponentEvent(latch, Event::Update, {});
        h->Frames(3);
        const auto* body = Get<engine::Rigidbody>(path::DoorsBlocker);
        ASSERT_NE(body, nullptr);
        // A kinematic body ignores gravity and impulses, so the latch has to be released to the
        // physics before its speed means anything.
        EXPECT_FALSE(body->isKinematic);
        // One comparison serves both cases: at 0.9 the vertical speed must be above zero, at 0.1
        // it must not be.
        EXPECT_EQ(body->velocity().y > 0.0f, c.upward) << "vertical speed " << body->velocity().y;
    }
}

TEST_F(Level3Views, TheFurnaceDoorOpensByHandOnlyAfterItsPopAndOnlyThenDoTheHintsLeadToTheCoal) {
    auto* furnace = Get<game::FurnaceOpenView>(path::FurnaceOpen);
    auto* door = Get<game::DragRotator>(path::DoorRot);
    auto* heap = Get<game::Touchable>(path::CoalPickup);
    auto* shovel = Get<game::Touchable>(path::ShovelPickup);
    EXPECT_FALSE(door->isEnabled);
    EXPECT_FALSE(heap->hintEnabled);
    EXPECT_FALSE(shovel->hintEnabled);
    furnace->PopDoor();
    // The two waits bracket the moment the door is handed to the player: still refused at 1.2 s,
    // allowed at 1.2 + 0.4 = 1.6 s. Changing the delay in the view means moving both.
    Wait(1.2f);
    EXPECT_FALSE(door->isEnabled) << "1.2 s after the pop";
    EXPECT_NEAR(door->targetAngle, game::FurnaceOpenView::PopShare * door->maxAngle, 1e-3f) << "a crack open";
    Wait(0.4f);
    EXPECT_TRUE(door->isEnabled) << "1.6 s after the pop";
    currentLevel()->OpenView(furnace->id, 0.0f);
    WaitForCamera();
    Wait(0.6f);
    // Half of the full angle is enough. The view then takes the door out of the player's hand and
    // sends it the rest of the way, which is why the target below is maxAngle and not half of it.
    DragRotator(path::DoorRot, 0.5f * door->maxAngle);
    Wait(0.3f);
    EXPECT_TRUE(furnace->doorOpen);
    EXPECT_FALSE(door->isEnabled);
    EXPECT_NEAR(door->targetAngle, door->maxAngle, 1e-3f);
    EXPECT_TRUE(heap->hintEnabled);
    EXPECT_TRUE(shovel->hintEnabled);
    EXPECT_TRUE(Get<game::Touchable>(path::ShovelTarget)->isEnabled);
    EXPECT_EQ(AnalyticsCount(game::AnalyticsManager::FURNACE_DOOR_OPEN), 1);
}

TEST_F(Level3Views, TheFullShovelFliesInFromWhereTheHeapShowedThoughTheHeapIsGone) {
    Give("Shovel03");
    EnterSpot("CoalSpot");
    const engine::GameObject* heap = Find(path::CoalPickup);
    ASSERT_NE(heap, nullptr);
    // Taken before the drop, because the heap no longer exists when the flight's start is compared
    // with it.
    const glm::vec2 where = game::Utils::WorldToCanvasPosition(heap->transform().position());
    ASSERT_TRUE(Drop("Shovel03", path::CoalPickup));
    EXPECT_TRUE(currentLevel()->IsLocked());
    // The extra 0.1 s is enough for the heap to be gone and the flight to have begun, yet short
    // enough that the picture is still within one unit of its starting point.
    Wait(game::CoalView::CollectTime + 0.1f);
    EXPECT_EQ(Find(path::CoalPickup), nullptr);
    const engine::GameObject* flying = FlyingItem();
    ASSERT_NE(flying, nullptr) << "the full shovel is on its way to the bar";
    const glm::vec3 start = flying->transform().position();
    EXPECT_NEAR(start.x, where.x, 1.0f);
    EXPECT_NEAR(start.y, where.y, 1.0f);
    Wait(2.0f);
    EXPECT_TRUE(Has("ShovelFull03"));
    EXPECT_FALSE(Get<game::CoalView>(path::Coal)->isEnabled);
}

TEST_F(Level3Views, ALeverPulledWithoutPowerFailsAndComesBackEveryTime) {
    EnterSpot("LeverSpot");
    auto* lever = Get<game::DragRotator>(path::LeverRot);
    auto* body = Find(path::EngineBody);
    // The second pass proves that a failed pull leaves nothing behind: the lever must be back at
    // its first place, usable, and fail in the same way.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        DragRotator(path::LeverRot, -60.0f);
        Wait(0.3f);
        EXPECT_FALSE(lever->isEnabled);
        // Sounds add up over the run, so the expected count equals the number of pulls so far.
        EXPECT_EQ(SoundCount("LVL3_steamwheelstartfail"), static_cast<size_t>(attempt));
        Wait(3.0f);
        EXPECT_GT(body->transform().localPosition().y, game::WheelsLeverView::RestHeight + 0.3f)
            << "it rises a little";
        // The lever being enabled again marks the end of the failed lift, so its place and the
        // engine's height are checked only after this.
        ASSERT_TRUE(WaitUntil([lever] { return lever->isEnabled; }, 6.0f));
        EXPECT_EQ(lever->snapPosition, 0);
        EXPECT_NEAR(body->transform().localPosition().y, game::WheelsLeverView::RestHeight, 1e-3f);
        // The view has to be open again and the camera at rest before the next pass can drag the
        // lever.
        ASSERT_TRUE(WaitUntil(
            [this] { return OpenViewId() == Get<game::WheelsLeverView>(path::WheelsLever)->id; }, 4.0f));
        WaitForCamera();
    }
    EXPECT_FALSE(AnalyticsSent(game::AnalyticsManager::TRAIN_MECHANISM_LIFTED));
}

TEST_F(Level3Views, TheLeversHintWaitsForTheFireAndThePoweredLiftClosesTheView) {
    auto* lever = Get<game::DragRotator>(path::LeverRot);
    auto* view = Get<game::WheelsLeverView>(path::WheelsLever);
    EXPECT_FALSE(lever->hintEnabled);
    // Stands in for lighting the furnace. The pull below is the same -60 degrees that fails in the
    // test above, so power is what makes the difference.
    view->OnPowerStarted();
    EXPECT_TRUE(lever->hintEnabled);
    EXPECT_TRUE(Get<game::WheelsController>("/Content/Room/Engine")->shouldRotate);
    EnterSpot("LeverSpot");
    DragRotator(path::LeverRot, -60.0f);
    Wait(0.3f);
    EXPECT_FALSE(view->isEnabled);
    EXPECT_TRUE(AnalyticsSent(game::AnalyticsManager::TRAIN_MECHANISM_LIFTED));
    // The lift opens up the next steps at once: these checks run 0.3 s after the pull, while the
    // engine's final height is checked 12 s later.
    EXPECT_TRUE(Get<game::Touchable>(path::SideContainers + "/Container1/HexagramTarget1")->hintEnabled);
    EXPECT_TRUE(Get<game::Touchable>(path::Top + "/UseCogTarget")->isEnabled);
    Wait(12.0f);
    EXPECT_NEAR(Find(path::EngineBody)->transform().localPosition().y, game::WheelsLeverView::LiftedHeight,
                1e-3f);
}

TEST_F(Level3Views, TheFirstContainerOpenedGivesTheToolBackWhicheverItIs) {
    for (const std::vector<int>& order : {std::vector<int>{1, 2}, std::vector<int>{2, 1}}) {
        SCOPED_TRACE(order[0]);
        EndRun();
        PlayLevel3();
        Give("Hexagram03");
        EnterSpot("SideContainersSpot");
        for (size_t n = 0; n < order.size(); ++n) {
            const std::string k = std::to_string(order[n]);
            const std::string c = path::SideContainers + "/Container" + k;
            ASSERT_TRUE(Drop("Hexagram03", c + "/HexagramTarget" + k));
            Wait(0.7f);
            auto* cover = Get<game::Rotator>(c + "/CoverRot" + k);
            TurnRotator(c + "/CoverRot" + k, -320.0f);
            Wait(0.4f);
            // The tool returns after the first container (n is 0) and is used up by the second,
            // whichever number each has.
            EXPECT_EQ(Has("Hexagram03"), n == 0) << "after container " << k;
            Wait(1.0f);
            // The cover is switched off and not destroyed, so its pointer can still be used here.
            EXPECT_FALSE(cover->gameObject().activeSelf());
            EXPECT_TRUE(Get<game::Touchable>(c + "/CogPickup" + k)->isEnabled);
        }
    }
}

TEST_F(Level3Views, BothCogsInEitherOrderLiftTheShieldExactlyOnce) {
    for (bool topFirst : {true, false}) {
        SCOPED_TRACE(topFirst ? "top cog first" : "front cog first");
        EndRun();
        PlayLevel3();
        auto* top = Get<game::MechanismTopView>(path::MechanismTop);
        auto* blocker = Get<game::DoorBlockerView>(path::DoorBlocker);
        // These two calls replace the powered lift, which would otherwise have to be played before
        // the top could be reached.
        currentLevel()->EnableViewAndSpot(top, true);
        top->OnTrainMechanismActivated();
        Give("Cog03");
        Give("Cog03");
        const auto placeTop = [&] {
            EnterSpot("MechanismTopSpot");
            ASSERT_TRUE(Drop("Cog03", path::Top + "/UseCogTarget"));
            Wait(5.0f);
        };
        const auto placeFront = [&] {
            // After the top cog the game opens this view by itself, so the spot is entered only
            // when the front cog comes first.
            if (OpenViewId() != blocker->id) EnterSpot("DoorBlockerSpot");
            ASSERT_TRUE(Drop("Cog03", path::DoorBlocker + "/UseCogTarget"));
            Wait(5.0f);
        };
        if (topFirst) {
            placeTop();
            EXPECT_EQ(OpenViewId(), blocker->id) << "the door blocker opens after the top cog";
            EXPECT_EQ(SoundCount("LVL3_steamwheel_2nd-gear_lp"), 0u) << "the shield waits for the front cog";
            placeFront();
        } else {
            placeFront();
            EXPECT_EQ(SoundCount("LVL3_steamwheel_2nd-gear_lp"), 0u);
            // The front cog leaves its close-up open; the top's spot is in the room, so the test
            // steps back first.
            Back();
            placeTop();
        }
        // The shield turns for 4 s (after 2 s when the top cog came last).
        ASSERT_TRUE(WaitUntil([this] { return !currentLevel()->IsLocked(); }, 8.0f));
        // Exactly one, after the zero checked when a single cog was in place: the second cog
        // starts the shield, and neither order starts it twice.
        EXPECT_EQ(SoundCount("LVL3_steamwheel_2nd-gear_lp"), 1u);
        EXPECT_TRUE(Get<game::MainDoor03View>(path::MainDoor)->blockerLifted);
        EXPECT_FALSE(currentLevel()->IsLocked());
        EXPECT_TRUE(Get<game::WheelsController>("/Content/Room/Engine")->shouldRotateFront);
    }
}

TEST_F(Level3Views, TheDoorUnlockSoundPlaysTwiceWhenTheShieldLiftsBeforeTheBeamBreaks) {
    struct Case {
        bool shieldFirst;
        size_t unlocks;
    };
    // The order changes the number of unlock sounds but not the outcome: either way the exit and
    // the door's spot end up available.
    for (const Case& c : {Case{true, 2u}, Case{false, 1u}}) {
        SCOPED_TRACE(c.shieldFirst ? "shield first" : "beam first");
        EndRun();
        PlayLevel3();
        auto* door = Get<game::MainDoor03View>(path::MainDoor);
        EXPECT_FALSE(Get<game::Interactable>(path::Spot("MainDoorSpot"))->isEnabled);
        if (c.shieldFirst) {
            door->OnBlockerLifted();
            // The lifted shield alone must not reveal the exit; the beam has to be broken as well.
            EXPECT_FALSE(Find(path::Exit)->activeSelf());
            door->OnWoodenBeamBroken();
        } else {
            door->OnWoodenBeamBroken();
            door->OnBlockerLifted();
        }
        EXPECT_EQ(SoundCount("LVL3_doorunlock"), c.unlocks);
        h->Frames(1);
        EXPECT_TRUE(Find(path::Exit)->activeSelf());
        EXPECT_TRUE(Get<game::Interactable>(path::Spot("MainDoorSpot"))->isEnabled);
    }
}

TEST_F(Level3Views, TheExitWaitsForTheOpenedDoorAndComesHalfASecondAfterIt) {
    auto* door = Get<game::MainDoor03View>(path::MainDoor);
    const auto* exitSpot = Get<game::Interactable>(path::Exit + "/ExitSpot");
    door->OnBlockerLifted();
    door->OnWoodenBeamBroken();
    // No spot is tapped here. Once both obstacles are gone, the door's view is expected to open by
    // itself.
    ASSERT_TRUE(WaitUntil([this, door] { return OpenViewId() == door->id; }, 2.0f));
    WaitForCamera();
    EXPECT_FALSE(exitSpot->isEnabled);
    Tap(path::DoorsTap);
    EXPECT_EQ(SoundCount("LVL3_doorsqueak"), 1u);
    EXPECT_FALSE(exitSpot->isEnabled);
    // Just over the half second: the exit is still refused right after the tap and allowed 0.6 s
    // later.
    Wait(0.6f);
    EXPECT_TRUE(exitSpot->isEnabled);
    EXPECT_FALSE(door->isEnabled);
}

TEST_F(Level3Views, TheSignFlipsOnceAndTheScrollBesideItStaysWithinReach) {
    EnterSpot("SignSpot");
    auto* sign = Get<game::SignHintView>(path::Sign);
    Tap(path::Sign + "/SignTap");
    EXPECT_TRUE(sign->signFlipped);
    EXPECT_EQ(AnalyticsCount(game::AnalyticsManager::FURNACE_HINT_SEEN), 1);
    // Either way of retiring the tap area passes, whether it is out of sight or merely disabled.
    EXPECT_FALSE(InSight(path::Sign + "/SignTap") &&
                 Get<game::Touchable>(path::Sign + "/SignTap")->isEnabled);
    // Sent straight to the view, since the sign may no longer take a tap; the hint must still be
    // counted once.
    sign->ReceiveComponentEvent(Get<game::Touchable>(path::Sign + "/SignTap"), Event::Action, {});
    EXPECT_EQ(AnalyticsCount(game::AnalyticsManager::FURNACE_HINT_SEEN), 1);
    EXPECT_TRUE(sign->isEnabled) << "the sign's view stays open for the scroll";
    EXPECT_TRUE(InSight(path::Sign + "/Scroll3"));
}

}  // namespace
}  // namespace level3test
