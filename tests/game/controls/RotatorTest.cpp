// The turnable controls as a player uses them: circling the pointer around a dial, dragging a
// lever sideways, letting go on a snap, tapping without moving; and what content and the
// player hear and feel meanwhile.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Haptics.h"
#include "core/Main.h"
#include "core/Quality.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/Scene.h"
#include "framework/DragRotator.h"
#include "framework/DragRotatorCustom.h"
#include "framework/Rotator.h"
#include "framework/RotatorSoundsController.h"
#include "tests/game/controls/ControlsTestLevel.h"

namespace {

using controls_test::Fixture;
using game::ComponentEventType;
using game::Rotator;
using Direction = game::Rotator::RotatorDirection;

const std::string kDial = "/Views/Rotators/Dial";
const std::string kKnob = "/Views/Rotators/Knob";
const std::string kLever = "/Views/Rotators/Lever";
const std::string kCrank = "/Views/Rotators/Crank";

class RotatorTest : public ::testing::Test {
protected:
    // Both values are globals. High quality is the neutral setting, since low quality doubles the
    // turn of the drag rotators.
    void SetUp() override {
        game::Haptics::enabled = true;
        game::Quality::currentQuality = game::Quality::QualityType::High;
    }
    void TearDown() override { game::Haptics::enabled = false; }
};

// Circles the pointer around a control's screen point, 80 px out, starting to its right.
void Circle(Fixture& f, const std::string& path, float degrees, int frames) {
    // The pointer stays pressed afterwards, so a test can go on moving it or must call Up to
    // release it. Positive degrees run counter-clockwise.
    f.CircleFrom(f.ScreenOf(path), 80.0f, 0.0f, degrees, frames);
}

void Hold(Fixture& f, int frames) {
    for (int i = 0; i < frames; ++i) f.MoveTo(f.pointer);
}

TEST_F(RotatorTest, CirclingThePointerTurnsTheTargetBySenseLockAndLimit) {
    struct Case {
        const char* name;
        float sensitivity;
        bool reverse;
        Direction direction;
        float maxDelta;
        float degrees;  // pointer sweep, counter-clockwise positive
        float target;
    };
    // A sweep of 30 degrees in 10 frames is 3 a frame. Capped at 1 a frame it adds up to 10, while
    // a maxDelta of 0 means no cap.
    const Case cases[] = {
        {"clockwise lowers the target", 1, false, Direction::All, 0, -30, -30},
        {"counter-clockwise raises it", 1, false, Direction::All, 0, 30, 30},
        {"reverse inverts", 1, true, Direction::All, 0, -30, 30},
        {"sensitivity scales", 2, false, Direction::All, 0, 30, 60},
        {"Left drops clockwise steps", 1, false, Direction::Left, 0, -30, 0},
        {"Left keeps counter-clockwise", 1, false, Direction::Left, 0, 30, 30},
        {"Right drops counter-clockwise", 1, false, Direction::Right, 0, 30, 0},
        {"Right keeps clockwise", 1, false, Direction::Right, 0, -30, -30},
        {"maxDelta caps each frame", 1, false, Direction::All, 1, 30, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f("Rotators");
        Rotator* dial = f.Get<Rotator>(kDial);
        dial->sensitivity = c.sensitivity;
        dial->reverse = c.reverse;
        dial->direction = c.direction;
        dial->maxDelta = c.maxDelta;
        Circle(f, kDial, c.degrees, 10);
        EXPECT_NEAR(dial->targetAngle, c.target, 1e-3);
        EXPECT_FLOAT_EQ(dial->value, dial->targetAngle);
        // A target of zero means that the direction lock refused the steps. The reported delta
        // must then be zero too, or listeners would see motion that did not happen.
        if (c.target == 0.0f) {
            EXPECT_EQ(dial->delta, 0.0f);
        }
        EXPECT_TRUE(dial->dragging);
    }
}

TEST_F(RotatorTest, ClampHoldsTheTargetInsideItsLimits) {
    Fixture f("Rotators");
    Rotator* dial = f.Get<Rotator>(kDial);
    dial->minAngle = -45;
    dial->maxAngle = 45;
    // The sweep goes well past the limit, in steps of 3 degrees, and the target stops at -45.
    Circle(f, kDial, -90, 30);
    EXPECT_FLOAT_EQ(dial->targetAngle, -45.0f);
    for (int i = 1; i <= 60; ++i) {
        // Continues from where the circle ended, at -90 degrees, and reaches +90 in 60 steps
        // without lifting the finger. The target has to leave one limit and stop at the other.
        const float r = (-90.0f + 3.0f * static_cast<float>(i)) * engine::Deg2Rad;
        f.MoveTo(f.ScreenOf(kDial) + 80.0f * glm::vec2(std::cos(r), std::sin(r)));
    }
    EXPECT_FLOAT_EQ(dial->targetAngle, 45.0f);
}

TEST_F(RotatorTest, ADragReportsStartUpdatesStopAndFinishInOrder) {
    Fixture f("Rotators");
    Circle(f, kDial, 30, 10);
    f.Up();
    f.h.Wait(1.5f);
    EXPECT_EQ(f.level->Sequence("Dial"), "Start Update* Stop Update* Finish");
    // The hint hook hears the press and the release, never the motion or the rest.
    EXPECT_EQ(f.level->hints, 2);
    Rotator* dial = f.Get<Rotator>(kDial);
    EXPECT_FLOAT_EQ(dial->currentAngle, dial->targetAngle);
    const glm::quat expected = engine::AngleAxis(dial->currentAngle, glm::vec3(0, 0, 1));
    // The dot product of two unit quaternions is 1 when they are the same rotation, so this checks
    // the shown pose and not only the angle fields.
    EXPECT_NEAR(glm::dot(f.h.Find(kDial)->transform().localRotation(), expected), 1.0f, 1e-5);
}

TEST_F(RotatorTest, TheShownAngleClosesATenthOfTheGapPerFrameAtAnyFrameRate) {
    for (const float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
        SCOPED_TRACE(dt);
        Fixture f("Rotators");
        Rotator* dial = f.Get<Rotator>(kDial);
        dial->targetAngle = 90;
        f.h.engine().Frames(1, dt);
        // A tenth of the 90 degree gap is 9, and a tenth of the remaining 81 makes 17.1. The step
        // depends on the frame and not on its duration, so both rates give the same numbers.
        EXPECT_NEAR(dial->currentAngle, 9.0f, 1e-4);
        f.h.engine().Frames(1, dt);
        EXPECT_NEAR(dial->currentAngle, 17.1f, 1e-4);
        int frames = 0;
        while (dial->currentAngle != 90.0f && frames++ < 200) f.h.engine().Frames(1, dt);
        // Reached exactly, although easing alone would only come closer. Finish depends on this
        // equality and follows one frame after the arrival.
        EXPECT_EQ(dial->currentAngle, 90.0f);
        EXPECT_EQ(f.level->Count("Dial", ComponentEventType::Finish), 0);
        f.h.engine().Frames(1, dt);
        EXPECT_EQ(f.level->Count("Dial", ComponentEventType::Finish), 1);
        EXPECT_NEAR(dial->progress, 90.0f / 20000.0f, 1e-7);
    }
}

TEST_F(RotatorTest, TheTurnIsAboutTheParentsAxisOrTheObjectsOwn) {
    const glm::quat authored = engine::AngleAxis(90.0f, glm::vec3(0, 1, 0));
    const glm::quat turn = engine::AngleAxis(30.0f, glm::vec3(0, 0, 1));
    struct Case {
        bool ownSpace;
        glm::quat expected;
    };
    // Multiplying the turn from the left applies it about the parent's axis, from the right about
    // the object's own. The authored quarter turn about y makes the two results differ.
    for (const Case& c : {Case{false, turn * authored}, Case{true, authored * turn}}) {
        SCOPED_TRACE(c.ownSpace);
        Fixture f("Rotators");
        Rotator* dial = f.Get<Rotator>(kDial);
        dial->transform().SetLocalRotation(authored);
        dial->isMoveSpaceLocal = c.ownSpace;
        // Run again after the pose has changed, so that the new rotation becomes the base on which
        // the turn is applied.
        dial->Init();
        dial->targetAngle = 30;
        f.h.Wait(2.0f);
        EXPECT_NEAR(std::fabs(glm::dot(dial->transform().localRotation(), c.expected)), 1.0f, 1e-5);
    }
}

TEST_F(RotatorTest, ATapWobblesWithoutUpdatesRefusesPressesAndEndsWhereItWas) {
    Fixture f("Rotators");
    Rotator* dial = f.Get<Rotator>(kDial);
    // Target and shown angle are set together. Otherwise the dial would still be easing toward 40
    // and the wobble could not be told from that motion.
    dial->targetAngle = dial->currentAngle = 40;
    const glm::vec2 at = f.ScreenOf(kDial) + glm::vec2(80, 0);
    f.Down(at);
    f.Up();
    EXPECT_TRUE(dial->isReacting);
    EXPECT_EQ(f.Plays("dial_react"), 1u);
    EXPECT_EQ(f.Plays("dial_stop"), 0u);  // a tap is no stop
    // A press during the wobble is refused outright.
    f.Down(at);
    f.Up();
    EXPECT_EQ(f.level->Count("Dial", ComponentEventType::Start), 1);
    float lowest = dial->currentAngle;
    while (dial->isReacting) {
        f.h.Frames(1);
        // The target swings to 20 and back while the shown angle follows with a lag, so its lowest
        // value lies somewhere between 20 and 40.
        lowest = std::min(lowest, dial->currentAngle);
    }
    EXPECT_LT(lowest, 40.0f);  // the swing shows, smaller than the -20 of the target
    EXPECT_GT(lowest, 20.0f);
    EXPECT_EQ(f.level->Sequence("Dial"), "Start Stop");  // no Update while it wobbles
    EXPECT_FLOAT_EQ(dial->targetAngle, 40.0f);
    f.h.Wait(1.0f);
    // After the wobble a small gap is left between shown and target angle. Closing it is ordinary
    // motion, so Updates return until Finish.
    EXPECT_EQ(f.level->Sequence("Dial"), "Start Stop Update* Finish");
    EXPECT_TRUE(dial->canReactOnTap);
}

TEST_F(RotatorTest, SnapPicksTheNearestAngleWithoutWrapping) {
    struct Case {
        float target;
        std::vector<float> negatives;
        float snapped;
        int position;
    };
    // Whole turns are set aside first: 370 is 360 + 10, and 10 is nearest to 0, giving 360. For
    // 350 the angle 270 is nearer than 0, since the distance does not wrap. Without negative
    // angles the positive ones are mirrored, so -460 is -360 - 100 and lands on -450.
    const Case cases[] = {
        {370, {}, 360, 0},   {100, {}, 90, 1},   {45, {}, 0, 0},  // tie: the first entry
        {350, {}, 270, 3},   {-100, {}, -90, 1}, {-100, {0, 100}, -100, 1},
        {-460, {}, -450, 1},
    };
    Fixture f("Rotators");
    Rotator* knob = f.Get<Rotator>(kKnob);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // All cases share one fixture, so the journal is emptied each time to see the single Snap
        // of this case.
        f.level->Clear();
        knob->negativeSnapAngles = c.negatives;
        knob->targetAngle = c.target;
        knob->Snap();
        EXPECT_FLOAT_EQ(knob->targetAngle, c.snapped);
        EXPECT_EQ(knob->snapPosition, c.position);
        EXPECT_EQ(f.level->Sequence("Knob"), "Snap");
    }
}

TEST_F(RotatorTest, ReleasingADragSnapsThenStopsAndGlidesOntoTheSnapAngle) {
    Fixture f("Rotators");
    Rotator* knob = f.Get<Rotator>(kKnob);
    Circle(f, kKnob, 100, 25);
    f.Up();
    // The release moves only the target, at once, from 100 to 90. The shown angle glides there
    // over the next frames, which accounts for the Updates after Stop.
    EXPECT_FLOAT_EQ(knob->targetAngle, 90.0f);
    EXPECT_EQ(knob->snapPosition, 1);
    f.h.Wait(1.5f);
    EXPECT_EQ(f.level->Sequence("Knob"), "Start Update* Snap Stop Update* Finish");
    EXPECT_FLOAT_EQ(knob->currentAngle, 90.0f);
    EXPECT_EQ(f.Plays("knob_snap"), 1u);
    EXPECT_EQ(f.Plays("knob_stop"), 1u);
}

TEST_F(RotatorTest, SnapWithAnEmptyListLeavesTheTargetAndSaysSoOnce) {
    Fixture f("Rotators");
    Rotator* knob = f.Get<Rotator>(kKnob);
    knob->snapAngles.clear();
    knob->targetAngle = 123;
    knob->Snap();
    knob->Snap();
    // Switching off is the third attempt to snap with an empty list. The warning must still appear
    // only once, so a control used often does not flood the log.
    knob->Enable(false);  // snaps too
    EXPECT_FLOAT_EQ(knob->targetAngle, 123.0f);
    EXPECT_EQ(f.level->Count("Knob", ComponentEventType::Snap), 0);
    int warnings = 0;
    for (const auto& line : engine::Log::Lines())
        warnings += line.text.find("snap without snap angles") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST_F(RotatorTest, HapticSectorsFollowTheRangeAndTheSwitches) {
    struct Case {
        const char* name;
        bool clamp;
        int sections;
        bool hapticsOn;
        int pulses;  // after the shown angle has turned 160 degrees
    };
    // The shown angle passes 50, 100 and 150 on its way to 160, hence 3 pulses. Sectors of 90 give
    // 1, and sectors of 25 give 6, the last at 150.
    const Case cases[] = {
        {"default range: 50 degree sectors", true, 4, true, 3},
        {"unclamped: 90 degree sectors", false, 4, true, 1},
        {"eight sections: 25 degrees", true, 8, true, 6},
        {"no sections", true, 0, true, 0},
        {"player switched haptics off", true, 4, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f("Rotators");
        Rotator* dial = f.Get<Rotator>(kDial);
        dial->clamp = c.clamp;
        dial->hapticsSections = c.sections;
        game::Haptics::enabled = c.hapticsOn;
        Circle(f, kDial, 160, 40);
        Hold(f, 120);  // the shown angle catches up while the finger rests
        // Pulses follow the shown angle, which lags behind the finger. The count is complete only
        // once that angle has arrived.
        EXPECT_NEAR(dial->currentAngle, 160.0f, 0.1f);
        EXPECT_EQ(f.MediumPulses(), c.pulses);
        f.Up();
    }
}

TEST_F(RotatorTest, SectorsCountDownAgainWhenTurnedBack) {
    Fixture f("Rotators");
    Rotator* dial = f.Get<Rotator>(kDial);
    Circle(f, kDial, 120, 30);
    Hold(f, 120);
    // With 50 degree sectors, 120 lies in the third one, which has index 2.
    EXPECT_EQ(dial->CurrentSection(), 2);
    const int up = f.MediumPulses();
    for (int i = 1; i <= 25; ++i) {  // back to 20 degrees
        const float r = (120.0f - 4.0f * static_cast<float>(i)) * engine::Deg2Rad;
        f.MoveTo(f.ScreenOf(kDial) + 80.0f * glm::vec2(std::cos(r), std::sin(r)));
    }
    Hold(f, 120);
    EXPECT_EQ(dial->CurrentSection(), 0);
    // Going from 120 back to 20 passes 100 and 50, and each crossing pulses just as it does on the
    // way up.
    EXPECT_EQ(f.MediumPulses(), up + 2);
}

TEST_F(RotatorTest, DisablingMidDragFinishesTheMotionAndSnapsWithoutEvents) {
    Fixture f("Rotators");
    Rotator* knob = f.Get<Rotator>(kKnob);
    Circle(f, kKnob, 100, 25);
    // The first argument switches the control off and the second keeps its updates running.
    // Without those the knob would stay wherever the shown angle was at that moment.
    knob->Enable(false, true);
    EXPECT_FALSE(knob->dragging);
    EXPECT_FLOAT_EQ(knob->targetAngle, 90.0f);
    EXPECT_EQ(f.Plays("knob_snap"), 1u);  // its sound still plays
    f.Up();
    f.h.Wait(1.5f);
    // Neither Snap nor Stop is reported, as the player did not let go. Finish still comes because
    // the motion runs to its end.
    EXPECT_EQ(f.level->Sequence("Knob"), "Start Update* Finish");
    EXPECT_FLOAT_EQ(knob->currentAngle, 90.0f);
}

TEST_F(RotatorTest, TheSoundsCompanionClicksPerSectorAndOnStopAndReaction) {
    struct Case {
        const char* name;
        float limitInterval;
        size_t sectorSounds;
    };
    // Turning 200 degrees passes 90 and 180, which makes two clicks. The whole turn takes 170
    // frames, under three seconds, so an interval of 10 lets only the first one through.
    const Case cases[] = {{"a click per quarter turn", 0, 2},
                          {"an interval holds the next click back", 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f("Rotators");
        f.Get<game::RotatorSoundsController>(kDial)->limitInterval = c.limitInterval;
        Circle(f, kDial, 200, 50);
        Hold(f, 120);
        EXPECT_EQ(f.Plays("dial_sector"), c.sectorSounds);
        f.Up();
        EXPECT_EQ(f.Plays("dial_stop"), 1u);
        // The release drops the part of a sector turned since the last click, so the next drag
        // starts counting from zero.
        EXPECT_FLOAT_EQ(f.Get<game::RotatorSoundsController>(kDial)->accumulatedAngle, 0.0f);
        EXPECT_EQ(f.Plays("dial_snap"), 0u);
    }
}

TEST_F(RotatorTest, DragRotatorsTurnByAStraightDrag) {
    struct Case {
        const char* name;
        float xToY;
        bool reverse;
        Direction direction;
        glm::vec2 drag;
        float target;
        bool moved;
    };
    // The share xToY mixes both axes: half of 10 plus half of -10 is 0, half of 10 plus half of 10
    // is 10, and at 1 only the vertical 20 counts.
    const Case cases[] = {
        {"a pixel right is a degree", 0, false, Direction::All, {10, 0}, 10, true},
        {"reverse", 0, true, Direction::All, {-10, 0}, 10, true},
        {"half and half cancels", 0.5f, false, Direction::All, {10, -10}, 0, false},
        {"half and half adds", 0.5f, false, Direction::All, {10, 10}, 10, true},
        {"vertical only", 1, false, Direction::All, {30, 20}, 20, true},
        {"Left keeps the target from rising, yet moved", 0, false, Direction::Left, {30, 0}, 0, true},
        {"Left lets it fall", 0, false, Direction::Left, {-30, 0}, -30, true},
        {"Right keeps it from falling", 0, false, Direction::Right, {-30, 0}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f("Rotators");
        auto* lever = f.Get<game::DragRotator>(kLever);
        lever->xToY = c.xToY;
        lever->reverse = c.reverse;
        lever->direction = c.direction;
        f.DragFrom(f.ScreenOf(kLever), c.drag, 5);
        EXPECT_NEAR(lever->targetAngle, c.target, 1e-4);
        // The motion is judged before the direction lock. A lever pushed against its lock keeps
        // its target yet counts as moved, while a drag whose halves cancel does not.
        EXPECT_EQ(lever->moved, c.moved);
        f.Up();
        EXPECT_EQ(lever->isReacting, !c.moved);  // a release that never moved is a tap
    }
}

TEST_F(RotatorTest, ADragOfExactlyTheThresholdEachFrameIsATap) {
    Fixture f("Rotators");
    auto* lever = f.Get<game::DragRotator>(kLever);
    f.DragFrom(f.ScreenOf(kLever), {10, 0}, 10);  // one pixel, one degree, per frame
    // The threshold decides only between drag and tap and filters nothing: all ten steps reach the
    // target, although moved stays false because a step must exceed one degree.
    EXPECT_FLOAT_EQ(lever->targetAngle, 10.0f);
    EXPECT_FALSE(lever->moved);
    f.Up();
    EXPECT_TRUE(lever->isReacting);
    EXPECT_EQ(f.Plays("lever_react"), 1u);
    EXPECT_EQ(f.Plays("lever_stop"), 0u);
    f.h.Wait(1.5f);
    // The reaction swings out from the dragged angle and returns to it, so the 10 degrees are
    // kept.
    EXPECT_FLOAT_EQ(lever->targetAngle, 10.0f);
}

TEST_F(RotatorTest, DragRotatorsScaleByTheReferenceWidthAndTwiceAtLowQuality) {
    struct Case {
        const char* name;
        bool withMain;
        game::Quality::QualityType quality;
        float resolutionMultiplier;
        float target;  // after a 10 px drag
    };
    // The 10 px are multiplied by the resolution factor, then by 2 at low quality. Without a Main
    // instance neither factor applies, so even low quality gives 10.
    const Case cases[] = {
        {"started game, high quality", true, game::Quality::QualityType::High, 1.0f, 10},
        {"started game, low quality", true, game::Quality::QualityType::Low, 1.0f, 20},
        {"a wider screen", true, game::Quality::QualityType::High, 0.5f, 5},
        {"no start-up object: no scaling", false, game::Quality::QualityType::Low, 1.0f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f("Rotators");
        game::Quality::currentQuality = c.quality;
        if (c.withMain) {
            // A start-up object that never starts: only its presence and its tuning count here.
            engine::GameObject* holder = f.h.world().scenes.activeScene()->CreateObject("Main");
            // Deactivated before the component is added, so that Main's start-up code does not run
            // when it is attached.
            holder->SetActive(false);
            game::Main* main = holder->AddComponent<game::Main>();
            main->settings.resolutionMultiplier = c.resolutionMultiplier;
            game::Main::instance = main;
        }
        auto* lever = f.Get<game::DragRotator>(kLever);
        f.DragFrom(f.ScreenOf(kLever), {10, 0}, 5);
        EXPECT_NEAR(lever->targetAngle, c.target, 1e-4);
        f.Up();
        // The object belongs to this fixture's scene and goes away with it at the end of the case.
        // The global pointer has to be cleared before that, or the next case would find a dead
        // object.
        game::Main::instance = nullptr;
    }
    game::Quality::currentQuality = game::Quality::QualityType::High;
}

TEST_F(RotatorTest, ADragRotatorStillTurnsWhenItsUpdatesAreOff) {
    Fixture f("Rotators");
    auto* lever = f.Get<game::DragRotator>(kLever);
    lever->Enable(true, false);
    // The drag rotator does its work while handling the drag, so even the shown angle advances
    // without updates. The dial needs its update to read the pointer, hence its zero below.
    f.DragFrom(f.ScreenOf(kLever), {30, 0}, 5);
    EXPECT_FLOAT_EQ(lever->targetAngle, 30.0f);
    EXPECT_GT(lever->currentAngle, 0.0f);
    // The circling rotator does not.
    Rotator* dial = f.Get<Rotator>(kDial);
    dial->Enable(true, false);
    // Lets go of the lever first, as the same pointer is about to press the dial.
    f.Up();
    Circle(f, kDial, 30, 10);
    EXPECT_FLOAT_EQ(dial->targetAngle, 0.0f);
    f.Up();
}

TEST_F(RotatorTest, TheCustomDragRotatorReportsStopBeforeItSnaps) {
    struct Case {
        const char* path;
        const char* order;
        int positionAtStop;  // snapPosition a listener reads on Stop
    };
    // The path picks the component type: the crank reports Stop first, so a listener still reads
    // the old position 0 there, while the lever has already snapped to 1.
    const Case cases[] = {{"/Views/Rotators/Crank", "Start Update* Stop Snap Update*", 0},
                          {"/Views/Rotators/Lever", "Start Update* Snap Stop Update*", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Fixture f("Rotators");
        auto* rotator = f.Get<game::DragRotator>(c.path);
        rotator->snap = true;
        rotator->snapAngles = {0, 90};
        // Starts at -1, which is no valid position, so a Stop that never arrived cannot be
        // mistaken for position 0.
        int atStop = -1;
        bool draggingAtStop = false;
        f.level->onEvent = [&](game::BaseComponent* component, ComponentEventType type) {
            if (component != rotator || type != ComponentEventType::Stop) return;
            atStop = rotator->snapPosition;
            draggingAtStop = rotator->dragging;
        };
        // A drag of 100 px makes 100 degrees, and the nearer of 0 and 90 is the second entry,
        // index 1.
        f.DragFrom(f.ScreenOf(c.path), {100, 0}, 10);
        f.Up();
        EXPECT_EQ(f.level->Sequence(rotator->gameObject().name()), c.order);
        EXPECT_EQ(atStop, c.positionAtStop);
        // The crank reports Stop while it still counts as dragging; the lever has cleared the flag
        // by then. Listeners that read dragging on Stop depend on this.
        EXPECT_EQ(draggingAtStop, std::string(c.path) == kCrank);
        EXPECT_EQ(rotator->snapPosition, 1);
        EXPECT_FLOAT_EQ(rotator->targetAngle, 90.0f);
    }
}

TEST_F(RotatorTest, AReleaseAfterARefusedPressDoesNothing) {
    for (const std::string& path : {kDial, kLever, kCrank}) {
        SCOPED_TRACE(path);
        Fixture f("Rotators");
        f.level->pointerOverUi = true;
        f.Down(f.ScreenOf(path));
        // Only the press happens over the interface. The motion and the release that follow are
        // unobstructed, so the control itself must remember that it was not grabbed.
        f.level->pointerOverUi = false;
        f.MoveTo(f.ScreenOf(path) + glm::vec2(60, 60));
        f.Up();
        f.h.Wait(0.5f);
        EXPECT_TRUE(f.level->journal.empty());
        // The journal alone would miss a stop or reaction sound played without an event, so the
        // audio record has to be empty as well.
        EXPECT_TRUE(f.h.engine().audio.Recorder().Events().empty());
    }
}

TEST_F(RotatorTest, BrokenAuthoringIsReportedAtLoadAndStaysFinite) {
    Fixture f("Rotators");
    EXPECT_TRUE(engine::Log::Contains("easing must be at least 1"));
    EXPECT_TRUE(engine::Log::Contains("minAngle and maxAngle are both"));
    EXPECT_TRUE(engine::Log::Contains("snap is set but snapAngles is empty"));
    // The report names the scene and the full path, so the object can be found from the log alone.
    EXPECT_TRUE(engine::Log::Contains("Rotators /Views/Rotators/Broken"));
    Rotator* broken = f.Get<Rotator>("/Views/Rotators/Broken");
    broken->Init();
    // With an easing that counts as 1, the first frame already closes the whole gap to 50.
    broken->targetAngle = 50;
    f.h.Frames(2);
    EXPECT_FLOAT_EQ(broken->currentAngle, 50.0f);  // an easing below 1 counts as 1
    EXPECT_EQ(broken->progress, 0.0f);             // no range: no progress, not infinity
    EXPECT_EQ(broken->currentProgress, 0.0f);
    broken->Enable(false);  // snaps with no angles: nothing happens
    EXPECT_FLOAT_EQ(broken->targetAngle, 50.0f);
}

}  // namespace
