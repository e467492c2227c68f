// Room tap targets: a tap is told from a swipe, the reaction follows the kind, and the
// collider follows the level's two switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/Settings.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "framework/Interactable.h"
#include "tests/game/framework/FrameworkTestComponents.h"
#include "tests/harness/Harness.h"

namespace {

using framework_test::Journal;
using game::Interactable;

// Drives room tap targets through a loaded scene: presses, moves and releases go in at the
// engine's input, and the fixture's journal shows which reaction reached the level. Each test
// starts from a freshly loaded "Room" scene and a journal cleared after the first frame. Most
// tests compare the whole journal rather than search it, so an extra reaction fails like a missing
// one. The collider test leaves the pointer alone and calls the target's two switches directly.
class InteractableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The distances in the tests are chosen around this value: 20 stays under it, 40 goes over
        // it.
        settings.interactableMovedThreshold = 30.0f;
        game::Settings::instance = &settings;
        framework_test::RegisterAll();
        harness::HarnessOptions options;
        options.assetRoot = HALVIK_TEST_DIR "/fixtures/framework";
        h = std::make_unique<harness::Harness>(options);
        ASSERT_TRUE(h->LoadScene("Room"));
        h->Frames(1);
        Journal().clear();
    }
    void TearDown() override {
        // The harness goes while the settings are still reachable. The global pointer refers to a
        // member of this fixture, so it must be nulled before the fixture itself is gone.
        h.reset();
        game::Settings::instance = nullptr;
    }

    Interactable* Spot(const std::string& name) { return h->Get<Interactable>("/Room/" + name); }
    void MoveTo(glm::vec2 p) {
        // A frame runs after each move, so the samples of a swipe are played one by one.
        h->engine().input.PointerMove(p);
        h->Frames(1);
    }
    void ReleaseAt(glm::vec2 p) {
        h->engine().input.PointerUp(p);
        h->Frames(1);
    }
    bool Opened(const std::string& line) {
        return std::find(Journal().begin(), Journal().end(), line) != Journal().end();
    }

    game::Settings settings;
    std::unique_ptr<harness::Harness> h;
};

TEST_F(InteractableTest, PressThatMovedBeyondTheThresholdIsNoTapEvenWhenItComesBack) {
    const glm::vec2 start = *h->ScreenPointOf("/Room/DrawerSpot");
    h->PressAt(start);
    // 40 passes the threshold of 30, then the pointer returns to offset 0. The moved flag must
    // therefore stick: comparing only the press and release points would give a distance of 0 and
    // count as a tap.
    for (float dx : {10.0f, 25.0f, 40.0f, 20.0f, 0.0f}) MoveTo(start + glm::vec2(dx, 0.0f));
    EXPECT_TRUE(Spot("DrawerSpot")->moved);
    ReleaseAt(start);
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(Spot("DrawerSpot")->down);
}

TEST_F(InteractableTest, WobbleWithinTheThresholdIsStillATap) {
    const glm::vec2 start = *h->ScreenPointOf("/Room/DrawerSpot");
    h->PressAt(start);
    MoveTo(start + glm::vec2(0.0f, 20.0f));
    ReleaseAt(start + glm::vec2(0.0f, 20.0f));
    EXPECT_EQ(Journal(), std::vector<std::string>{"open 0"});
}

TEST_F(InteractableTest, EachReactionReachesTheLevel) {
    struct Case {
        const char* spot;
        const char* line;
    };
    for (const Case c :
         {Case{"DrawerSpot", "open 0"}, Case{"DoorSpot", "action 2"}, Case{"ExitSpot", "complete"}}) {
        SCOPED_TRACE(c.spot);
        Journal().clear();
        ASSERT_TRUE(h->Tap("/Room/" + std::string(c.spot)));
        EXPECT_EQ(Journal(), std::vector<std::string>{c.line});
    }
}

TEST_F(InteractableTest, RetargetedSpotOpensTheNewView) {
    // The id is changed after the scene has loaded, so it has to be read at the tap and not
    // remembered from start-up.
    Spot("DrawerSpot")->reactionId = "7";
    ASSERT_TRUE(h->Tap("/Room/DrawerSpot"));
    EXPECT_EQ(Journal(), std::vector<std::string>{"open 7"});
}

TEST_F(InteractableTest, ReactionIdThatIsNoViewIdIsIgnored) {
    // The whole text must be a number that fits: a lenient parse would take "2a" as 2 and " 3" as
    // 3, and 99999999999 is beyond a 32-bit int.
    for (const char* bad : {"x1", "", "1.5", "2a", " 3", "99999999999"}) {
        SCOPED_TRACE(bad);
        // Without this the message logged for an earlier id would satisfy the check for a later
        // one.
        engine::Log::Clear();
        Spot("BadSpot")->reactionId = bad;
        ASSERT_TRUE(h->Tap("/Room/BadSpot"));
        EXPECT_TRUE(Journal().empty());
        EXPECT_TRUE(engine::Log::Contains("is not a view id"));
    }
}

TEST_F(InteractableTest, LevelGuardsDecideAboutTheTap) {
    h->Get<framework_test::TestLevel>("/Level")->locked = true;
    // Tap still returns true here: it tells that the tap was delivered, not that anything reacted.
    ASSERT_TRUE(h->Tap("/Room/DrawerSpot"));
    EXPECT_TRUE(Journal().empty());
}

TEST_F(InteractableTest, ColliderFollowsBothSwitches) {
    Interactable* spot = Spot("DrawerSpot");
    // The collider is on only while isEnabled and isActivated are both true; the steps below turn
    // one or both and read it again.
    auto collider = [&] { return spot->collider->enabled(); };
    EXPECT_TRUE(collider());
    spot->Activate(false);  // a view is open
    EXPECT_TRUE(spot->isEnabled);
    EXPECT_FALSE(collider());
    spot->Enable(true);  // does not re-activate
    EXPECT_FALSE(collider());
    spot->Enable(true, true);
    EXPECT_TRUE(spot->isActivated);
    EXPECT_TRUE(collider());
    spot->Enable(false);
    EXPECT_FALSE(collider());
    // Activated again, but the Enable(false) before it still holds the collider off.
    spot->Activate(true);
    EXPECT_FALSE(collider());
    // Authored off: off from Init on.
    EXPECT_FALSE(Spot("Closed")->collider->enabled());
}

}  // namespace
