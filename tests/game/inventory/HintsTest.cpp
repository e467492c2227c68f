// The hint engine: which actions become candidates, how they rank, what showing and skipping
// cost, and how a shown hint is presented and ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "core/GameData.h"
#include "core/SaveLoad.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "framework/BaseComponent.h"
#include "framework/GameCamera.h"
#include "framework/HintArrow.h"
#include "framework/Hints.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/InventoryItem.h"
#include "framework/InventoryReactor.h"
#include "framework/Level.h"
#include "framework/Puzzle.h"
#include "framework/Touchable.h"
#include "framework/View.h"
#include "frontend/LevelUI.h"
#include "tests/game/inventory/InventoryTestSupport.h"

namespace {

using game::Hint;
using game::Hints;
using HintType = game::Hint::HintType;
using inventorytest::InventoryTest;

// The tests also refer to these views by number: the desk is view 0, the cabinet 1 and the shelf
// 2; the dial box, which has no constant here, is 3.
const std::string kDesk = "/Content/Views/Desk";
const std::string kCabinet = "/Content/Views/Cabinet";
const std::string kShelf = "/Content/Views/Shelf";

// ---- ranking ------------------------------------------------------------------------------

TEST(HintScore, FollowsTheKindTheOpenViewAndGems) {
    // Scoring needs only components in a current world, so this test builds a bare scene instead
    // of booting the fixture level.
    engine::World world;
    world.MakeCurrent();
    world.scenes.InstallScene(std::make_unique<engine::Scene>("T"));
    engine::Scene& scene = *world.scenes.activeScene();
    auto* lever = scene.CreateObject("Lever")->AddComponent<game::BaseComponent>();
    auto* gem = scene.CreateObject("Gem")->AddComponent<game::Touchable>();
    // The type alone sets the gem apart from an ordinary touch target, and it is what brings the
    // score of -2 in the table.
    gem->touchableType = game::Touchable::TouchableType::Collectable;

    struct Case {
        HintType type;
        game::BaseComponent* component;
        bool inOpenView;
        int score;
    };
    // Each kind has a base score (10, 9, 8, 7), and being in the open view adds 10, so a touch on
    // the lever goes from 8 to 18. A collectable stays at -2 either way: opening its view must not
    // lift it above real progress.
    const Case cases[] = {
        {HintType::InventoryReaction, lever, false, 10},
        {HintType::InventoryReaction, lever, true, 20},
        {HintType::UseItem, lever, false, 9},
        {HintType::UseItem, lever, true, 19},
        {HintType::Touch, lever, false, 8},
        {HintType::Touch, lever, true, 18},
        {HintType::Touch, gem, false, -2},
        {HintType::Touch, gem, true, -2},
        {HintType::OpenView, nullptr, false, 7},
    };
    for (const Case& c : cases) {
        Hint hint;
        // A hint to open a view has no component, so it is filled from the view's number alone.
        if (c.component)
            hint.SetData(c.component, 4);
        else
            hint.SetData(4);
        // Set after SetData, so that the kind being scored is the table's and not whatever SetData
        // left in the hint.
        hint.hintType = c.type;
        // Each hint here belongs to view 4. Passing 4 makes that the open view; passing 2 means
        // another one is open.
        hint.CalculateScore(c.inOpenView ? 4 : 2);
        EXPECT_EQ(hint.score, c.score) << Hint::TypeName(c.type) << (c.inOpenView ? " in the open view" : "");
    }

    Hint high, low;
    high.score = 18;
    low.score = -2;
    // The comparison runs backwards from the scores: the lower one answers 1 and so sorts after
    // the higher. An ordinary ascending sort with it puts the best hint first.
    EXPECT_EQ(low.CompareTo(high), 1);
    EXPECT_EQ(high.CompareTo(low), -1);
    EXPECT_EQ(high.CompareTo(high), 0);
    Hint named;
    named.SetData(lever, 4);
    named.score = 18;
    EXPECT_EQ(named.ToString(), "Touch, name: Lever, score: 18");
    // Filling the same hint again replaces its name; with no component to take one from, the name
    // is made from the view number.
    named.SetData(3);
    EXPECT_EQ(named.name, "View 3");
}

TEST(HintPool, IsFullAtEveryStartUpWhateverWasSaved) {
    // A small, a negative and a large saved count: none of them may reach the pool.
    for (const int saved : {5, -1, 12000}) {
        game::SaveLoad::Reset();
        game::GameData record;
        record.hints = saved;
        game::SaveLoad::data = record;
        // A leftover value in the static pool, so that the check below passes only if Init writes
        // the pool itself.
        Hints::hintsPoints = 3;
        Hints::Init();
        EXPECT_EQ(Hints::hintsPoints, Hints::StartUpPool) << "saved " << saved;
        // The save record takes the pool through this callable, so it must be set before it is
        // called and must report the live value.
        ASSERT_TRUE(game::SaveLoad::sources.hintsPoints);
        EXPECT_EQ(game::SaveLoad::sources.hintsPoints(), Hints::StartUpPool);
    }
    // Both classes keep static state that outlives the test; without these resets the last round's
    // 12000 and pool would leak into whichever test runs next.
    game::SaveLoad::Reset();
    Hints::Reset();
}

// ---- on the fixture workshop --------------------------------------------------------------

class HintsTest : public InventoryTest {
protected:
    // The name alone is not enough, as one component can be offered under different kinds. The
    // first match wins, and null means no such candidate. The pointer leads into availableHints,
    // so it must not be used after the list is rebuilt.
    const Hint* Candidate(const std::string& name, HintType type) const {
        for (const Hint& hint : Hints::availableHints)
            if (hint.name == name && hint.hintType == type) return &hint;
        return nullptr;
    }
    // The list is ordered best first, so a smaller index means a higher rank. The kind is ignored,
    // and -1 means that no hint of any kind has this name.
    int IndexOf(const std::string& name) const {
        for (size_t i = 0; i < Hints::availableHints.size(); ++i)
            if (Hints::availableHints[i].name == name) return static_cast<int>(i);
        return -1;
    }
    game::View* View(const std::string& path) const { return Get<game::View>(path); }
    // Null when there is no heads-up display or it has no arrow object, so callers assert on the
    // result before using it.
    game::HintArrow* Arrow() const {
        const game::LevelUI* hud = game::LevelUI::instance;
        return hud && hud->hintArrow ? hud->hintArrow->GetComponent<game::HintArrow>() : nullptr;
    }
    // The shelf starts disabled and no room spot leads to it, so it is enabled first and then
    // opened directly through the level. The wait lets the move into the view finish before the
    // current view is checked.
    void OpenShelf() {
        View(kShelf)->Enable(true);
        level()->OpenView(2, false);
        h->Wait(3.0f);
        // A fatal assertion returns from this helper only, not from the test that called it.
        ASSERT_EQ(level()->currentView.Get(), View(kShelf));
    }
    // Leaves the desk view open afterwards; a test that needs the player back in the room has to
    // call LeaveView itself.
    void PickUp(const std::string& pickup) {
        EnterView("/Content/Room/DeskSpot");
        Tap(kDesk + "/" + pickup);
        h->Wait(1.5f);
    }
};

// In a view with a lever and a gem the lever comes first; shown, the arrow marks the lever's
// hint location until the lever is worked (its turning updates do not count).
TEST_F(HintsTest, TheLeverRanksAboveTheGemAndItsHintEndsWhenItIsWorked) {
    BootToPlay();
    // A fatal assertion inside BootToPlay ends only that helper. Without this check the test would
    // run on and use a level that may not be there.
    ASSERT_FALSE(HasFatalFailure());
    OpenShelf();
    // Emptied so that the text looked for below can only come from the list made on the next line.
    engine::Log::Clear();
    Hints::UpdateHintsList();
    ASSERT_FALSE(Hints::availableHints.empty());
    EXPECT_EQ(Hints::availableHints.front().name, "Lever");
    // 8 for a touch plus 10 because the shelf is the open view.
    EXPECT_EQ(Hints::availableHints.front().score, 18);
    const Hint* gem = Candidate("RedGem", HintType::Touch);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->score, -2);
    EXPECT_LT(IndexOf("Lever"), IndexOf("RedGem"));
    // The match includes the heading, so it proves that the lever is the first line logged and not
    // merely somewhere in the list.
    EXPECT_TRUE(engine::Log::Contains("Hints:\nTouch, name: Lever, score: 18\n"));

    ASSERT_TRUE(Hints::ShowHint());
    EXPECT_EQ(Hints::hintsPoints, Hints::StartUpPool - 1);
    ASSERT_TRUE(game::SaveLoad::data.has_value());
    EXPECT_EQ(game::SaveLoad::data->hints, Hints::StartUpPool - 1) << "the pool is saved";
    auto* lever = Get<game::BaseComponent>(kShelf + "/Lever");
    ASSERT_TRUE(level()->hint.has_value());
    EXPECT_EQ(level()->hint->component.Get(), lever);

    h->Frames(2);
    game::HintArrow* arrow = Arrow();
    ASSERT_NE(arrow, nullptr);
    engine::GameObject* location = Find(kShelf + "/Lever/HintLocation");
    EXPECT_TRUE(arrow->gameObject().activeInHierarchy());
    // The arrow aims at the lever's HintLocation child, not at the lever object itself.
    EXPECT_EQ(arrow->target.Get(), location);
    // Two separate computations have to agree: the arrow's own marking and the harness's
    // projection of the same object. Only then is the arrow's real position compared with the
    // marked point.
    const glm::vec2 marked = game::HintArrow::MarkWorldPoint(location->transform().position());
    const auto seen = h->ScreenPointOf(kShelf + "/Lever/HintLocation");
    ASSERT_TRUE(seen.has_value());
    EXPECT_NEAR(marked.x, seen->x, 0.5f);
    EXPECT_NEAR(marked.y, seen->y, 0.5f);
    EXPECT_NEAR(arrow->transform().position().x, marked.x, 0.5f);
    EXPECT_NEAR(arrow->transform().position().y, marked.y, 0.5f);

    // Sent by hand, without moving the lever, to show that neither event ends the hint. The drag
    // further down works the lever for real, and that does.
    lever->DispatchEvent(game::ComponentEventType::Update);
    lever->DispatchEvent(game::ComponentEventType::Finish);
    EXPECT_TRUE(level()->hint.has_value()) << "updates of a continuing turn leave the hint";
    ASSERT_TRUE(h->Drag(kShelf + "/Lever", glm::vec2(0.0f, 200.0f), 0.5f));
    EXPECT_FALSE(level()->hint.has_value());
    EXPECT_FALSE(arrow->gameObject().activeInHierarchy());
    EXPECT_EQ(arrow->target.Get(), nullptr);
}

// A hint to use an item turns the camera toward the target's view and makes the item pulse;
// a drop somewhere else makes it pulse again, the use on the target ends the hint.
TEST_F(HintsTest, AUseItemHintPulsesTheItemUntilItIsUsedOnTheTarget) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    PickUp("GearA");
    LeaveView();
    h->Wait(1.0f);
    // Read from the end state of the camera's animation, not its present pose, so the turn shows
    // as soon as the hint is up, with no waiting.
    const float yaw = game::GameCamera::instance->RigAnimation().final.lookOffset.yaw_rad;

    Hints::UpdateHintsList();
    ASSERT_TRUE(Hints::ShowHint());
    ASSERT_TRUE(level()->hint.has_value());
    EXPECT_EQ(level()->hint->hintType, HintType::UseItem);
    // The hint is named after the target, while item holds the type of the thing to use: the
    // object picked up was GearA, but its type is Gear16.
    EXPECT_EQ(level()->hint->name, "GearSlotA");
    EXPECT_EQ(level()->hint->item, "Gear16");
    EXPECT_NE(game::GameCamera::instance->RigAnimation().final.lookOffset.yaw_rad, yaw) << "the camera turns";
    EXPECT_TRUE(Item("Gear16")->active);
    h->Frames(1);
    // The pulse shows as the slot switching between Active and Full: highlighted after one frame,
    // back to Full half a second later.
    EXPECT_EQ(SlotOf("Gear16")->state, game::Slot::SlotState::Active);
    h->Wait(0.5f);
    EXPECT_EQ(SlotOf("Gear16")->state, game::Slot::SlotState::Full);

    // DropItem tells whether the item was used. A point with nothing under it gives false, and the
    // gear stays in the inventory.
    EXPECT_FALSE(bar()->DropItem("Gear16", EmptyScreenPoint()));
    EXPECT_FALSE(Item("Gear16")->active) << "picked up, it stops pulsing";
    // The pulse comes back only once the drop has been reported, so the test waits for that event,
    // for at most three seconds.
    ASSERT_TRUE(h->RunUntil([&] { return events->Count("inventory Drop Gear16") == 1; }, 3.0f));
    EXPECT_TRUE(Item("Gear16")->active) << "not used: it pulses again";

    // The slot needs a place on the screen to drop onto, so its view is opened before the point is
    // taken.
    EnterView("/Content/Room/CabinetSpot");
    const auto slotA = h->ScreenPointOf(kCabinet + "/GearSlotA");
    ASSERT_TRUE(slotA.has_value());
    EXPECT_TRUE(bar()->DropItem("Gear16", *slotA));
    EXPECT_FALSE(level()->hint.has_value());
    EXPECT_FALSE(bar()->HaveItemOfType("Gear16"));
}

TEST_F(HintsTest, CandidatesFollowTheComponentsFlags) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    auto* gearA = Get<game::Touchable>(kDesk + "/GearA");
    auto* gearB = Get<game::Touchable>(kDesk + "/GearB");
    // Both gears are switched off and only GearA gets hintWhenDisabled, so the flag alone explains
    // the different results.
    gearA->Enable(false);
    gearA->hintWhenDisabled = true;
    gearB->Enable(false);
    Hints::UpdateHintsList();
    EXPECT_NE(Candidate("GearA", HintType::Touch), nullptr) << "hinted even while disabled";
    EXPECT_EQ(Candidate("GearB", HintType::Touch), nullptr) << "a disabled component is no candidate";
    // hintEnabled outranks hintWhenDisabled: GearA still has the second flag set, yet it drops
    // out.
    gearA->hintEnabled = false;
    Hints::UpdateHintsList();
    EXPECT_EQ(Candidate("GearA", HintType::Touch), nullptr) << "never with its hints off";

    // A view button is how the player moves about, never a hint of its own; a hidden
    // component is none either.
    engine::GameObject* desk = Find(kDesk);
    auto* button =
        h->world().scenes.activeScene()->CreateObject("ShelfButton", desk)->AddComponent<game::Touchable>();
    button->touchableType = game::Touchable::TouchableType::OpenView;
    // Listed in the desk view like any of its parts, so only its OpenView type can keep it out of
    // the candidates.
    View(kDesk)->components.emplace_back(button);
    Find(kDesk + "/Key")->SetActive(false);
    Hints::UpdateHintsList();
    EXPECT_EQ(IndexOf("ShelfButton"), -1);
    EXPECT_EQ(IndexOf("Key"), -1);
    EXPECT_EQ(IndexOf("Lever"), -1) << "a disabled view offers nothing";
}

TEST_F(HintsTest, UseTargetsAndReactorsNeedTheirItemsHeld) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    auto* slotA = Get<game::Touchable>(kCabinet + "/GearSlotA");
    // The slot accepts two types, and each one that is held should give its own hint.
    slotA->SetItemsIds({"Gear16", "Key16"});
    auto* reactor = h->world()
                        .scenes.activeScene()
                        ->CreateObject("Watcher", Find(kDesk))
                        ->AddComponent<game::InventoryReactor>();
    reactor->itemId = "Coin16";
    View(kDesk)->components.emplace_back(reactor);

    Hints::UpdateHintsList();
    EXPECT_EQ(IndexOf("GearSlotA"), -1) << "nothing it accepts is held";
    EXPECT_EQ(IndexOf("Watcher"), -1);

    // Collected with the key before the gear, the reverse of the slot's list. The order expected
    // below can then only come from the slot's list, not from the order of collecting.
    for (const char* type : {"Key16", "Gear16", "Coin16"})
        ASSERT_NE(bar()->Collect(type, glm::vec3(0.0f)), nullptr);
    Hints::UpdateHintsList();
    std::vector<std::string> items;
    for (const Hint& hint : Hints::availableHints)
        if (hint.name == "GearSlotA") {
            EXPECT_EQ(hint.hintType, HintType::UseItem);
            // The base score of a use hint, without the 10 for an open view, as the player is in
            // the room.
            EXPECT_EQ(hint.score, 9);
            items.push_back(hint.item);
        }
    // Both hints score 9, so this also fixes how a tie is settled: equal scores keep the order in
    // which the slot lists its types.
    EXPECT_EQ(items, (std::vector<std::string>{"Gear16", "Key16"}))
        << "one per accepted type held, in list order";
    const Hint* reaction = Candidate("Watcher", HintType::InventoryReaction);
    ASSERT_NE(reaction, nullptr);
    EXPECT_EQ(reaction->item, "Coin16");
    EXPECT_EQ(reaction->score, 10);
    EXPECT_EQ(Hints::availableHints.front().name, "Watcher") << "the best of them";
}

// A skippable puzzle that is not open is reached by a hint to open it; the open one is not
// hinted, but the skip applies to it.
TEST_F(HintsTest, SkippablePuzzlesAreHintedFromOutsideAndSkippedFromInside) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    Hints::UpdateHintsList();
    const Hint* cabinet = Candidate("View 1", HintType::OpenView);
    ASSERT_NE(cabinet, nullptr);
    EXPECT_EQ(cabinet->score, 7);
    EXPECT_NE(Candidate("View 3", HintType::OpenView), nullptr);
    // Holds view numbers, here the cabinet and the dial box, both still unsolved and not open.
    EXPECT_EQ(Hints::skippablePuzzles, (std::vector<int>{1, 3}));
    // No puzzle is open, so there is nothing to skip; the refused skip below must leave the pool
    // as it was.
    EXPECT_FALSE(Hints::canSkipPuzzle);
    EXPECT_FALSE(Hints::SkipPuzzle());
    EXPECT_EQ(Hints::hintsPoints, Hints::StartUpPool);

    EnterView("/Content/Room/DialSpot");
    // Entering the view changes which puzzle is open, so the list is made again before the skip
    // state is read.
    Hints::UpdateHintsList();
    EXPECT_EQ(Candidate("View 3", HintType::OpenView), nullptr);
    EXPECT_EQ(Hints::skippablePuzzles, std::vector<int>{1});
    EXPECT_TRUE(Hints::canSkipPuzzle);
    ASSERT_TRUE(Hints::SkipPuzzle());
    // A skip costs 3 points, against 1 for a hint.
    EXPECT_EQ(Hints::hintsPoints, Hints::StartUpPool - 3);
    EXPECT_EQ(game::SaveLoad::data->hints, Hints::StartUpPool - 3);
    EXPECT_TRUE(Get<game::Puzzle>("/Content/Views/DialBox")->isComplete);
    EXPECT_FALSE(Hints::SkipPuzzle()) << "a solved puzzle takes no skip";
    EXPECT_EQ(Hints::hintsPoints, Hints::StartUpPool - 3);
}

// ---- where a hint may lead ------------------------------------------------------------------

// A view counts while the player can get into it: a live room target or a live view button
// of a view they can reach opens it. A view whose way in is switched off offers nothing.
TEST_F(HintsTest, AViewThePlayerCannotOpenOffersNoHint) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    Hints::UpdateHintsList();
    ASSERT_NE(Candidate("GearA", HintType::Touch), nullptr);
    // Only the way in is switched off. The desk view and its gear are untouched, so the hint must
    // go because the view is out of reach.
    level()->EnableInteractable(0, false);  // the desk's spot
    Hints::UpdateHintsList();
    EXPECT_EQ(Candidate("GearA", HintType::Touch), nullptr) << "the desk cannot be opened";

    // The shelf has no spot of its own; a button in the open cabinet leads there.
    View(kShelf)->Enable(true);
    // Being enabled is not enough for a view to count; something the player can use must lead to
    // it.
    Hints::UpdateHintsList();
    EXPECT_EQ(Candidate("Lever", HintType::Touch), nullptr) << "nothing leads to the shelf";
    engine::GameObject* cabinet = Find(kCabinet);
    auto* button = h->world()
                       .scenes.activeScene()
                       ->CreateObject("ShelfButton", cabinet)
                       ->AddComponent<game::Touchable>();
    button->touchableType = game::Touchable::TouchableType::OpenView;
    button->viewId = 2;
    // The shelf is now two steps away: the cabinet's spot in the room, then this button. Reach
    // therefore has to be followed from view to view, not only from the room.
    View(kCabinet)->components.emplace_back(button);
    Hints::UpdateHintsList();
    EXPECT_NE(Candidate("Lever", HintType::Touch), nullptr) << "reached through the cabinet";
    // The shelf itself stays enabled; losing the one button that leads there is enough to drop the
    // lever.
    button->Enable(false);
    Hints::UpdateHintsList();
    EXPECT_EQ(Candidate("Lever", HintType::Touch), nullptr) << "the button is off";
}

// A component that no view lists (one made during play) belongs to the view it sits in, or
// to the room when it sits in none.
TEST_F(HintsTest, AComponentMadeDuringPlayIsHintedWhereItStands) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    engine::Scene* scene = h->world().scenes.activeScene();
    // Unlike the buttons made in other tests, these two are not added to a view's component list,
    // so only their place in the scene can tell where they belong.
    auto* inDesk = scene->CreateObject("Coin", Find(kDesk))->AddComponent<game::Touchable>();
    auto* inRoom = scene->CreateObject("Lamp", Find("/Content/Room"))->AddComponent<game::Touchable>();
    ASSERT_TRUE(inDesk && inRoom);
    Hints::UpdateHintsList();
    const Hint* coin = Candidate("Coin", HintType::Touch);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->viewId, 0);
    const Hint* lamp = Candidate("Lamp", HintType::Touch);
    ASSERT_NE(lamp, nullptr);
    // -1 stands for the room, which is not a view.
    EXPECT_EQ(lamp->viewId, -1);

    level()->EnableInteractable(0, false);
    Hints::UpdateHintsList();
    EXPECT_EQ(Candidate("Coin", HintType::Touch), nullptr) << "its view cannot be opened";
}

// A use target that is live only while its item is dragged is marked hintWhenDisabled; it is
// offered while the item is held.
TEST_F(HintsTest, AUseTargetLiveOnlyDuringADragIsHintedWhileItsItemIsHeld) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    auto* slotA = Get<game::Touchable>(kCabinet + "/GearSlotA");
    slotA->Enable(false);
    slotA->hintWhenDisabled = true;
    Hints::UpdateHintsList();
    // hintWhenDisabled lifts only the rule about disabled components; the item still has to be
    // held.
    EXPECT_EQ(Candidate("GearSlotA", HintType::UseItem), nullptr) << "the gear is not held";
    ASSERT_NE(bar()->Collect("Gear16", glm::vec3(0.0f)), nullptr);
    Hints::UpdateHintsList();
    EXPECT_NE(Candidate("GearSlotA", HintType::UseItem), nullptr);
}

// With nothing left in any view, the room target that leads on is hinted and followed there.
TEST_F(HintsTest, WithEveryViewDoneTheExitIsHintedFromTheRoom) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    EnterView("/Content/Room/DeskSpot");
    // Nothing is left in the open desk, and no other view can be opened.
    for (const auto& entry : View(kDesk)->components)
        if (game::BaseComponent* c = entry.Get()) c->hintEnabled = false;
    // The first three spots lead into views. With them off and the desk's parts silenced, only
    // spot 3, the exit, can be offered.
    for (int spot : {0, 1, 2}) level()->EnableInteractable(spot, false);
    level()->EnableInteractable(3, true);
    Hints::UpdateHintsList();
    ASSERT_EQ(Hints::availableHints.size(), 1u);
    EXPECT_EQ(Hints::availableHints.front().name, "ExitSpot");
    EXPECT_EQ(Hints::availableHints.front().viewId, -1);

    ASSERT_TRUE(Hints::ShowHint());
    ASSERT_TRUE(level()->hint.has_value());
    // A hint for a room target carries the interactable, not a component.
    EXPECT_EQ(level()->hint->interactable.Get(), Get<game::Interactable>("/Content/Room/ExitSpot"));
    h->Wait(2.0f);
    // The hint was asked for inside the desk view, while the exit can be tapped only from the
    // room.
    EXPECT_EQ(level()->currentView.Get(), nullptr) << "the player is brought back to the room";
    game::HintArrow* arrow = Arrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->target.Get(), Find("/Content/Room/ExitSpot"));
    ASSERT_TRUE(h->Tap("/Content/Room/ExitSpot"));
    EXPECT_FALSE(level()->hint.has_value()) << "tapping the exit follows the hint";

    level()->EnableInteractable(3, false);
    Hints::UpdateHintsList();
    // With the exit off as well, the list comes out empty; having nothing to suggest is a valid
    // result.
    EXPECT_TRUE(Hints::availableHints.empty());
}

// The debug shortcut: outside a puzzle it shows the best hint, inside a skippable one it skips
// it; either way from a pool of 50.
TEST_F(HintsTest, TheTestHintShortcutShowsAHintOrSkipsTheOpenPuzzle) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    game::LevelUI* hud = game::LevelUI::instance;
    ASSERT_TRUE(hud);
    hud->ShowTestHint();
    ASSERT_TRUE(level()->hint.has_value());
    EXPECT_EQ(level()->hint->name, Hints::availableHints.front().name);
    EXPECT_EQ(Hints::hintsPoints, 49);
    // Takes the hint down, so that the second use of the shortcut starts with none on show.
    level()->DeactivateHint();

    EnterView("/Content/Room/DialSpot");
    hud->ShowTestHint();
    EXPECT_TRUE(Get<game::Puzzle>("/Content/Views/DialBox")->isComplete);
    EXPECT_FALSE(level()->hint.has_value());
    // 50 - 3 = 47. Had the pool carried on from the 49 left above, it would be 46, so this proves
    // that the shortcut refills it on each use.
    EXPECT_EQ(Hints::hintsPoints, 47);
}

// The pool pays only for a hint the level has put up.
TEST_F(HintsTest, AHintIsChargedOnlyWhenItIsShown) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    const int full = Hints::StartUpPool;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    // Every case spoils one condition for showing a hint and then restores it, so that the next
    // case fails for its own reason only. The first needs no undo, as the loop rebuilds the list
    // at the top of each round.
    const Case cases[] = {
        {"nothing to suggest", [] { Hints::availableHints.clear(); }, [] {}},
        {"a locked level", [this] { level()->locked = true; }, [this] { level()->locked = false; }},
        {"no points left", [] { Hints::hintsPoints = 0; }, [full] { Hints::hintsPoints = full; }},
    };
    for (const Case& c : cases) {
        Hints::UpdateHintsList();
        // Has to come after the list is made; the other way round, the update would refill the
        // list that the first case clears.
        c.arrange();
        // Read after arrange, because the last case sets the pool to 0 and that is the value that
        // must not change.
        const int before = Hints::hintsPoints;
        EXPECT_FALSE(Hints::ShowHint()) << c.name;
        EXPECT_FALSE(level()->hint.has_value()) << c.name;
        EXPECT_EQ(Hints::hintsPoints, before) << c.name;
        c.undo();
    }

    Hints::UpdateHintsList();
    ASSERT_TRUE(Hints::ShowHint());
    EXPECT_EQ(Hints::hintsPoints, full - 1);
    // Cleared so that the message can only come from the refused second request.
    engine::Log::Clear();
    EXPECT_FALSE(Hints::ShowHint()) << "a second hint while one is up is refused";
    EXPECT_TRUE(engine::Log::Contains("There already is an active hint"));
    EXPECT_EQ(Hints::hintsPoints, full - 1) << "and costs nothing";
}

// The list is made when the hints window opens; what has gone since is passed over.
TEST_F(HintsTest, ACandidateGoneSinceTheListWasMadeIsPassedOver) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    Hints::UpdateHintsList();
    ASSERT_EQ(Hints::availableHints.front().name, "GearA");
    // The list is deliberately not made again, so its first entry still refers to the gear. The
    // frame that follows lets the destruction take effect.
    Find(kDesk + "/GearA")->Destroy();
    h->Frames(1);
    ASSERT_TRUE(Hints::ShowHint());
    EXPECT_EQ(level()->hint->name, "GearB");
}

// A shown hint whose target has been taken from the player (switched off, hidden, its view
// shut for good, its puzzle solved another way) is withdrawn when the player next asks for
// help, so the next hint shows; a target only out of reach for now keeps its hint.
TEST_F(HintsTest, AHintThatCanNoLongerBeFollowedGivesWayToTheNext) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    auto* lever = Get<game::BaseComponent>(kShelf + "/Lever");
    auto* dialBox = Get<game::Puzzle>("/Content/Views/DialBox");
    ASSERT_NE(lever, nullptr);
    ASSERT_NE(dialBox, nullptr);
    // A failed assertion in this lambda only leaves the lambda, which is why the loop checks for
    // fatal failures after each show.
    auto hintTheLever = [&] {
        OpenShelf();
        Hints::UpdateHintsList();
        ASSERT_TRUE(Hints::ShowHint());
        ASSERT_EQ(level()->hint->component.Get(), lever);
    };
    // Puts the hint up directly through the level instead of through the ranking, which would
    // prefer higher scores to a view hint's 7. The player must be outside the dial box, and
    // LeaveView is called only when some view is open.
    auto hintTheDialBox = [&] {
        if (level()->currentView.Get()) LeaveView();
        h->Wait(1.0f);
        Hint open;
        open.SetData(dialBox->id);
        level()->ActivateHint(open);
        ASSERT_TRUE(level()->hint.has_value());
        ASSERT_EQ(level()->hint->hintType, HintType::OpenView);
    };
    struct Case {
        const char* name;
        std::function<void()> show;
        std::function<void()> spend;
        std::function<void()> undo;
        bool withdrawn;
    };
    // The order matters: solving the dial box is not undone, so that case comes last. Shutting the
    // shelf is not undone either, but no later case needs the lever. Only the fourth case expects
    // the hint to stay, since canSkip can be turned on again.
    const Case cases[] = {
        {"the lever switched off", hintTheLever, [&] { lever->Enable(false); }, [&] { lever->Enable(true); },
         true},
        {"the lever hidden", hintTheLever, [&] { lever->gameObject().SetActive(false); },
         [&] { lever->gameObject().SetActive(true); }, true},
        {"the shelf shut for good", hintTheLever, [&] { View(kShelf)->Enable(false); }, [] {}, true},
        {"the dial box not skippable for now", hintTheDialBox, [&] { dialBox->canSkip = false; },
         [&] { dialBox->canSkip = true; }, false},
        {"the dial box solved another way", hintTheDialBox, [&] { dialBox->OnComplete(); }, [] {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        ASSERT_FALSE(HasFatalFailure());
        // A copy, because the level's own hint is cleared or replaced before the comparison below.
        const Hint spent = *level()->hint;
        c.spend();
        // This update is what withdraws a spent hint; the change made just before is not expected
        // to do so by itself.
        Hints::UpdateHintsList();
        EXPECT_EQ(level()->hint.has_value(), !c.withdrawn);
        if (c.withdrawn) {
            ASSERT_TRUE(Hints::ShowHint()) << "the next hint shows";
            ASSERT_TRUE(level()->hint.has_value());
            // The new hint must differ in kind, view or component. A single difference is enough:
            // another touch in the same view passes if its component is not the lever.
            EXPECT_FALSE(level()->hint->hintType == spent.hintType && level()->hint->viewId == spent.viewId &&
                         level()->hint->component == spent.component.Get());
        }
        // Clears whichever hint is up, the kept one or its successor, before the next case; a
        // request made while one is showing would be refused.
        level()->DeactivateHint();
        c.undo();
    }
}

}  // namespace
