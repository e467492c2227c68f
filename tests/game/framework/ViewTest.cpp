// Views and puzzles: pose cameras, component activation over a view's life, focus, AR mode,
// and how a puzzle is solved or skipped.
#include <gtest/gtest.h>

#include <memory>

#include "core/EventManager.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/DragObject.h"
#include "framework/GameCamera.h"
#include "framework/LineDragPuzzle.h"
#include "framework/Puzzle.h"
#include "framework/RegisterControlComponents.h"
#include "framework/Touchable.h"
#include "tests/game/framework/FrameworkTestComponents.h"
#include "tests/harness/Harness.h"

namespace {

using game::EventManager;
using game::Touchable;

// Opens, closes, focuses and solves the views of a loaded scene by direct calls, then reads which
// colliders are on, since a collider that is off cannot be tapped. View events are caught by the
// spy in the order they are raised, with their payload turned into text, and analytics are
// compared by name. The tests call Open, OpenComplete and Close themselves, so each has to keep
// the order that it wants to check. A separate rail puzzle at the end has its own scene and
// harness.
struct ViewEventSpy {
    struct Entry {
        EventManager::ViewEventType type;
        game::View* view;
        std::string data;
    };
    std::vector<Entry> entries;
    void On(EventManager::ViewEventType type, game::View* view, const game::Payload& data) {
        // The payload is kept as text: an empty string reads "''", the number 3 reads "i3" and no
        // payload reads "none".
        entries.push_back({type, view, framework_test::Describe(data)});
    }
};

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework_test::RegisterAll();
        harness::HarnessOptions options;
        options.assetRoot = HALVIK_TEST_DIR "/fixtures/framework";
        h = std::make_unique<harness::Harness>(options);
        ASSERT_TRUE(h->LoadScene("Views"));
        h->Frames(1);
        framework_test::Journal().clear();
        // Plain pointers to components that the scene owns; they are good only as long as the
        // harness keeps the scene.
        desk = h->Get<framework_test::RecordingView>("/Views/Desk");
        lockbox = h->Get<framework_test::RecordingPuzzle>("/Views/Lockbox");
        ASSERT_NE(desk, nullptr);
        ASSERT_NE(lockbox, nullptr);
        // Subscribed last, so events raised while the scene starts are not in the list.
        subscription = EventManager::OnViewEvent.Subscribe(&spy, &ViewEventSpy::On);
    }

    engine::Camera* Cam(const std::string& path) { return h->Get<engine::Camera>(path); }
    bool ColliderOn(const std::string& path) { return h->Get<engine::BoxCollider>(path)->enabled(); }
    std::vector<std::string> AnalyticsNames() {
        std::vector<std::string> names;
        for (const auto& e : h->engine().platform.analytics.events()) names.push_back(e.name);
        return names;
    }

    std::unique_ptr<harness::Harness> h;
    framework_test::RecordingView* desk = nullptr;
    framework_test::RecordingPuzzle* lockbox = nullptr;
    // Declared before the subscription that refers to it, so it is destroyed after it.
    ViewEventSpy spy;
    game::EventSubscription subscription;
};

TEST_F(ViewTest, PosesAreTheActiveCamerasInHierarchyOrderSwitchedOff) {
    EXPECT_EQ(desk->id, 0);
    EXPECT_EQ(lockbox->id, 1);
    ASSERT_EQ(desk->cameras.size(), 3u);
    EXPECT_EQ(desk->cameras[0].Get(), Cam("/Views/Desk/Cam0"));
    EXPECT_EQ(desk->cameras[1].Get(), Cam("/Views/Desk/Cam1"));
    // A camera nested in a group counts too, and takes its place after the ones above it.
    EXPECT_EQ(desk->cameras[2].Get(), Cam("/Views/Desk/Group/Cam2"));
    EXPECT_EQ(desk->camera.Get(), Cam("/Views/Desk/Cam0"));
    // Switched off once collected: they only mark poses.
    for (const auto& pose : desk->cameras) EXPECT_FALSE(pose->gameObject().activeSelf());
}

TEST_F(ViewTest, SetCameraSelectsAPoseOrReportsTheMissingOne) {
    EXPECT_TRUE(desk->SetCamera(2));
    EXPECT_EQ(desk->camera.Get(), Cam("/Views/Desk/Group/Cam2"));
    // The view has poses 0 to 2, so these are the first index past the end and one below the
    // start. Both must leave the earlier choice, pose 2, in place.
    for (int n : {3, -1}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(desk->SetCamera(n));
        EXPECT_TRUE(
            engine::Log::Contains("Camera " + std::to_string(n) +
                                  " in view Desk does not exist. Add camera or fix your gameplay code."));
        EXPECT_EQ(desk->camera.Get(), Cam("/Views/Desk/Group/Cam2"));
    }
}

TEST_F(ViewTest, CameraPoseGivesTheRigTheSelectedPoseAndTheViewFactors) {
    desk->SetCamera(1);
    const game::CameraViewPose pose = desk->CameraPose();
    EXPECT_EQ(pose.cameraPosition, glm::vec3(-0.5f, 3.0f, -3.0f));
    // The look-at point is not derived from the forward direction: from the camera it lies at
    // (-0.5, -1, 3), while forward is (0, 0, 1). The two are separate values and must not be
    // swapped.
    EXPECT_EQ(pose.lookAt, glm::vec3(-1.0f, 2.0f, 0.0f));
    EXPECT_EQ(pose.cameraForward, glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(pose.fieldOfView, 35.0f);
    EXPECT_FLOAT_EQ(pose.cameraAdjust, 1.2f);
    EXPECT_FLOAT_EQ(pose.arriveSensitivty, 0.8f);
}

TEST_F(ViewTest, ComponentsAnswerOnlyWhileTheViewIsOpen) {
    EXPECT_FALSE(ColliderOn("/Views/Desk/A"));  // Init ends closed
    EXPECT_FALSE(desk->isOpened);
    desk->Open();
    EXPECT_TRUE(desk->isOpened);
    EXPECT_TRUE(desk->wasOpened);
    EXPECT_TRUE(ColliderOn("/Views/Desk/A"));
    ASSERT_TRUE(h->Tap("/Views/Desk/A"));
    EXPECT_EQ(framework_test::Journal().front(), "Desk Action A ''");
    desk->Close();
    // Closing ends the open state but keeps the record that it was opened, for the hints.
    EXPECT_FALSE(desk->isOpened);
    EXPECT_TRUE(desk->wasOpened);
    EXPECT_FALSE(ColliderOn("/Views/Desk/A"));
    EXPECT_FALSE(ColliderOn("/Views/Desk/B"));
}

TEST_F(ViewTest, FocusLeavesOnlyOneComponentAnswering) {
    desk->Open();
    auto* b = h->Get<Touchable>("/Views/Desk/B");
    desk->FocusOn(b);
    EXPECT_FALSE(ColliderOn("/Views/Desk/A"));
    EXPECT_TRUE(ColliderOn("/Views/Desk/B"));
    // Null ends the focus and brings back the other components of the open view.
    desk->FocusOn(nullptr);
    EXPECT_TRUE(ColliderOn("/Views/Desk/A"));
    EXPECT_TRUE(ColliderOn("/Views/Desk/B"));
}

// The steps run in order on one puzzle, each from the state the last one left, so moving or
// removing a row changes what the later rows expect. Knob is on from Open to Close, solved or not.
// Lid comes on only with OpenComplete and goes off for good when the puzzle is solved.
TEST_F(ViewTest, PuzzleObjectsAreOnOnlyWhileOpenAndUnsolved) {
    struct Step {
        const char* what;
        void (*act)(game::Puzzle&);
        bool lid;
        bool knob;
    };
    const Step steps[] = {
        {"after Init", [](game::Puzzle&) {}, false, false},
        {"Open", [](game::Puzzle& p) { p.Open(); }, false, true},
        {"OpenComplete", [](game::Puzzle& p) { p.OpenComplete(); }, true, true},
        {"Close", [](game::Puzzle& p) { p.Close(); }, false, false},
        {"solved while open",
         [](game::Puzzle& p) {
             p.Open();
             p.OpenComplete();
             // Solving takes effect at once, with the puzzle still open: the lid goes off and the
             // knob stays on.
             p.OnComplete();
         },
         false, true},
        {"solved, closed", [](game::Puzzle& p) { p.Close(); }, false, false},
        {"solved, opened again",
         [](game::Puzzle& p) {
             p.Open();
             // Reaching OpenComplete again no longer turns the lid on, because the puzzle
             // remembers that it is solved.
             p.OpenComplete();
         },
         false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(*lockbox);
        EXPECT_EQ(ColliderOn("/Views/Lockbox/Lid"), s.lid);
        EXPECT_EQ(ColliderOn("/Views/Lockbox/Knob"), s.knob);
    }
}

TEST_F(ViewTest, SolvedPuzzleReportsCompleteWithItsAnalytics) {
    lockbox->Open();
    lockbox->OpenComplete();
    ASSERT_TRUE(h->Tap("/Views/Lockbox/Knob"));  // the fixture puzzle completes on an Action
    EXPECT_TRUE(lockbox->isComplete);
    // The knob's own Action is no view event, so Complete is the only entry.
    ASSERT_EQ(spy.entries.size(), 1u);
    EXPECT_EQ(spy.entries[0].type, EventManager::ViewEventType::Complete);
    EXPECT_EQ(spy.entries[0].view, lockbox);
    EXPECT_EQ(spy.entries[0].data, "''");
    EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"PuzzleComplete_Lockbox"});
}

TEST_F(ViewTest, SkipIsAcceptedOnlyWhenAllowedAndNeverCountsAsSolved) {
    lockbox->canSkip = false;
    // A refused skip leaves no trace: neither the flag nor an analytics event.
    lockbox->SkipPuzzle();
    EXPECT_FALSE(lockbox->skipped);
    EXPECT_TRUE(AnalyticsNames().empty());

    lockbox->canSkip = true;
    lockbox->SkipPuzzle();
    // Completing after a skip still raises Complete, but adds no "PuzzleComplete" to the
    // analytics. The payload 3 shows that the single event comes from this call and not from
    // SkipPuzzle.
    lockbox->OnComplete(game::Payload(3));
    EXPECT_TRUE(lockbox->skipped);
    EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"PuzzleSkipped_Lockbox"});
    ASSERT_EQ(spy.entries.size(), 1u);
    EXPECT_EQ(spy.entries[0].type, EventManager::ViewEventType::Complete);
    EXPECT_EQ(spy.entries[0].data, "i3");
}

TEST_F(ViewTest, OnActionReportsAStepAsAViewEvent) {
    desk->OnAction(game::Payload(std::string("drawer")));
    desk->OnAction();
    ASSERT_EQ(spy.entries.size(), 2u);
    EXPECT_EQ(spy.entries[0].type, EventManager::ViewEventType::Action);
    EXPECT_EQ(spy.entries[0].view, desk);
    EXPECT_EQ(spy.entries[0].data, "'drawer'");
    EXPECT_EQ(spy.entries[1].data, "none");
}

TEST_F(ViewTest, ArModeHidesViewButtonsAndKeepsEverythingOnWhenClosed) {
    lockbox->SetCamera(0);
    // The puzzle has not been opened, yet AR mode turns on both the knob and the lid.
    lockbox->ActivateARMode();
    auto* door = h->Get<Touchable>("/Views/Lockbox/Door");
    EXPECT_FALSE(door->isEnabled);
    // The view button is disabled and its object is hidden as well.
    EXPECT_FALSE(door->gameObject().activeSelf());
    EXPECT_TRUE(ColliderOn("/Views/Lockbox/Knob"));
    EXPECT_TRUE(ColliderOn("/Views/Lockbox/Lid"));
    // In AR closing does not switch the components off, unlike in the normal mode.
    lockbox->Close();
    EXPECT_TRUE(ColliderOn("/Views/Lockbox/Knob"));
    EXPECT_TRUE(ColliderOn("/Views/Lockbox/Lid"));
    // In AR a disabled view switches its components off as well.
    lockbox->Enable(false);
    EXPECT_FALSE(lockbox->isEnabled);
    EXPECT_FALSE(ColliderOn("/Views/Lockbox/Knob"));
}

TEST_F(ViewTest, EnableOutsideArModeOnlyGatesOpening) {
    desk->Open();
    desk->Enable(false);
    EXPECT_FALSE(desk->isEnabled);
    // Only the flag changes: a view that is already open keeps its components on.
    EXPECT_TRUE(ColliderOn("/Views/Desk/A"));
}

TEST_F(ViewTest, CollectingPosesAgainFindsNoActivePose) {
    // Only active cameras are collected, and the first run at start-up switched them off. A second
    // run therefore empties the list and logs that camera 0 is missing, while the earlier selected
    // camera stays.
    desk->InitCameras();
    EXPECT_TRUE(desk->cameras.empty());
    EXPECT_EQ(desk->camera.Get(), Cam("/Views/Desk/Cam0"));
    EXPECT_TRUE(engine::Log::Contains("Camera 0 in view Desk does not exist"));
}

}  // namespace

namespace {

// A rail puzzle hands its rails to its drag object when it starts and stands the piece at the
// start of the first rail; a drag then keeps the piece on the rails.
TEST(LineDragPuzzleTest, StartsWithThePieceAtTheFirstRailsStart) {
    framework_test::RegisterAll();
    // Both registrations come before the scene loads, since scene files name their components and
    // those names must be known by then.
    game::RegisterControlComponents();
    harness::HarnessOptions options;
    options.assetRoot = HALVIK_TEST_DIR "/fixtures/framework";
    harness::Harness h(options);
    ASSERT_TRUE(h.LoadScene("LineDrag"));
    h.Frames(1);
    auto* puzzle = h.Get<game::LineDragPuzzle>("/Rails");
    auto* bead = h.Get<game::DragObject>("/Rails/Bead");
    ASSERT_NE(puzzle, nullptr);
    ASSERT_NE(bead, nullptr);
    // Checked with ASSERT because the lines below index into the list.
    ASSERT_EQ(bead->lines.size(), 2u);
    EXPECT_EQ(bead->lines[0].start(), glm::vec3(-2.0f, -1.0f, 0.0f));
    EXPECT_EQ(bead->lines[1].end(), glm::vec3(2.0f, 2.0f, 0.0f));
    EXPECT_EQ(bead->transform().position(), glm::vec3(-2.0f, -1.0f, 0.0f));
    EXPECT_TRUE(bead->lines[0].active);

    // Opened, the piece follows the first rail.
    puzzle->Open();
    // A purely sideways drag of 150 pixels. The test asks only that x grew, not by how much, and
    // that y stays within 0.001 of the rail's -1.
    ASSERT_TRUE(h.Drag("/Rails/Bead", glm::vec2(150.0f, 0.0f), 0.5f));
    h.Wait(0.5f);
    const glm::vec3 at = bead->transform().position();
    EXPECT_GT(at.x, -2.0f);
    EXPECT_NEAR(at.y, -1.0f, 1e-3f) << "the piece stays on its rail";
}

}  // namespace
