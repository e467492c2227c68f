// The top rotor's report, the clock face opened as a short cut-scene while its lever rises, the
// clock's own cut-scene and its timeline, the mirror it mends, and the sky and fog it colours,
// which stay in this room.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "core/Game.h"
#include "core/Main.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "framework/DragRotator.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level15/ClockActivationCutScene.h"
#include "levels/level15/ClockFaceView.h"
#include "levels/level15/MirrorView.h"
#include "tests/levels/level15/Level15TestSupport.h"

namespace level15test {
namespace {

// Each test starts when view 7, the clock face, is found open, so the waits in the test bodies
// count from there. The hammer is skipped rather than played, as only the crank it offers is
// needed. A fatal failure in SetUp keeps the test body from running.
class Level15ClockTest : public Level15Test {
protected:
    void SetUp() override {
        Level15Test::SetUp();
        PlayLevel(15);
        TakeSmallGear();
        TakeBigGearAndBlueGem();
        PlaceGearsAndRaiseTable();
        ASSERT_TRUE(currentLevel()->SkipPuzzle()) << "the hammer could not be skipped";
        TakeCrank();
        CrankPropeller();
        ASSERT_TRUE(WaitUntil([this] { return OpenViewId() == 7; }, 6.0f)) << "the clock face never opened";
    }
    game::ClockFaceView* face() const { return Get<game::ClockFaceView>(path::ClockFace); }
    game::MirrorView* mirror() const { return Get<game::MirrorView>(path::Mirror); }
    // Pulls the lever; the clock's plan starts with the pull.
    void PullLever() {
        // The assertion below leaves only this helper when it fails; the calling test carries on
        // with the failure recorded.
        DragRotator(path::ClockLever, 65.0f);
        ASSERT_TRUE(face()->handlePulled) << "the lever did not give";
    }
};

TEST_F(Level15ClockTest, TheClockFaceOpensAsACutSceneWithTwiceTheArriveTimeForThreeSeconds) {
    EXPECT_TRUE(face()->isCutScene);
    EXPECT_FLOAT_EQ(face()->arriveSensitivty, 2.0f);
    // The two waits put the checks at 2.9 s and 3.1 s, one on each side of the 3 s mark.
    Wait(2.9f);
    EXPECT_FLOAT_EQ(face()->arriveSensitivty, 2.0f);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(face()->arriveSensitivty, 1.0f);
    // The lever is up: the face is a plain view again, and its cut-scene end reopens it as one.
    EXPECT_FALSE(face()->isCutScene);
    // Brings the total to 3.7 s, past the end of the face's cut-scene at 3.5 s, so view 7 has to
    // be open and the level unlocked by now.
    Wait(0.6f);
    EXPECT_EQ(OpenViewId(), 7);
    EXPECT_FALSE(currentLevel()->IsLocked());
}

TEST_F(Level15ClockTest, TheLeverCannotBePulledBeforeItHasRisen) {
    const auto* lever = Get<game::DragRotator>(path::ClockLever);
    ASSERT_NE(lever, nullptr);
    for (float at : {1.0f, 2.9f}) {
        // Turns the moments into waits from one to the next: 1.0 - 0 = 1.0 s first, then 2.9 - 1.0
        // = 1.9 s.
        Wait(at - (at == 1.0f ? 0.0f : 1.0f));
        EXPECT_FALSE(lever->isEnabled) << "at " << at << " s";
    }
    Wait(0.2f);
    EXPECT_TRUE(lever->isEnabled);
    EXPECT_FALSE(face()->handlePulled);
    EXPECT_EQ(SoundCount("LVL15_leverswitchreversetime"), 0u);
}

TEST_F(Level15ClockTest, APullJustBeforeTheFacesCutSceneEndsLeavesTheClocksCutSceneWhole) {
    // The lever is up at 3 s and the face's short cut-scene would end at 3.5 s.
    Wait(3.05f);
    PullLever();
    game::Level* level = currentLevel();
    // Carries the test to at least 3.65 s, beyond the moment the face's cut-scene would have
    // ended. An end that still fired would unlock the level while the clock's cut-scene runs.
    Wait(0.6f);
    EXPECT_TRUE(level->IsLocked()) << "the face's cut-scene end unlocked the level under the clock's";
    EXPECT_TRUE(level->isInCutScene);
    ASSERT_TRUE(WaitUntil([this] { return OpenViewId() == 8; }, 3.0f));
    // View 8 has to last at least this long. View 9 then has to open within a further 3 s, and
    // only after that must the level be unlocked.
    Wait(22.5f);
    EXPECT_EQ(OpenViewId(), 8) << "the clock's cut-scene was cut short";
    ASSERT_TRUE(WaitUntil([this] { return OpenViewId() == 9; }, 3.0f));
    EXPECT_FALSE(level->IsLocked());
}

TEST_F(Level15ClockTest, TheClockPlanMendsTheMirrorAtTenSecondsHintsTheTableAtFifteenAndFreesTheBallAt23) {
    // Lets the face's own cut-scene end at 3.5 s first, so that the pull starts from a plain view
    // and the two do not overlap.
    Wait(3.7f);
    const auto* table = Get<game::DragRotator>(path::MirrorTable);
    const auto* ball = Get<game::Touchable>(path::BallPickup);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(ball, nullptr);
    PullLever();
    struct Step {
        float at;  // seconds since the pull
        bool assembled, tableHint, ballFree;
    };
    // The steps come in pairs around a change: the mirror between 9.9 and 10.1 s, the table's hint
    // between 14.9 and 15.1 s, the ball between 23.1 and 23.3 s. The flags that should not change
    // yet are checked at every step too.
    const Step plan[] = {{9.9f, false, false, false}, {10.1f, true, false, false},
                         {14.9f, true, false, false}, {15.1f, true, true, false},
                         {23.1f, true, true, false},  {23.3f, true, true, true}};
    float now = 0.0f;
    for (const Step& step : plan) {
        // The plan's times are absolute, so only the difference is waited: 9.9 s, then 0.2 s, then
        // 4.8 s and so on.
        Wait(step.at - now);
        now = step.at;
        EXPECT_EQ(mirror()->mirrorAssembled, step.assembled) << "at " << step.at << " s";
        EXPECT_EQ(table->hintEnabled, step.tableHint) << "at " << step.at << " s";
        EXPECT_EQ(ball->isEnabled, step.ballFree) << "at " << step.at << " s";
    }
}

TEST_F(Level15ClockTest, TheMirrorCountsItsHintOnlyOnceMendedAndStrictlyInsideItsWindow) {
    game::MirrorView* m = mirror();
    auto* table = Get<game::DragRotator>(path::MirrorTable);
    ASSERT_NE(table, nullptr);
    // Broken: the window does not count and the picture stays put.
    table->currentAngle = 55.0f;
    // Calls the handler by hand after setting the angle, so the result does not depend on a drag
    // landing exactly on 55 degrees.
    m->OnRotUpdate();
    EXPECT_FALSE(m->hintSeen);
    EXPECT_FLOAT_EQ(m->PictureOffset().x, 1.0f);
    m->mirrorAssembled = true;
    // The window is open at both ends: 45 and 65 degrees do not count even with the mirror mended,
    // while 55, its middle, does.
    for (float edge : {45.0f, 65.0f}) {
        table->currentAngle = edge;
        m->OnRotUpdate();
        EXPECT_FALSE(m->hintSeen) << edge;
    }
    table->currentAngle = 55.0f;
    // Current and target angle are set alike, so the table has no turn left to make during the
    // wait and the picture is measured at 55 degrees.
    table->targetAngle = 55.0f;
    Wait(0.1f);
    EXPECT_NEAR(m->PictureOffset().x, 1.15833f, 1e-4f);
    m->OnRotUpdate();
    EXPECT_TRUE(m->hintSeen);
    EXPECT_FALSE(table->hintEnabled);
    EXPECT_TRUE(AnalyticsSent("Level3_MirrorHintSeen"));
}

TEST_F(Level15ClockTest, TheClocksSkyAndFogStayInTheRoomAndTheMenuShowsItsOwn) {
    Wait(3.7f);
    PullLever();
    Wait(8.0f);
    const auto* clock = Get<game::ClockActivationCutScene>(path::ClockCutScene);
    ASSERT_NE(clock, nullptr);
    // Kept as a copy, since it is compared again in the menu, after the level that holds the clock
    // has gone.
    const glm::vec4 active = clock->skyboxActiveColor;
    engine::RenderSettings* room = engine::RenderSettings::Active();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->skybox.GetColor(engine::RenderSettings::TintProperty), active);
    EXPECT_EQ(room->fog.color, active);
    ASSERT_NE(game::Main::instance, nullptr);
    game::Main::instance->GotoMenu(game::Main::MAIN_MENU);
    ASSERT_TRUE(WaitUntil([this] { return currentLevel() == nullptr; }, 10.0f)) << "the menu never came";
    Wait(1.0f);
    const engine::RenderSettings* menu = engine::RenderSettings::Active();
    // If the menu has no active settings, its tint counts as white, so the comparison below still
    // has a value to work on.
    const glm::vec4 tint =
        menu ? menu->skybox.GetColor(engine::RenderSettings::TintProperty, glm::vec4(1.0f)) : glm::vec4(1.0f);
    EXPECT_NE(tint, active);
    EXPECT_NE(engine::RenderSettings::ActiveFog().color, active);
}

// The same road, with the level switched to AR play just before the propeller opens.
class Level15ClockARTest : public Level15Test {};

TEST_F(Level15ClockARTest, InARTheRotorsReportOpensTheARCutSceneInsteadAndTheLeverStillComesOut) {
    PlayLevel(15);
    TakeSmallGear();
    TakeBigGearAndBlueGem();
    PlaceGearsAndRaiseTable();
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    TakeCrank();
    // The crank is fitted and turned step by step here, which leaves room to change the game mode
    // after the turn and before the rotor's report.
    EnterView(path::Spot("TopRotorSpot"));
    ASSERT_TRUE(Drop("CrankHandle15", path::CrankTarget));
    Wait(0.9f);
    TurnRotator(path::CrankRotator, -270.0f);
    currentLevel()->gameMode = game::Game::GameMode::AR;
    auto* clockFace = Get<game::ClockFaceView>(path::ClockFace);
    ASSERT_NE(clockFace, nullptr);
    // The rotor reports 2.5 s after the propeller opens.
    ASSERT_TRUE(WaitUntil([clockFace] { return clockFace->arriveSensitivty == 2.0f; }, 4.0f));
    // The doubled arrive time shows that the report has reached the face, yet in AR the face is
    // not made a cut-scene and view 7 stays shut.
    EXPECT_FALSE(clockFace->isCutScene);
    EXPECT_NE(OpenViewId(), 7);
    Wait(2.6f);
    EXPECT_EQ(OpenViewId(), 13);
    // With the 2.6 s above this makes 3.6 s since the report, past the 3 s the lever takes to
    // rise.
    Wait(1.0f);
    EXPECT_TRUE(Get<game::DragRotator>(path::ClockLever)->isEnabled);
}

}  // namespace
}  // namespace level15test
