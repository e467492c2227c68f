// The road of one tap through the real camera ray cast: press and release over the same
// tap component, the canvas check, the action by kind, the switches and the Action event.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/audio/AudioRecorder.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Touchable.h"
#include "tests/game/framework/FrameworkTestComponents.h"
#include "tests/harness/Harness.h"

namespace {

using framework_test::Journal;
using game::BaseComponent;
using game::Touchable;

// Sends taps through the harness's pointer input into the "Taps" scene and reads the results from
// the fixture's journal, the audio recorder, the log and the objects themselves. Journal lines are
// matched whole, so a line with " (leaving)" at its end differs from the same line without it.
// That is how the tests tell a component that goes after its action from one that stays. The
// harness's own Tap reports only delivery and returns true for refused taps too, so every refusal
// is proved by what did not happen.
bool Has(const std::string& line) {
    const auto& j = Journal();
    return std::find(j.begin(), j.end(), line) != j.end();
}

// The scene is loaded anew for each test, so tests may destroy objects and change fields freely.
class TapTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework_test::RegisterAll();
        harness::HarnessOptions options;
        options.assetRoot = HALVIK_TEST_DIR "/fixtures/framework";
        h = std::make_unique<harness::Harness>(options);
        ASSERT_TRUE(h->LoadScene("Taps"));
        h->Frames(1);
        // Journal and recorder are emptied after the first frame, so nothing from start-up is
        // counted.
        Journal().clear();
        h->engine().audio.Recorder().Clear();
    }

    // Only looks the component up; h->Tap is the call that presses and releases.
    Touchable* Tap(const std::string& name) { return h->Get<Touchable>("/Views/Desk/" + name); }
    std::string Path(const std::string& name) { return "/Views/Desk/" + name; }
    size_t Plays(const std::string& sound) {
        return h->engine().audio.Recorder().Count(engine::AudioEvent::Kind::Play, sound);
    }
    framework_test::TestInventory* Inventory() { return h->Get<framework_test::TestInventory>("/Level"); }
    // The pointer travels in one frame and lifts in the next, so the release happens with the
    // pointer already at the new place.
    void ReleaseAt(glm::vec2 point) {
        h->engine().input.PointerMove(point);
        h->Frames(1);
        h->engine().input.PointerUp(point);
        h->Frames(1);
    }

    std::unique_ptr<harness::Harness> h;
};

TEST_F(TapTest, EachKindActsOnceThenSwitchesOffAndReportsAction) {
    struct Case {
        const char* name;
        // May differ from the object's name: "Gem" is found by its path but reports itself as
        // "gemBlue".
        const char* id;      // its componentId
        const char* effect;  // the journal line of the kind's own action ("" when none)
        bool stays;          // disableAfterAction and destroyAfterAction cleared
    };
    const Case cases[] = {
        {"Pickup", "Pickup", "collect Key16", false}, {"Gem", "gemBlue", "gem gemBlue", false},
        {"Scroll", "Scroll", "scroll", false},        {"Latch", "Latch", "", false},
        {"Hopper", "Hopper", "hop Hopper", false},    {"Secret", "Secret", "", false},
        {"Button", "Button", "open 1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a line or sound can only come from this case's own tap.
        Journal().clear();
        h->engine().audio.Recorder().Clear();
        ASSERT_TRUE(h->Tap(Path(c.name)));
        if (*c.effect) {
            EXPECT_TRUE(Has(c.effect));
        }
        EXPECT_EQ(Plays("Click"), 1u);
        // Pickup gives "Desk Action Pickup '' (leaving)", Button gives "Desk Action Button ''".
        // The quotes hold the used item, which is empty in all these cases.
        EXPECT_TRUE(Has(std::string("Desk Action ") + c.id + " ''" + (c.stays ? "" : " (leaving)")));
        EXPECT_EQ(h->Find(Path(c.name)) != nullptr, c.stays);
    }
    // Latch and Secret have no journal line of their own, so the lid and the log are checked in
    // its place.
    EXPECT_FALSE(h->Find("/Lid")->activeSelf());
    EXPECT_TRUE(engine::Log::Contains("Secret"));
}

TEST_F(TapTest, PickupCollectsFirstItemWithPickupSound) {
    ASSERT_TRUE(h->Tap(Path("Pickup")));
    ASSERT_EQ(Inventory()->collected, std::vector<std::string>{"Key16"});
    EXPECT_EQ(Inventory()->collectedAt[0].z, 0.0f);
    // The pickup sound comes on top of the click that each kind makes.
    EXPECT_EQ(Plays("ui_itempickup"), 1u);
}

TEST_F(TapTest, HiddenTargetDoublesItsScale) {
    // Otherwise the tap would remove the object and the lookup below would return null.
    Tap("Secret")->destroyAfterAction = false;
    ASSERT_TRUE(h->Tap(Path("Secret")));
    EXPECT_EQ(h->Find(Path("Secret"))->transform().localScale(), glm::vec3(2.0f));
}

TEST_F(TapTest, ViewButtonThatStaysOpensItsViewOnEveryTapButNotWhileLocked) {
    auto* level = h->Get<framework_test::TestLevel>("/Level");
    ASSERT_TRUE(h->Tap(Path("Button")));
    ASSERT_TRUE(h->Tap(Path("Button")));
    level->locked = true;
    ASSERT_TRUE(h->Tap(Path("Button")));
    // Three taps but two entries: while the level is locked the button neither opens its view nor
    // reports an Action, and it stays enabled for later.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "open 1"), 2);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Desk Action Button ''"), 2);
    EXPECT_TRUE(Tap("Button")->isEnabled);
}

TEST_F(TapTest, UseTargetActsOnlyWithAnAcceptedItemSelected) {
    Touchable* keyhole = Tap("Keyhole");
    // With both cleared the keyhole outlives the accepted use, so its pointer can still be read at
    // the end and its Action line has no " (leaving)".
    keyhole->destroyAfterAction = false;
    keyhole->disableAfterAction = false;

    ASSERT_TRUE(h->Tap(Path("Keyhole")));  // nothing selected
    Inventory()->selected = "Rope16";
    ASSERT_TRUE(h->Tap(Path("Keyhole")));  // not accepted
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(Inventory()->removed.empty());
    EXPECT_TRUE(keyhole->isEnabled);

    Inventory()->selected = "MugFull07";
    ASSERT_TRUE(h->Tap(Path("Keyhole")));
    EXPECT_EQ(Inventory()->removed, std::vector<std::string>{"MugFull07"});
    EXPECT_TRUE(Has("Desk Action Keyhole 'MugFull07'"));
    EXPECT_EQ(keyhole->itemUsed, "MugFull07");
}

TEST_F(TapTest, UseTargetKeepsTheItemWhenAskedTo) {
    Tap("Keyhole")->removeUsedItem = false;
    // The keyhole accepts this item as well as MugFull07. Keeping it in the inventory changes
    // nothing else: the Action is reported and the keyhole still leaves.
    Inventory()->selected = "Key16";
    ASSERT_TRUE(h->Tap(Path("Keyhole")));
    EXPECT_TRUE(Inventory()->removed.empty());
    EXPECT_TRUE(Has("Desk Action Keyhole 'Key16' (leaving)"));
}

TEST_F(TapTest, DroppedItemRunsTheSwitchesAndTracksItsUse) {
    Touchable* keyhole = Tap("Keyhole");
    keyhole->itemUsed = "MugFull07";  // the inventory sets it before the call
    // Called directly, with no pointer and nothing selected: the item comes from itemUsed alone.
    keyhole->UseDroppedItem();
    EXPECT_TRUE(Has("Desk Action Keyhole 'MugFull07' (leaving)"));
    const auto& events = h->engine().platform.analytics.events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "UseItem_Keyhole_MugFull07");
    // No frame has run since the call, so the component still exists and can be read, but its
    // collider is already off.
    EXPECT_FALSE(keyhole->collider->enabled());
}

TEST_F(TapTest, PressOnOneComponentAndReleaseOnAnotherDoesNothing) {
    const glm::vec2 latch = *h->ScreenPointOf(Path("Latch"));
    const glm::vec2 gem = *h->ScreenPointOf(Path("Gem"));
    h->PressAt(latch);
    ReleaseAt(gem);
    h->PressAt(latch);
    // Same x as the latch, so only the vertical slide takes the pointer off it.
    ReleaseAt(glm::vec2(latch.x, 20.0f));  // slid off into empty space
    EXPECT_TRUE(Journal().empty());
    // The lid going off is the latch's action, so an active lid shows that it never ran.
    EXPECT_TRUE(h->Find("/Lid")->activeSelf());
    EXPECT_TRUE(Tap("Latch")->isEnabled);
    EXPECT_TRUE(Tap("Gem")->isEnabled);
    // Neither press is left pending: a later tap acts normally.
    ASSERT_TRUE(h->Tap(Path("Gem")));
    EXPECT_TRUE(Has("gem gemBlue"));
}

TEST_F(TapTest, CanvasOverThePointerRefusesPressOrRelease) {
    engine::GameObject* cover = h->Find("/Canvas/Cover");
    // Covered at the press: no current component, no sound.
    cover->SetActive(true);
    // Tap succeeds although the canvas covers the target; the missing click shows that the press
    // was refused.
    ASSERT_TRUE(h->Tap(Path("Latch")));
    EXPECT_EQ(Plays("Click"), 0u);
    // Pressed uncovered, covered at the release: the press sounds, the release is refused.
    cover->SetActive(false);
    ASSERT_TRUE(h->Press(Path("Latch")));
    cover->SetActive(true);
    h->Release();
    EXPECT_EQ(Plays("Click"), 1u);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(h->Find("/Lid")->activeSelf());
}

TEST_F(TapTest, DisabledOrClosedComponentIgnoresTaps) {
    // Two different switches, and either one alone is enough to make a component deaf to taps.
    Tap("Latch")->Enable(false);
    Tap("Gem")->Activate(false);
    ASSERT_TRUE(h->Tap(Path("Latch")));
    ASSERT_TRUE(h->Tap(Path("Gem")));
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(Plays("Click"), 0u);
}

TEST_F(TapTest, TargetScriptIsSwitchedAfterTheAction) {
    ASSERT_TRUE(h->Tap(Path("Switch")));
    // The Switch object points at the keyhole as its target script; turning that off takes the
    // keyhole's collider along.
    EXPECT_FALSE(Tap("Keyhole")->isEnabled);
    EXPECT_FALSE(Tap("Keyhole")->collider->enabled());
}

TEST_F(TapTest, RemovalWaitsForTheEndOfTheFrameAndFadeKeepsTheObjectBriefly) {
    ASSERT_TRUE(h->Press(Path("FadePickup")));
    h->Release();
    EXPECT_TRUE(Has("Desk Action FadePickup ''"));
    engine::GameObject* cup = h->Find(Path("FadePickup"));
    ASSERT_NE(cup, nullptr);
    // The collider goes at once, so the object cannot be tapped again while it fades.
    EXPECT_FALSE(cup->GetComponent<engine::BoxCollider>()->enabled());
    h->Wait(0.1f);
    // Must come before the material is read: cup is a plain pointer and would dangle if the object
    // were already removed. The fade is still running after 0.1 s and the object is gone after 0.3
    // s in all.
    ASSERT_NE(h->Find(Path("FadePickup")), nullptr);
    const float alpha = cup->GetComponent<engine::MeshRenderer>()->material.alpha();
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    h->Wait(0.2f);
    EXPECT_EQ(h->Find(Path("FadePickup")), nullptr);
}

TEST_F(TapTest, PressedComponentIsForgottenOnReleaseAndOnDestroy) {
    ASSERT_TRUE(h->Tap(Path("Button")));
    EXPECT_EQ(BaseComponent::currentComponent.Get(), nullptr);

    Journal().clear();
    ASSERT_TRUE(h->Press(Path("Gem")));
    EXPECT_EQ(BaseComponent::currentComponent.Get(), Tap("Gem"));
    // Destroyed while still pressed. The static reference must turn null by itself, so that the
    // later release finds nothing to act on.
    h->Find(Path("Gem"))->Destroy();
    h->Frames(1);
    EXPECT_EQ(BaseComponent::currentComponent.Get(), nullptr);
    h->Release();
    EXPECT_TRUE(Journal().empty()) << ::testing::PrintToString(Journal());
}

TEST_F(TapTest, MissingItemDataSkipsOnlyTheKindsAction) {
    // Each lacks the data for its own action. That step is skipped with a log message, while the
    // Action report and the removal still follow.
    for (const char* name : {"NoItem", "NoRemovable"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(h->Tap(Path(name)));
        EXPECT_TRUE(Has(std::string("Desk Action ") + name + " '' (leaving)"));
        EXPECT_EQ(h->Find(Path(name)), nullptr);
    }
    EXPECT_TRUE(Inventory()->collected.empty());
    EXPECT_TRUE(engine::Log::Contains("without an itemId"));
    EXPECT_TRUE(engine::Log::Contains("has no Removable"));
}

TEST_F(TapTest, ComponentWithoutColliderGetsOneFittingItsMesh) {
    auto* added = h->Get<engine::BoxCollider>(Path("Bare"));
    ASSERT_NE(added, nullptr);
    // The scene gives this object no collider; the box added at start-up takes its size from the
    // mesh, and the tap below proves that the ray cast hits it.
    EXPECT_EQ(added->size, glm::vec3(0.8f));
    EXPECT_EQ(Tap("Bare")->collider.Get(), added);
    ASSERT_TRUE(h->Tap(Path("Bare")));
    EXPECT_TRUE(Has("Desk Action Bare ''"));
}

}  // namespace
