// Free-form drags: a pad that streams the finger's motion to its view, a puck easing inside a
// box, a token dragged around a tray, and a bead running along rails that meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Haptics.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/DragArea.h"
#include "framework/DragObject.h"
#include "framework/DragSlider.h"
#include "framework/Draggable.h"
#include "framework/Line.h"
#include "tests/game/controls/ControlsTestLevel.h"

namespace {

using controls_test::Fixture;
using game::ComponentEventType;

const std::string kPad = "/Views/Drags/Pad";
const std::string kPuck = "/Views/Drags/Box/Puck";
const std::string kToken = "/Views/Drags/Tray/Token";
const std::string kBead = "/Views/Drags/Bead";
// Rail coordinates are world positions minus this offset. The rail point (-1.5, 0, 0) is therefore
// the world point (-1.5, -2.5, 0), and any rail point handed to the camera or to SetAtPosition
// needs kRails added first.
const glm::vec3 kRails{0.0f, -2.5f, 0.0f};  // where the rail markers' parent sits

// The haptics switch is a global that outlives each test, so the fixture turns it on before a test
// and off after it. A test may change the switch itself without leaking the change.
class DragTest : public ::testing::Test {
protected:
    void SetUp() override { game::Haptics::enabled = true; }
    void TearDown() override { game::Haptics::enabled = false; }
};

// Goes through the main camera, so it can be called only once a Fixture has loaded a scene. The
// depth is dropped because pointer positions are two-dimensional.
glm::vec2 ScreenOfWorld(const glm::vec3& world) {
    const glm::vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Walks the journal in order, so the result keeps the order in which events were reported. Each
// matching value is read as a vector, so use it only for events that carry one.
std::vector<glm::vec3> Vectors(const Fixture& f, const std::string& component, ComponentEventType type) {
    std::vector<glm::vec3> out;
    for (const auto& e : f.level->journal)
        if (e.component == component && e.type == type) out.push_back(e.value.As<glm::vec3>());
    return out;
}

// Moving the pointer to where it already is runs one frame with the finger down and a zero delta.
// At 60 frames a second, 60 calls make one second, which gives eased motion time to catch up.
void Hold(Fixture& f, int frames) {
    for (int i = 0; i < frames; ++i) f.MoveTo(f.pointer);
}

// ---- drag area ------------------------------------------------------------------------------

TEST_F(DragTest, ADragAreaStreamsEachFramesDeltaTimesItsSensitivity) {
    for (const float sensitivity : {1.0f, 2.0f}) {
        SCOPED_TRACE(sensitivity);
        Fixture f("Drags");
        f.Get<game::DragArea>(kPad)->sensitivity = sensitivity;
        // Three steps over (30, -15) give (10, -5) a frame. With the frame of the press that makes
        // four Updates, and at sensitivity 2 each moving one reports (20, -10).
        f.DragFrom(f.ScreenOf(kPad), {30, -15}, 3);
        f.Up();
        // Passing false lists every event separately. Without it, a run of repeated Updates is
        // folded into "Update*", which would hide how many frames were reported.
        EXPECT_EQ(f.level->Sequence("Pad", false), "Start Update Update Update Update Stop");
        EXPECT_EQ(Vectors(f, "Pad", ComponentEventType::Start), std::vector<glm::vec3>{glm::vec3(0.0f)});
        const auto updates = Vectors(f, "Pad", ComponentEventType::Update);
        EXPECT_EQ(updates.front(), glm::vec3(0.0f));  // the press frame has not moved yet
        for (size_t i = 1; i < updates.size(); ++i) EXPECT_EQ(updates[i], glm::vec3(10, -5, 0) * sensitivity);
        // Stop repeats the last frame's delta and not the sum of the drag, so a listener can carry
        // the motion on from it.
        EXPECT_EQ(Vectors(f, "Pad", ComponentEventType::Stop).back(), glm::vec3(10, -5, 0) * sensitivity);
        // A tap reaction lasts one second in all, so this wait is long enough for a wrongly
        // started one to show up.
        f.h.Wait(1.5f);
        EXPECT_EQ(f.level->Count("Pad", ComponentEventType::Tap), 0);  // it moved: no reaction
    }
}

TEST_F(DragTest, ATapOnADragAreaRisesToItsSizeThenFallsFromZeroToMinusIt) {
    Fixture f("Drags");
    f.Down(f.ScreenOf(kPad));
    f.Up();
    f.h.Wait(1.2f);
    // "Start Update Stop " is exactly 18 characters. What follows is the reaction's long run of
    // Tap events, whose number may vary by a frame or two, so only the beginning is compared.
    EXPECT_EQ(f.level->Sequence("Pad", false).substr(0, 18), "Start Update Stop ");
    const auto taps = Vectors(f, "Pad", ComponentEventType::Tap);
    // This check is fatal, unlike the ones around it, because the lines below index into the list
    // and read its last element.
    ASSERT_GE(taps.size(), 50u);
    EXPECT_NEAR(taps.size(), 60u, 2u);  // two halves of 0.5 s
    size_t peak = 0;
    for (size_t i = 0; i < taps.size(); ++i) {
        EXPECT_EQ(taps[i].y, 0.0f);
        // The strict comparison keeps the first of several equal maxima. The entry after the peak
        // is then the first one of the second half, which runs from 0 down to -2.
        if (taps[i].x > taps[peak].x) peak = i;
    }
    EXPECT_FLOAT_EQ(taps[peak].x, 2.0f);
    EXPECT_NEAR(taps[peak + 1].x, 0.0f, 0.1f);  // the second half starts again from zero
    EXPECT_FLOAT_EQ(taps.back().x, -2.0f);
    // An id of -1 means that no reaction is running, so the component must clear it when the tween
    // ends by itself.
    EXPECT_EQ(f.Get<game::DragArea>(kPad)->reactTweenId, -1);
}

TEST_F(DragTest, WithoutTapReactionsEveryHeldFrameCountsAndPulsesOncePerSecond) {
    struct Case {
        const char* name;
        bool playerHaptics;
        bool componentHaptics;
        // Pulses come once per full second held, so 2.5 seconds give 2. Either switch being off is
        // enough to bring that to 0.
        int pulses;
    };
    const Case cases[] = {{"both switches on", true, true, 2},
                          {"the player switched haptics off", false, true, 0},
                          {"the component has none", true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Haptics::enabled = c.playerHaptics;
        Fixture f("Drags");
        auto* pad = f.Get<game::DragArea>(kPad);
        // With tap reactions off there is no tap to tell apart from a drag, so holding still
        // already sets moved, whatever the haptics switches say. The release then starts no
        // reaction.
        pad->tapReact = false;
        pad->haptics = c.componentHaptics;
        f.Down(f.ScreenOf(kPad));
        Hold(f, 150);  // 2.5 s with the finger still
        EXPECT_TRUE(pad->moved);
        EXPECT_EQ(f.MediumPulses(), c.pulses);
        f.Up();
        f.h.Wait(1.2f);
        EXPECT_EQ(f.level->Count("Pad", ComponentEventType::Tap), 0);
    }
}

TEST_F(DragTest, DeltasBelowTheThresholdLeaveAPressATap) {
    Fixture f("Drags");
    // It is the scaled delta that has to pass the threshold, not the pixels. The finger travels 50
    // px here, yet each frame reports only 0.005 and moved stays false.
    f.Get<game::DragArea>(kPad)->sensitivity = 0.001f;
    f.DragFrom(f.ScreenOf(kPad), {50, 0}, 10);  // 0.005 a frame
    f.Up();
    EXPECT_FALSE(f.Get<game::DragArea>(kPad)->moved);
    f.h.Wait(0.2f);
    EXPECT_GT(f.level->Count("Pad", ComponentEventType::Tap), 0);
}

TEST_F(DragTest, TheInterfaceBlocksPressesAndReleasesOverIt) {
    Fixture f("Drags");
    auto* pad = f.Get<game::DragArea>(kPad);
    f.level->pointerOverUi = true;
    f.Down(f.ScreenOf(kPad));
    EXPECT_FALSE(pad->isDragging);
    // The flag is lowered before the release, so the silence that follows can come only from the
    // refused press and not from the interface blocking the release as well.
    f.level->pointerOverUi = false;
    f.Up();  // after a refused press, a release outside does nothing either
    f.h.Wait(1.2f);
    EXPECT_EQ(f.level->Sequence("Pad"), "");
    // A release over the interface ends the drag but reports nothing and plays no reaction.
    f.Down(f.ScreenOf(kPad));
    // This time the press was accepted and the interface covers only the release. The drag must
    // still end, or the pad would go on following a finger that has left.
    f.level->pointerOverUi = true;
    f.Up();
    EXPECT_FALSE(pad->isDragging);
    f.h.Wait(1.2f);
    EXPECT_EQ(f.level->Sequence("Pad"), "Start Update*");
}

TEST_F(DragTest, ANewPressStopsATapReactionAtOnce) {
    Fixture f("Drags");
    auto* pad = f.Get<game::DragArea>(kPad);
    f.Down(f.ScreenOf(kPad));
    f.Up();
    // After 0.2 s the reaction is still in its first half, so the next press meets a running
    // tween.
    f.h.Wait(0.2f);
    f.Down(f.ScreenOf(kPad));
    EXPECT_EQ(pad->reactTweenId, -1);
    // Counted after the second press. The old reaction had 0.8 s left, so the 60 held frames would
    // reveal any Tap it still sent.
    const int taps = f.level->Count("Pad", ComponentEventType::Tap);
    Hold(f, 60);
    EXPECT_EQ(f.level->Count("Pad", ComponentEventType::Tap), taps);
    f.Up();
}

// ---- drag slider ----------------------------------------------------------------------------

TEST_F(DragTest, ADragSliderEasesASixthOfTheWayIntoItsBoxAndRestsWithFinish) {
    struct Case {
        const char* name;
        glm::vec3 startPos, endPos;
    };
    // Both cases describe the same box. The second has its x limits the wrong way round, so the
    // component has to sort the corners axis by axis before it clamps.
    const Case cases[] = {{"box as authored", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
                          {"corners swapped on an axis", {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f("Drags");
        auto* puck = f.Get<game::DragSlider>(kPuck);
        puck->startPos = c.startPos;
        puck->endPos = c.endPos;
        f.h.Frames(1);
        EXPECT_EQ(f.level->Count("Puck", ComponentEventType::Finish), 1);  // resting from the start
        // The resting puck has just reported Finish. Emptying the journal lets the later counts
        // start from zero.
        f.level->Clear();
        puck->SetTargetPosition({3, -2, 0});
        EXPECT_EQ(puck->targetPosition, glm::vec3(0.5f, -0.5f, 0));  // stopped at the box's faces
        f.h.Frames(1);
        // One step closes a sixth of the gap: from 0 toward 0.5 that is 0.0833. The next step
        // takes a sixth of what is left, so each frame leaves five sixths of the distance.
        EXPECT_NEAR(puck->currentPosition.x, 0.5f / 6.0f, 1e-6);
        EXPECT_EQ(puck->transform().localPosition(), puck->currentPosition);
        int frames = 1;
        // The exact comparison is deliberate: easing alone only approaches the target, so the
        // component must place the puck on it at the end. The limit of 100 frames keeps a failure
        // from looping forever.
        while (puck->currentPosition != puck->targetPosition && frames < 100) {
            const glm::vec3 before = puck->currentPosition;
            f.h.Frames(1);
            ++frames;
            // The frame that lands on the target closes the whole remaining gap, so the
            // five-sixths ratio does not apply to it.
            if (puck->currentPosition != puck->targetPosition) {
                EXPECT_NEAR(glm::length(puck->targetPosition - puck->currentPosition),
                            glm::length(puck->targetPosition - before) * 5.0f / 6.0f, 1e-5);
            }
        }
        // Arriving is not yet resting: the landing frame reports no Finish. From the next frame
        // on, each resting frame reports one, hence 3 for 3 frames.
        EXPECT_EQ(f.level->Count("Puck", ComponentEventType::Finish), 0);
        f.h.Frames(3);
        EXPECT_EQ(f.level->Count("Puck", ComponentEventType::Finish), 3);
    }
}

TEST_F(DragTest, ADragSliderEasingBelowOneIsReportedAndCountsAsOne) {
    Fixture f("Drags");
    EXPECT_TRUE(
        engine::Log::Contains("DragSlider on scene Drags /Views/Drags/Box/Stuck: easing must be at least 1"));
    auto* stuck = f.Get<game::DragSlider>("/Views/Drags/Box/Stuck");
    // An easing of 1 closes the whole gap in one frame, so the position equals the target exactly
    // after a single step.
    stuck->SetTargetPosition({0.3f, 0.2f, 0});
    f.h.Frames(1);
    EXPECT_EQ(stuck->currentPosition, glm::vec3(0.3f, 0.2f, 0));
    EXPECT_EQ(stuck->transform().localPosition(), stuck->currentPosition);
}

// ---- free drag ------------------------------------------------------------------------------

TEST_F(DragTest, ADraggableStaysInItsBoxAndReportsEveryFrame) {
    struct Case {
        const char* name;
        glm::vec3 min, max;
    };
    for (const Case& c : {Case{"as authored", {-1, -0.5f, 0}, {1, 0.5f, 0}},
                          Case{"corners swapped", {1, 0.5f, 0}, {-1, -0.5f, 0}}}) {
        SCOPED_TRACE(c.name);
        Fixture f("Drags");
        auto* token = f.Get<game::Draggable>(kToken);
        token->restrictionsMin = c.min;
        token->restrictionsMax = c.max;
        f.h.Frames(10);
        EXPECT_EQ(f.level->Count("Token", ComponentEventType::Update), 10);  // idle, yet every frame
        f.level->Clear();
        // The pointer aims outside the box on both axes. Limits and target are in the tray's
        // space, where the world height 0.3 lies below the floor at -0.5, so the target stops at
        // (1, -0.5).
        f.DragFrom(f.ScreenOf(kToken), ScreenOfWorld({3, 0.3f, 0}) - f.ScreenOf(kToken), 10);
        // The target is clamped at once, but the token eases toward it. The held second lets it
        // arrive, which is why its position has a tolerance and the target has none.
        Hold(f, 60);
        EXPECT_NEAR(token->transform().localPosition().x, 1.0f, 1e-3);
        EXPECT_NEAR(token->transform().localPosition().y, -0.5f, 1e-3);
        EXPECT_EQ(token->targetPosition, glm::vec3(1.0f, -0.5f, 0.0f));
        f.Up();
        EXPECT_EQ(f.level->Sequence("Token"), "Start Update* Stop Update*");
        EXPECT_EQ(f.Plays("token_stop"), 1u);
    }
}

TEST_F(DragTest, DisablingADraggableEndsItsDragWithoutStop) {
    Fixture f("Drags");
    auto* token = f.Get<game::Draggable>(kToken);
    f.DragFrom(f.ScreenOf(kToken), {100, 0}, 5);
    token->Enable(false);
    // Read after the switch-off, so the comparison covers only the pointer motion that follows. A
    // disabled token must ignore it although the finger is still down.
    const glm::vec3 target = token->targetPosition;
    f.MoveTo(f.pointer + glm::vec2(-200, 0));
    EXPECT_EQ(token->targetPosition, target);
    f.Up();
    EXPECT_EQ(f.level->Count("Token", ComponentEventType::Stop), 0);
    EXPECT_EQ(f.Plays("token_stop"), 0u);
}

// ---- rails ----------------------------------------------------------------------------------

struct Bead {
    // The helper borrows the fixture and points into its scene, so it must not outlive the Fixture
    // it was built from.
    Fixture& f;
    game::DragObject* bead;
    explicit Bead(Fixture& f) : f(f), bead(f.Get<game::DragObject>(kBead)) {}
    glm::vec3 At() const { return bead->transform().position() - kRails; }  // in rail coordinates
    void PutAt(const glm::vec3& railPoint) {
        // SetAtPosition takes world coordinates. The extra frame lets the component update at the
        // new place before the test presses on it.
        bead->SetAtPosition(kRails + railPoint);
        f.h.Frames(1);
    }
    // Presses on the bead and moves the pointer by a rail-space offset in `frames` steps.
    void DragBy(const glm::vec3& offset, int frames) {
        // Both ends of the drag are projected from the bead's present position, so the offset
        // stays in world units whatever the camera's scale.
        const glm::vec2 from = ScreenOfWorld(bead->transform().position());
        f.DragFrom(from, ScreenOfWorld(bead->transform().position() + offset) - from, frames);
    }
    void Settle() { Hold(f, 60); }
};

TEST_F(DragTest, TheBeadFollowsItsRailAndStopsAtAnOpenEnd) {
    Fixture f("Drags");
    Bead b(f);
    // The bead starts at the rail's open end, (-1.5, 0). The pointer ends at (-0.5, 0.4), and the
    // nearest point of the rail below it is (-0.5, 0).
    b.DragBy({1.0f, 0.4f, 0}, 20);  // a little off the rail: pulled back onto it
    b.Settle();
    EXPECT_NEAR(b.At().x, -0.5f, 1e-3);
    EXPECT_NEAR(b.At().y, 0.0f, 1e-4);
    f.MoveTo(ScreenOfWorld(kRails + glm::vec3(-3.0f, 0, 0)));  // far past the start
    b.Settle();
    EXPECT_NEAR(glm::length(b.At() - glm::vec3(-1.5f, 0, 0)), 0.0f, 1e-3);
    f.Up();
}

TEST_F(DragTest, AtAJunctionTheBeadCrossesOntoTheOtherRail) {
    Fixture f("Drags");
    Bead b(f);
    b.DragBy({1.5f, 0, 0}, 40);
    b.Settle();
    EXPECT_NEAR(glm::length(b.At()), 0.0f, 1e-3);
    // The meeting point belongs to both rails, so both are active there and the bead may leave
    // along either. Once it has climbed the second, the first must be switched off again.
    EXPECT_TRUE(b.bead->lines[0].active);
    EXPECT_TRUE(b.bead->lines[1].active);
    // The pointer climbs in steps of 0.025 and 0.05 beside the second rail. The bead must take
    // over the height and drop the sideways part.
    for (int i = 1; i <= 40; ++i) f.MoveTo(ScreenOfWorld(kRails + glm::vec3(0.05f, 1.0f * i / 40.0f, 0)));
    b.Settle();
    EXPECT_NEAR(b.At().x, 0.0f, 1e-4);
    EXPECT_NEAR(b.At().y, 1.0f, 1e-3);
    EXPECT_EQ(b.bead->closestLineIndex(), 1);
    EXPECT_FALSE(b.bead->lines[0].active);
    f.Up();
}

TEST_F(DragTest, ReleasedTheBeadSnapsToTheNearestRailEnd) {
    struct Case {
        const char* name;
        glm::vec3 at;
        // The value encodes the rail and its end: rail index times 100, plus 0 for the start or 1
        // for the end. The end of the second rail is thus 101.
        int snapPoint;
        glm::vec3 end;
    };
    const Case cases[] = {
        {"halfway: the end wins", {-0.75f, 0, 0}, 1, {0, 0, 0}},
        {"near the start", {-1.4f, 0, 0}, 0, {-1.5f, 0, 0}},
        {"at the junction: the later rail's start wins", {0, 0, 0}, 100, {0, 0, 0}},
        {"near the second rail's end", {0, 1.3f, 0}, 101, {0, 1.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f("Drags");
        Bead b(f);
        b.PutAt(c.at);
        f.level->Clear();
        // Pressed and released without motion. Nudging on a tap is not switched on here, so the
        // release snaps instead of playing a reaction.
        f.Down(ScreenOfWorld(kRails + c.at));
        f.Up();
        EXPECT_EQ(b.bead->snapPoint, c.snapPoint);
        f.h.Wait(1.0f);
        EXPECT_NEAR(glm::length(b.At() - c.end), 0.0f, 1e-3);
        EXPECT_EQ(f.level->Sequence("Bead"), "Start Snap Stop Finish");
        for (const auto& e : f.level->journal) {
            if (e.type == ComponentEventType::Snap) {
                // The event carries the same number as the snapPoint field, so a listener need not
                // look at the bead.
                EXPECT_EQ(e.value.As<int>(), c.snapPoint);
            }
        }
    }
}

TEST_F(DragTest, ATapNudgesTheBeadAlongItsRailAndBack) {
    struct Case {
        glm::vec3 at;
        // In both cases this lies 0.1 further toward the rail's end, from -1.3 to -1.2 and from
        // -0.4 to -0.3.
        float towardX;  // the nudge's turning point
    };
    for (const Case& c : {Case{{-1.3f, 0, 0}, -1.2f}, Case{{-0.4f, 0, 0}, -0.3f}}) {
        SCOPED_TRACE(c.at.x);
        Fixture f("Drags");
        Bead b(f);
        b.bead->reactOnTap = true;
        b.PutAt(c.at);
        f.level->Clear();
        f.Down(ScreenOfWorld(kRails + c.at));
        f.Up();
        EXPECT_TRUE(b.bead->reacting);
        float furthest = c.at.x;
        for (int i = 0; i < 15; ++i) {
            f.h.Frames(1);
            // Compares distances but stores the position itself, so the direction of the nudge can
            // still be checked after the loop. The 15 frames, a quarter of a second, also cover
            // the whole reaction.
            if (std::fabs(b.At().x - c.at.x) > std::fabs(furthest - c.at.x)) furthest = b.At().x;
        }
        EXPECT_FALSE(b.bead->reacting);
        // The product is positive only when both offsets have the same sign, that is, when the
        // bead moved toward the turning point.
        EXPECT_GT((furthest - c.at.x) * (c.towardX - c.at.x), 0.0f);  // out toward the turning point
        EXPECT_LT(std::fabs(furthest - c.at.x), std::fabs(c.towardX - c.at.x) + 1e-4f);
        f.h.Wait(0.5f);
        EXPECT_NEAR(glm::length(b.At() - c.at), 0.0f, 1e-4);
        // There is no Snap: with reactOnTap a tap brings the bead back to where it was and not to
        // a rail end.
        EXPECT_EQ(f.level->Sequence("Bead"), "Start Stop Finish");
    }
}

TEST_F(DragTest, APressDuringANudgeIsRefusedAndItsReleaseDoesNothing) {
    Fixture f("Drags");
    Bead b(f);
    b.bead->reactOnTap = true;
    b.PutAt({-1.3f, 0, 0});
    f.Down(ScreenOfWorld(kRails + glm::vec3(-1.3f, 0, 0)));
    f.Up();
    // The first tap's events are dropped while the nudge is still running. The journal is checked
    // again right after the second release, before the nudge has had time to report its Finish.
    f.level->Clear();
    f.Down(ScreenOfWorld(b.bead->transform().position()));
    f.Up();
    EXPECT_EQ(f.level->Sequence("Bead"), "");
}

TEST_F(DragTest, OffEveryRailTheBeadFollowsThePointerFreely) {
    Fixture f("Drags");
    Bead b(f);
    b.PutAt({1.0f, 1.0f, 0});
    b.DragBy({-0.3f, 0.4f, 0}, 10);
    b.Settle();
    EXPECT_NEAR(glm::length(b.At() - glm::vec3(0.7f, 1.4f, 0)), 0.0f, 1e-3);
    // An index of -1 means that no rail holds the bead, so the full offset applies: (1, 1) plus
    // (-0.3, 0.4) gives (0.7, 1.4).
    EXPECT_EQ(b.bead->closestLineIndex(), -1);
    f.Up();
}

TEST_F(DragTest, ARailWhoseMarkersMeetIsOnePoint) {
    Fixture f("Drags");
    Bead b(f);
    const game::Line& point = b.bead->lines[2];
    const glm::vec3 p = kRails + glm::vec3(1.5f, -1, 0);
    // Projecting onto a rail of zero length would divide by zero. The three queries lie on the
    // point, beside it and far away, and each must return the point itself.
    for (const glm::vec3& from : {p, p + glm::vec3(0.1f, 0, 0), p + glm::vec3(-3, 2, 1)}) {
        const glm::vec3 q = point.GetPoint(from);
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
        EXPECT_EQ(q, p);
    }
    // A bead beside it is pulled onto the point and snaps there.
    b.PutAt({1.6f, -1.0f, 0});
    f.Down(ScreenOfWorld(b.bead->transform().position()));
    f.Up();
    // Start and end are equally near, and as at the halfway point of a rail the end wins: 2 times
    // 100 plus 1.
    EXPECT_EQ(b.bead->snapPoint, 201);
    f.h.Wait(1.0f);
    EXPECT_NEAR(glm::length(b.At() - glm::vec3(1.5f, -1, 0)), 0.0f, 1e-3);
}

}  // namespace
