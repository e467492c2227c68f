// The foundry line as a timed machine, on a scene of the line alone: every frame advances the
// clock by exactly 1/60 s, so the arm's cycle, the rides, the strokes and the stamps come at
// known moments of game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boot/GameBoot.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "levels/level01/ConveyorController.h"
#include "levels/level01/OreStone.h"
#include "tests/harness/Harness.h"

namespace {

using engine::GameObject;
using game::ConveyorController;
using game::OreStone;

// TimeUntil looks once a frame, so measured times are known only to the frame; the tolerances
// below are written as multiples of this.
constexpr float Frame = 1.0f / 60.0f;
constexpr const char* LinePath = "/Content/Room/Line/ConveyorController";
// A stone counts as riding while its parent is the object at this path.
constexpr const char* RidePath = "/Content/Room/Line/ConveyerStones";

class ConveyorLineTest : public ::testing::Test {
protected:
    // One test also calls this by hand to start afresh, so it has to build everything the tests
    // use, `line` included.
    void SetUp() override {
        game::ResetGameState();
        game::RegisterGameComponents();
        harness::HarnessOptions options;
        options.assetRoot = HALVIK_TEST_DIR "/fixtures/level1";
        h = std::make_unique<harness::Harness>(options);
        ASSERT_TRUE(h->LoadScene("Line"));
        // This frame is already on the clock when a test begins, which is why a check on Now()
        // itself adds one Frame.
        h->Frames(1);
        line = h->Get<ConveyorController>(LinePath);
        ASSERT_NE(line, nullptr);
    }
    void TearDown() override {
        // The scene goes before the game state is reset. `line` points into that scene and must
        // not be used again until SetUp has fetched it anew.
        h.reset();
        game::ResetGameState();
    }

    float Now() const { return engine::Time::Current().time; }
    // Runs frames until `done` holds; the game time it took, or a negative number.
    float TimeUntil(const std::function<bool()>& done, float limit) {
        // A frame runs before the first check, so success gives a time above zero even if `done`
        // held from the start. Tests can thus read above zero as "it happened" and below zero as
        // "it did not within the limit".
        const float start = Now();
        while (Now() - start < limit) {
            h->Frames(1);
            if (done()) return Now() - start;
        }
        return -1.0f;
    }
    // Stones riding the belt now.
    int Riding() const {
        int n = 0;
        // The list can hold references to objects that are gone and stones still on the arm;
        // neither has the belt as its parent, so neither is counted.
        for (const auto& s : line->allStones)
            if (const GameObject* stone = s.Get();
                stone && stone->parent() && stone->parent()->Path() == RidePath)
                ++n;
        return n;
    }
    // Gives null for an index past the end or an empty reference. The pointer is good only as long
    // as the stone lives, so tests that outlast the stone hold a Ref instead.
    OreStone* Stone(size_t i) const {
        return i < line->allStones.size() && line->allStones[i] ? line->allStones[i]->GetComponent<OreStone>()
                                                                : nullptr;
    }
    // The arm's turn about the vertical, -180 to 180 degrees.
    float TurretYaw() const {
        const float y = h->Find("/Content/Room/Line/RobotArm/Turret")->transform().localEulerAngles().y;
        // Euler angles may come back as 285 for a turn of -75; the remainder by 360 brings 285 to
        // -75, so the tests can compare signed angles.
        return std::remainder(y, 360.0f);
    }
    float RamY() const {
        // The height is local to the press slide, and a stroke shows as a value below RestY.
        return h->Find("/Content/Room/Line/Press/PressSlide/PressArm")->transform().localPosition().y;
    }

    std::unique_ptr<harness::Harness> h;
    ConveyorController* line = nullptr;
};

TEST_F(ConveyorLineTest,
       WithTheBeltRunningTheFirstStoneRidesAfterFiveAndAQuarterSecondsThenOneEverySixPointFour) {
    line->StartConveyor();
    line->OnArmActivated();
    const float first = TimeUntil([this] { return Riding() == 1; }, 10.0f);
    EXPECT_NEAR(first, 5.25f, 2 * Frame);
    // Each measurement starts where the one before ended, so this is the gap between two stones:
    // they start riding at about 5.25, 11.65 and 18.05 s. The exact count also needs the earlier
    // stones to be still on the belt.
    const float second = TimeUntil([this] { return Riding() == 2; }, 10.0f);
    EXPECT_NEAR(second, 6.4f, 2 * Frame);
    const float third = TimeUntil([this] { return Riding() == 3; }, 10.0f);
    EXPECT_NEAR(third, 6.4f, 2 * Frame);
    EXPECT_FALSE(line->armIsPaused);
}

TEST_F(ConveyorLineTest, TheArmWaitsAtTheStillBeltAndTheBeltStartsItsStoneAtOnce) {
    // The belt is left off on purpose, so the arm has to stop over it with its first stone.
    line->OnArmActivated();
    ASSERT_GT(TimeUntil([this] { return line->armIsPaused; }, 10.0f), 0.0f);
    // The arm pauses at the moment the first stone would ride on a running belt, 5.25 s, plus the
    // frame run in SetUp.
    EXPECT_NEAR(Now(), 5.25f + Frame, 0.1f);
    h->Wait(4.0f);
    // Still waiting: the stone lies on the still belt and no other is fetched.
    EXPECT_TRUE(line->armIsPaused);
    EXPECT_EQ(line->allStones.size(), 1u);
    EXPECT_EQ(Riding(), 0);
    EXPECT_NEAR(TurretYaw(), 0.0f, 0.5f) << "the arm stays at the belt";
    line->StartConveyor();
    // Checked with no frame in between: StartConveyor itself must release the arm. The stone's
    // move to the belt is looked for a frame later.
    EXPECT_FALSE(line->armIsPaused);
    EXPECT_EQ(line->armTargetPos, 0);
    h->Frames(1);
    EXPECT_EQ(Riding(), 1);
    EXPECT_TRUE(line->stonePending);
    // Stops 0.05 s short of the full move time, so the arm is seen at the end of its turn and
    // before whatever it does next; the 2 degrees allow for the part still to go.
    h->Wait(ConveyorController::ArmMoveTime - 0.05f);
    EXPECT_NEAR(TurretYaw(), -75.0f, 2.0f) << "and heads back to the centre";
}

TEST_F(ConveyorLineTest, ThePressSwitchedOnBeforeAnyStoneMakesOneDemonstrationStrokeThatStampsNothing) {
    line->StartPress();
    EXPECT_TRUE(line->pressIsOn);
    EXPECT_TRUE(line->isDemoHit);
    // A drop of a thousandth is enough to catch the start of the stroke, so the time measured is
    // the delay and not the stroke itself.
    const float down = TimeUntil([this] { return RamY() < ConveyorController::RestY - 0.001f; }, 4.0f);
    EXPECT_NEAR(down, ConveyorController::DemoDelay, 4 * Frame);
    h->Wait(0.4f);
    EXPECT_FALSE(line->isDemoHit);
    h->Wait(2.0f);
    EXPECT_NEAR(RamY(), ConveyorController::RestY, 0.01f);
    // Switched on later, once a stone has ridden, there is no demonstration.
    line->pressIsOn = false;
    // Stands for a stone having ridden, without the wait for one; the switch is turned off by hand
    // above so that StartPress starts from an idle press.
    line->stonePending = true;
    line->StartPress();
    EXPECT_FALSE(line->isDemoHit);
    // A negative result is the one wanted: the ram did not come down by 0.1 within 3 s.
    EXPECT_LT(TimeUntil([this] { return RamY() < ConveyorController::RestY - 0.1f; }, 3.0f), 0.0f);
}

TEST_F(ConveyorLineTest, AStrokeStampsAHotStoneAndBreaksAColdOne) {
    struct Case {
        bool burners;
        bool stamped;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.burners ? "burners on" : "burners off");
        // Gives each case a new scene and a clock of its own. The calls stay paired with those of
        // the test framework, which has run SetUp before the body and runs TearDown after it.
        TearDown();
        SetUp();
        line->StartConveyor();
        line->burnerIsOn = c.burners;
        line->stonePending = true;  // no demonstration stroke
        line->StartPress();
        line->OnArmActivated();
        ASSERT_GT(TimeUntil([this] { return Riding() == 1; }, 10.0f), 0.0f);
        // A Ref turns false once its object is destroyed, which the checks at the end rely on; a
        // plain pointer could not tell.
        engine::Ref<GameObject> stone(line->allStones.front().Get());
        OreStone* ore = stone->GetComponent<OreStone>();
        // Checked as the ride begins, since that is when the burners decide whether the stone is
        // melted.
        EXPECT_EQ(ore->isMelted, c.burners);
        // The press comes down 8.35 s into the ride and acts at 8.6 s.
        h->Wait(8.5f);
        EXPECT_FALSE(ore->canCollect);
        h->Wait(0.2f);
        // The clock now stands at 8.7 s of the ride. With the check at 8.5 s this brackets the
        // stroke at 8.6 s.
        if (c.stamped) {
            EXPECT_TRUE(ore->canCollect);
            EXPECT_EQ(ore->currentShape, "11");
            EXPECT_TRUE(stone->FindChild("11")->activeSelf());
            EXPECT_FALSE(stone->FindChild("Piece1")->activeSelf());
            EXPECT_TRUE(ore->hintEnabled);
            // It rides on to the end of the belt, falls and goes 3 s later.
            h->Wait(5.5f);
            // At 14.2 s of the ride the stone still exists; by 17.2 s it must be gone.
            EXPECT_TRUE(stone);
            h->Wait(3.0f);
            EXPECT_FALSE(stone);
        } else {
            EXPECT_FALSE(ore->canCollect);
            EXPECT_FALSE(ore->hintEnabled);
            // A broken stone leaves the line's list at the stroke, while its object stays for the
            // pieces to be seen until the check below.
            EXPECT_EQ(std::count_if(line->allStones.begin(), line->allStones.end(),
                                    [&](const engine::Ref<GameObject>& s) { return s.Get() == stone.Get(); }),
                      0);
            // This reaches 10.8 s of the ride, just past the 10.6 s at which the pieces go.
            h->Wait(2.1f);
            EXPECT_FALSE(stone) << "a broken stone is gone 2 s after the stroke";
        }
    }
}

TEST_F(ConveyorLineTest, BurnersLitWhileAStoneRidesStampItUnmelted) {
    line->StartConveyor();
    line->stonePending = true;
    line->StartPress();
    line->OnArmActivated();
    ASSERT_GT(TimeUntil([this] { return Riding() == 1; }, 10.0f), 0.0f);
    OreStone* ore = Stone(0);
    // The burners come on 3 s into the ride and the last check is at 8.8 s, after the stroke at
    // 8.6 s. Melting is settled at the start of the ride, but stamping goes by the burners at the
    // stroke, so the two flags differ here.
    h->Wait(3.0f);
    line->burnerIsOn = true;
    h->Wait(5.8f);
    EXPECT_FALSE(ore->isMelted);
    EXPECT_TRUE(ore->canCollect);
}

TEST_F(ConveyorLineTest, AStampWithoutItsShapeLeavesTheStoneRawAndUncollectable) {
    line->OnArmActivated();
    // The stone is in the list as soon as the arm has it, well before it rides. StampShape is then
    // called directly, so neither belt nor press plays a part.
    ASSERT_GT(TimeUntil([this] { return !line->allStones.empty(); }, 3.0f), 0.0f);
    h->Frames(2);
    OreStone* ore = Stone(0);
    ore->StampShape("21");
    EXPECT_FALSE(ore->canCollect);
    EXPECT_TRUE(ore->currentShape.empty());
    EXPECT_TRUE(ore->gameObject().FindChild("Piece1")->activeSelf());
}

TEST_F(ConveyorLineTest, ThrowingAndRemovingWithNoStoneOnTheBeltDoNothing) {
    ASSERT_TRUE(line->allStones.empty());
    line->ThrowStone();
    line->RemoveStone();
    // Lets anything the two calls may have put off come to light before the list is looked at
    // again.
    h->Frames(2);
    EXPECT_TRUE(line->allStones.empty());
}

TEST_F(ConveyorLineTest, OnceTheCastIsPlacedTheArmStopsThePressStaysUpAndStonesRideToTheEnd) {
    line->StartConveyor();
    line->burnerIsOn = true;
    line->stonePending = true;
    line->StartPress();
    line->OnArmActivated();
    ASSERT_GT(TimeUntil([this] { return Riding() == 1; }, 10.0f), 0.0f);
    engine::Ref<GameObject> stone(line->allStones.front().Get());
    // Called while a stone is on the belt: that one must finish its ride, while the arm brings no
    // more.
    line->StopConveyorOnCastPlaced();
    const size_t made = line->allStones.size();
    // Goes past 8.6 s of the ride, when a working press would have struck; canCollect still being
    // false shows that no stroke took place.
    h->Wait(9.0f);
    EXPECT_NEAR(RamY(), ConveyorController::RestY, 0.01f) << "no more strokes";
    EXPECT_FALSE(stone->GetComponent<OreStone>()->canCollect);
    h->Wait(8.0f);
    EXPECT_FALSE(stone) << "it rode to the end and fell";
    // The list may shrink as stones go, but must not grow, since growth would mean the arm had
    // fetched another.
    EXPECT_LE(line->allStones.size(), made);
    EXPECT_TRUE(line->conveyorIsOn);
}

}  // namespace
