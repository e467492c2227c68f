// The sliding controls as a player uses them: pushing a handle along its (tilted) track past
// either end, letting go near a snap, tapping it in place; and the custom slider of a
// combination lock, held to part of its track and knowing its correct place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Haptics.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "framework/Slider.h"
#include "framework/SliderCustom.h"
#include "tests/game/controls/ControlsTestLevel.h"

namespace {

using controls_test::Fixture;
using game::ComponentEventType;
using game::Slider;
using game::SliderBase;
using game::SliderCustom;

// Tests reach components by full path, but the journal knows them by the last part alone, so
// Sequence and Count take "Handle" or "Bar".
const std::string kHandle = "/Views/Sliders/Track/Handle";
const std::string kBar = "/Views/Sliders/Combo/Bar";

class SliderTest : public ::testing::Test {
protected:
    // The haptics switch is static and outlives a test, so it is switched on before each one and
    // off again afterwards, even where a test changes it on the way.
    void SetUp() override { game::Haptics::enabled = true; }
    void TearDown() override { game::Haptics::enabled = false; }
};

// Where a point of a slider's segment (as progress) lies on the screen.
glm::vec2 ScreenAtProgress(const SliderBase& s, float p) {
    // p is not clamped: 1.3 gives a point beyond the end by 0.3 of the segment, which is how the
    // tests pull past an end.
    const glm::vec3 local = s.startPosition + (s.endPosition - s.startPosition) * p;
    // Both end positions are in the parent's space. The parent's transform carries the tilt of the
    // track, so leaving it out would aim the pointer off the line.
    const engine::Transform* parent = s.transform().parent();
    const glm::vec3 world = parent ? parent->TransformPoint(local) : local;
    const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Presses on the slider's object and drags the pointer to where progress p lies on its segment.
void DragTo(Fixture& f, const std::string& path, float p, int frames = 20) {
    const SliderBase* s = f.Get<SliderBase>(path);
    // The drag starts at the handle's present place on screen and its offset is measured from
    // there, so the handle should be at rest first. The pointer stays down afterwards; the caller
    // ends the drag with Up.
    const glm::vec2 from = f.ScreenOf(path);
    f.DragFrom(from, ScreenAtProgress(*s, p) - from, frames);
}

void Hold(Fixture& f, int frames) {
    // Sending the unchanged pointer position keeps the press held without new movement, while the
    // handle catches up with its target.
    for (int i = 0; i < frames; ++i) f.MoveTo(f.pointer);
}

// Puts a slider at a progress at once and lets it settle, forgetting what that reported.
void PlaceAt(Fixture& f, SliderBase* s, float p) {
    s->progress = p;
    // True places the handle at once, while false starts a glide that reports updates. The journal
    // and the recorded sounds are cleared last, so that a test counts just what it causes itself.
    s->SetPositionFromProgress(true);
    f.h.Frames(2);
    f.level->Clear();
    f.h.engine().audio.Recorder().Clear();
}

TEST_F(SliderTest, DraggingPastEitherEndHoldsTheTargetThere) {
    struct Case {
        float to;
        float progress;
        bool atEnd;
    };
    // Every case starts from 0.5. A drag to 1.3 must stop at exactly 1 and one to -0.3 at exactly
    // 0, while 0.4 shows that a target inside the track is left alone.
    for (const Case& c : {Case{1.3f, 1.0f, true}, Case{-0.3f, 0.0f, false}, Case{0.4f, 0.4f, false}}) {
        SCOPED_TRACE(c.to);
        Fixture f("Sliders");
        auto* s = f.Get<Slider>(kHandle);
        PlaceAt(f, s, 0.5f);
        DragTo(f, kHandle, c.to);
        if (c.progress == 0.4f) {
            // A place inside the track comes back from a screen position and carries rounding
            // error, so it gets a tolerance. The clamped ends can be compared exactly.
            EXPECT_NEAR(s->progress, c.progress, 1e-3);
        } else {
            EXPECT_EQ(s->progress, c.progress);
            EXPECT_EQ(s->targetPosition, c.atEnd ? s->endPosition : s->startPosition);
        }
        // The value runs from 0 to 100 over the track, so progress 0.4 reads as 40.
        EXPECT_NEAR(s->value, 100.0f * s->progress, 1e-3);
        Hold(f, 90);
        // progress is the target and currentProgress is where the handle has got to; the second
        // trails the first and meets it only after some frames.
        EXPECT_NEAR(s->currentProgress, s->progress, 1e-3);
    }
}

TEST_F(SliderTest, OnlyAMoveOfMoreThanAHundredthCountsAsMoved) {
    struct Case {
        float to;
        bool moved;
    };
    // From 0.5, a drag to 0.508 covers 0.008 and stays below the threshold of 0.01; one to 0.52
    // covers 0.02 and passes it.
    for (const Case& c : {Case{0.508f, false}, Case{0.52f, true}}) {
        SCOPED_TRACE(c.to);
        Fixture f("Sliders");
        auto* s = f.Get<Slider>(kHandle);
        PlaceAt(f, s, 0.5f);
        DragTo(f, kHandle, c.to, 4);
        EXPECT_EQ(s->moved, c.moved);
        f.Up();
        EXPECT_EQ(s->reacting, !c.moved);  // a release that never moved is a tap
        EXPECT_EQ(f.Plays("handle_stop"), c.moved ? 1u : 0u);
    }
}

TEST_F(SliderTest, SplitSnapSpacesThePositionsEvenlyAndTiesGoToTheFirst) {
    Fixture f("Sliders");
    auto* s = f.Get<Slider>(kHandle);
    EXPECT_EQ(s->snapPositions, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    struct Case {
        float progress;
        int position;
    };
    // With snaps at 0, 0.5 and 1, progress 0.25 is equally far from the first two and goes to
    // index 0. At 0.26 the distances are 0.26 and 0.24, so index 1 wins. Progress 0.0 already sits
    // on a snap and still reports one.
    for (const Case& c : {Case{0.25f, 0}, Case{0.26f, 1}, Case{0.74f, 1}, Case{0.9f, 2}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.progress);
        f.level->Clear();
        s->progress = c.progress;
        s->DoSnap();
        EXPECT_EQ(s->snapPosition, c.position);
        EXPECT_EQ(s->progress, s->snapPositions[static_cast<size_t>(c.position)]);
        EXPECT_EQ(s->targetPosition, s->startPosition + (s->endPosition - s->startPosition) * s->progress);
        EXPECT_EQ(f.level->Sequence("Handle"), "Snap");
    }
}

TEST_F(SliderTest, ADragPlaysItsSoundsSnapsOnReleaseAndGlidesThere) {
    Fixture f("Sliders");
    auto* s = f.Get<Slider>(kHandle);
    // 99 is no plausible count, so the check below also fails if Start never arrives.
    size_t startSoundsAtStart = 99;
    // The callback runs while the event is being sent, so it can tell what had already been played
    // by then; a look after the drag could not show the order.
    f.level->onEvent = [&](game::BaseComponent*, ComponentEventType type) {
        if (type == ComponentEventType::Start) startSoundsAtStart = f.Plays("handle_start");
    };
    DragTo(f, kHandle, 0.3f);
    f.Up();
    EXPECT_EQ(startSoundsAtStart, 1u);  // the start sound comes before Start
    EXPECT_EQ(f.Plays("handle_stop"), 1u);
    // 0.3 is 0.2 away from the snap at 0.5 and 0.3 away from the one at 0, so index 1 is taken.
    EXPECT_EQ(s->snapPosition, 1);
    EXPECT_EQ(s->progress, 0.5f);
    f.h.Wait(1.5f);
    EXPECT_NEAR(s->currentProgress, 0.5f, 1e-3);
    // After a real drag Snap comes before Stop, whereas a tap reports Stop first and Snap last.
    // The closing updates are the glide from about 0.3 to 0.5.
    EXPECT_EQ(f.level->Sequence("Handle"), "Start Update* Snap Stop Update*");
    // The Snap carries the value of the last drag frame, not of the snapped place.
    for (const auto& e : f.level->journal) {
        if (e.component == "Handle" && e.type == ComponentEventType::Snap) {
            // 0.3 of the range is 30; the snapped place would have given 50.
            EXPECT_NEAR(e.value.As<float>(), 30.0f, 0.5f);
        }
    }
}

TEST_F(SliderTest, ATapNudgesTowardTheMiddleAndBackThenReportsTapAndSnaps) {
    struct Case {
        float at;
        float turn;  // the nudge's far point
        int snapped;
    };
    // The nudge goes 0.009 toward the middle, and upward from the middle itself: 0.8 turns at
    // 0.791 and 0.5 at 0.509. The snap afterwards goes by the place of the tap, so 0.8 ends at
    // index 2.
    for (const Case& c : {Case{0.8f, 0.791f, 2}, Case{0.5f, 0.509f, 1}, Case{0.2f, 0.209f, 0}}) {
        SCOPED_TRACE(c.at);
        Fixture f("Sliders");
        auto* s = f.Get<Slider>(kHandle);
        PlaceAt(f, s, c.at);
        f.Down(f.ScreenOf(kHandle));
        f.Up();
        EXPECT_TRUE(s->reacting);
        EXPECT_EQ(f.Plays("handle_react"), 1u);
        float furthest = c.at;
        int frames = 0;
        // The frame limit ends the loop if the nudge never finishes.
        while (s->reacting && frames < 100) {
            f.h.Frames(1);
            ++frames;
            // Samples count only while the nudge still runs. Its last frame also snaps, which
            // takes progress from 0.8 to 1.0, and that jump would be mistaken for the far point.
            if (s->reacting && std::fabs(s->progress - c.at) > std::fabs(furthest - c.at))
                furthest = s->progress;
        }
        EXPECT_NEAR(furthest, c.turn, 1e-4);
        EXPECT_NEAR(frames, 24, 1);  // two legs of 0.2 s
        // The snap has changed the target only; the handle itself is still back at the tapped
        // place, with the glide yet to come.
        EXPECT_NEAR(s->currentProgress, c.at, 1e-4);
        EXPECT_EQ(f.level->Sequence("Handle"), "Start Stop Tap Snap");
        EXPECT_EQ(s->snapPosition, c.snapped);
        EXPECT_EQ(f.Plays("handle_stop"), 0u);
    }
}

TEST_F(SliderTest, AScaleTapBouncesWithoutMovingTheProgress) {
    Fixture f("Sliders");
    auto* s = f.Get<Slider>(kHandle);
    s->isTapEffectScale = true;
    // Without this the tap would end in a snap, moving progress from 0.8 to 1.0 and adding Snap to
    // the sequence.
    s->snap = false;
    PlaceAt(f, s, 0.8f);
    f.Down(f.ScreenOf(kHandle));
    f.Up();
    float widest = 1.0f;
    while (s->reacting) {
        f.h.Frames(1);
        widest = std::max(widest, s->transform().localScale().x);
        EXPECT_FLOAT_EQ(s->progress, 0.8f);
    }
    EXPECT_GT(widest, 1.2f);
    EXPECT_NEAR(s->transform().localScale().x, 1.0f, 1e-5);
    EXPECT_EQ(f.level->Sequence("Handle"), "Start Stop Tap");
}

TEST_F(SliderTest, APressDuringTheNudgeCompletesItAtOnce) {
    Fixture f("Sliders");
    auto* s = f.Get<Slider>(kHandle);
    PlaceAt(f, s, 0.8f);
    f.Down(f.ScreenOf(kHandle));
    f.Up();
    // Three frames are well inside the nudge of about 24, so the second press lands in the middle
    // of it.
    f.h.Frames(3);
    f.Down(f.ScreenOf(kHandle));
    EXPECT_FALSE(s->reacting);
    EXPECT_TRUE(s->IsDragging());
    // The interrupted tap still reports its Tap and Snap, and does so before the new Start, so
    // listeners never see two interactions overlap.
    EXPECT_EQ(f.level->Sequence("Handle"), "Start Stop Tap Snap Start Update*");
}

TEST_F(SliderTest, SectionsPulseAndSoundOncePerThirdOfTheTrack) {
    for (const bool haptics : {true, false}) {
        SCOPED_TRACE(haptics);
        game::Haptics::enabled = haptics;
        Fixture f("Sliders");
        auto* s = f.Get<Slider>(kHandle);
        DragTo(f, kHandle, 1.0f, 60);
        Hold(f, 90);
        EXPECT_EQ(s->CurrentSection(), 2);
        // A pull along the whole track crosses two borders, at one third and two thirds, which
        // makes two pulses and not three.
        EXPECT_EQ(f.MediumPulses(), haptics ? 2 : 0);
        EXPECT_EQ(f.Plays("handle_sector"), 2u);  // the sound plays whatever the switch
        f.Up();
    }
}

TEST_F(SliderTest, PlacingFromProgressGlidesThereReportingEachFrame) {
    Fixture f("Sliders");
    auto* s = f.Get<Slider>(kHandle);
    s->progress = 1.0f;
    s->SetPositionFromProgress(false);
    f.h.Frames(1);
    EXPECT_EQ(f.level->Count("Handle", ComponentEventType::Update), 1);
    f.h.Wait(2.0f);
    EXPECT_GT(f.level->Count("Handle", ComponentEventType::Update), 20);
    EXPECT_NEAR(s->currentProgress, 1.0f, 1e-4);
    // The count is taken once the glide has ended, so a single further update in the next half
    // second would show.
    const int updates = f.level->Count("Handle", ComponentEventType::Update);
    f.h.Wait(0.5f);
    EXPECT_EQ(f.level->Count("Handle", ComponentEventType::Update), updates);  // at rest: silent
}

TEST_F(SliderTest, FinishJumpsToTheTargetAndResetGoesBackToTheStart) {
    Fixture f("Sliders");
    auto* s = f.Get<Slider>(kHandle);
    s->progress = 1.0f;
    s->SetPositionFromProgress(false);
    f.h.Frames(2);
    s->Finish();
    // No frame runs between Finish and this check, so the jump has to happen inside the call.
    EXPECT_EQ(s->transform().localPosition(), s->endPosition);
    f.level->Clear();
    f.h.Frames(2);
    EXPECT_EQ(s->transform().localPosition(), s->endPosition);  // no glide left to run
    s->ResetPosition(true);
    EXPECT_EQ(s->transform().localPosition(), s->startPosition);
    EXPECT_EQ(s->value, 0.0f);
    // After a reset, progress therefore no longer tells where the handle stands.
    EXPECT_EQ(s->progress, 1.0f);  // target and progress stay
    EXPECT_FALSE(s->IsDragging());
}

TEST_F(SliderTest, DisablingMidDragEndsItSilentlyButTheHandleStillArrives) {
    Fixture f("Sliders");
    auto* s = f.Get<Slider>(kHandle);
    DragTo(f, kHandle, 0.9f, 10);
    // The pointer is still down here, so the Up that follows reaches a disabled slider: no Snap,
    // Stop or sound, and progress stays at 0.9 instead of going to the snap at 1.
    s->Enable(false, true);
    f.Up();
    f.h.Wait(1.5f);
    EXPECT_FALSE(s->IsDragging());
    EXPECT_EQ(f.level->Sequence("Handle"), "Start Update*");
    EXPECT_NEAR(s->currentProgress, 0.9f, 1e-3);
    EXPECT_EQ(f.Plays("handle_stop"), 0u);
}

TEST_F(SliderTest, AReleaseAfterARefusedPressDoesNothing) {
    for (const std::string& path : {kHandle, kBar}) {
        SCOPED_TRACE(path);
        Fixture f("Sliders");
        f.h.Wait(1.0f);  // the custom slider first glides onto its start place
        f.level->Clear();
        f.h.engine().audio.Recorder().Clear();
        // An earlier real drag leaves `moved` set; a refused press must not replay it.
        DragTo(f, path, 0.9f, 10);
        f.Up();
        f.h.Wait(1.0f);
        f.level->Clear();
        f.h.engine().audio.Recorder().Clear();
        // The flag covers the press alone. The move and the release that follow do get through,
        // and the slider must ignore them because it never accepted the press.
        f.level->pointerOverUi = true;
        f.Down(f.ScreenOf(path));
        f.level->pointerOverUi = false;
        f.MoveTo(f.pointer + glm::vec2(-200, 0));
        f.Up();
        // Longer than the 0.4 s of a nudge, so a tap started by mistake would have had time to
        // report.
        f.h.Wait(0.6f);
        EXPECT_TRUE(f.level->journal.empty()) << f.level->Sequence(path.substr(path.rfind('/') + 1));
        EXPECT_TRUE(f.h.engine().audio.Recorder().Events().empty());
    }
}

TEST_F(SliderTest, ASegmentWithoutLengthIsReportedAndStaysFinite) {
    Fixture f("Sliders");
    EXPECT_TRUE(engine::Log::Contains(
        "Sliders /Views/Sliders/Flat/Zero: startPosition and endPosition are the same point"));
    EXPECT_TRUE(engine::Log::Contains("splitSnap needs splitParts of at least 2"));
    auto* s = f.Get<Slider>("/Views/Sliders/Flat/Zero");
    EXPECT_TRUE(s->snapPositions.empty());
    // Progress along a segment of length zero would mean dividing by zero, so the drag checks that
    // no NaN or infinity reaches progress, value or position.
    f.DragFrom(f.ScreenOf("/Views/Sliders/Flat/Zero"), {100, 50}, 10);
    f.Up();
    f.h.Wait(0.5f);
    EXPECT_EQ(s->progress, 0.0f);
    EXPECT_EQ(s->currentProgress, 0.0f);
    EXPECT_TRUE(std::isfinite(s->value));
    EXPECT_EQ(s->transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(SliderTest, TheCustomSliderStartsOnItsSnapEntryAndGlidesThere) {
    Fixture f("Sliders");
    auto* s = f.Get<SliderCustom>(kBar);
    // The progress is right from the start, but the handle is not there yet; the updates counted
    // below come from its glide to x = 0, the middle of the bar.
    EXPECT_EQ(s->progress, 0.5f);
    f.h.Wait(1.0f);
    EXPECT_GT(f.level->Count("Bar", ComponentEventType::Update), 5);
    EXPECT_NEAR(s->transform().localPosition().x, 0.0f, 1e-3);
}

TEST_F(SliderTest, TheCustomSliderStaysWithinItsProgressLimits) {
    Fixture f("Sliders");
    auto* s = f.Get<SliderCustom>(kBar);
    s->progressLimitMax = 0.5f;
    s->snap = false;
    // The opening glide has to end first, since the drag is measured from where the bar is on
    // screen.
    f.h.Wait(1.0f);
    float highest = 0.0f;
    f.level->onEvent = [&](game::BaseComponent*, ComponentEventType) {
        highest = std::max(highest, s->currentProgress);
    };
    DragTo(f, kBar, 1.2f, 20);
    EXPECT_EQ(s->progress, 0.5f);
    Hold(f, 60);
    // Checked before the release, because the nudge that follows may pass the limit.
    EXPECT_LE(highest, 0.5f);
    EXPECT_NEAR(s->transform().localPosition().x, 0.0f, 1e-3);
    // Held at its limit the progress never moved, so the release is a tap: its nudge is not
    // limited.
    EXPECT_FALSE(s->moved);
    f.Up();
    EXPECT_TRUE(s->reacting);
    // This slider refuses presses while its nudge runs, so the next drag would not start without
    // the wait.
    f.h.Wait(0.6f);
    DragTo(f, kBar, -0.5f, 20);
    EXPECT_EQ(s->progress, 0.0f);
    f.Up();
}

TEST_F(SliderTest, WritingTheCustomSlidersProgressMovesIt) {
    Fixture f("Sliders");
    auto* s = f.Get<SliderCustom>(kBar);
    f.h.Wait(1.0f);
    f.level->Clear();
    // Writing the field is enough here; the test makes no call to SetPositionFromProgress as the
    // plain slider's tests do.
    s->progress = 1.0f;
    f.h.Wait(1.0f);
    EXPECT_GT(f.level->Count("Bar", ComponentEventType::Update), 5);
    EXPECT_NEAR(s->transform().localPosition().x, 1.5f, 1e-3);
}

TEST_F(SliderTest, TheCustomSliderKnowsItIsCorrectBeforeItsListenersHearTheSnap) {
    Fixture f("Sliders");
    auto* s = f.Get<SliderCustom>(kBar);
    f.h.Wait(1.0f);
    std::vector<bool> correctAtSnap;
    f.level->onEvent = [&](game::BaseComponent*, ComponentEventType type) {
        // Reading the flag inside the event shows that it was updated before listeners were told;
        // reading it after the release would not.
        if (type == ComponentEventType::Snap) correctAtSnap.push_back(s->isCorrect);
    };
    // 0.95 snaps to the correct place and 0.1 to index 0, which is not correct, so the second drag
    // also shows that the flag is cleared again.
    DragTo(f, kBar, 0.95f);
    f.Up();
    f.h.Wait(1.0f);
    DragTo(f, kBar, 0.1f);
    f.Up();
    EXPECT_EQ(correctAtSnap, (std::vector<bool>{true, false}));
    EXPECT_EQ(s->snapPosition, 0);
}

TEST_F(SliderTest, TheCustomSliderIgnoresPressesDuringItsNudgeAndStopsAudiblyOnATap) {
    Fixture f("Sliders");
    auto* s = f.Get<SliderCustom>(kBar);
    f.h.Wait(1.0f);
    f.level->Clear();
    size_t startSoundsAtStart = 99;
    f.level->onEvent = [&](game::BaseComponent*, ComponentEventType type) {
        if (type == ComponentEventType::Start) startSoundsAtStart = f.Plays("bar_start");
    };
    f.h.engine().audio.Recorder().Clear();
    f.Down(f.ScreenOf(kBar));
    f.Up();
    EXPECT_EQ(startSoundsAtStart, 0u);  // Start goes out before the start sound
    EXPECT_EQ(f.Plays("bar_react"), 1u);
    // The plain slider plays no stop sound on a tap; this one does.
    EXPECT_EQ(f.Plays("bar_stop"), 1u);
    EXPECT_TRUE(s->reacting);
    f.Down(f.ScreenOf(kBar));
    // The plain slider would finish its nudge here and begin a drag.
    EXPECT_TRUE(s->reacting);  // not completed, not started
    EXPECT_FALSE(s->IsDragging());
    f.Up();
    f.h.Wait(0.6f);
    EXPECT_EQ(f.level->Sequence("Bar"), "Start Stop Tap Snap");
}

TEST_F(SliderTest, ACustomSliderWithoutItsStartEntryKeepsItsAuthoredProgress) {
    Fixture f("Sliders");
    EXPECT_TRUE(engine::Log::Contains("snapPosition 5 is not an index of its 2 snapPositions"));
    EXPECT_TRUE(engine::Log::Contains("progressLimitMin 0.800000 exceeds progressLimitMax 0.200000"));
    // Neither limit is applied when they contradict each other: raising to the minimum would give
    // 0.8 and capping at the maximum 0.2.
    EXPECT_FLOAT_EQ(f.Get<SliderCustom>("/Views/Sliders/Odd/Bad")->progress, 0.3f);
}

}  // namespace
