/*
 * Plays the inventory and hint side of a level from a script, and supplies a simple puzzle and
 * level for scenes to use. The hint step makes the level show a hint; follow-hint then reads that
 * hint from the level and acts on it, with EnterView walking through rooms and parent views to the
 * right place before a drop or a tap. The expectations only compare the bar or the shown hint with
 * the script's words. No state is kept here between steps: each one starts again from
 * Level::instance or Inventory::instance.
 */
#include "tools/play/InventorySteps.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "boot/GameBoot.h"
#include "core/EventManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/BaseComponent.h"
#include "framework/Hints.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/InventoryItem.h"
#include "framework/Level.h"
#include "framework/Puzzle.h"
#include "framework/Touchable.h"
#include "framework/View.h"
#include "tests/harness/Gestures.h"

namespace game {

namespace {

using harness::Harness;
using harness::PlayScript;
using harness::StepResult;
using Args = std::vector<std::string>;

// ---- stand-in content -----------------------------------------------------------------------

// A puzzle solved when every component in `solvedBy` has sent Action (none listed: only a skip
// solves it). Solved, it switches its components off and withdraws a hint on any of them.
class InventoryPlayPuzzle : public Puzzle {
public:
    std::vector<engine::Ref<BaseComponent>> solvedBy;

    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override {
        // The base class goes first, so if its handling completes the puzzle, the test below sees
        // that and completion does not run twice.
        Puzzle::ReceiveComponentEvent(component, evt, value);
        if (isComplete || !component || evt != ComponentEventType::Action) return;
        OnAction(value);
        // Each component is noted once, so repeats and order do not matter: with A and B needed,
        // the events A, A, B solve the puzzle on the third.
        if (std::find(acted.begin(), acted.end(), component) == acted.end()) acted.emplace_back(component);
        // Without this return an empty list would pass the loop below and the first Action would
        // solve the puzzle.
        if (solvedBy.empty()) return;
        for (const auto& needed : solvedBy)
            if (std::find(acted.begin(), acted.end(), needed.Get()) == acted.end()) return;
        OnComplete();
    }

    void SkipPuzzle() override {
        Puzzle::SkipPuzzle();
        // Completes only when the base call has left skipped set, and not a second time if the
        // puzzle is already complete.
        if (skipped && !isComplete) OnComplete();
    }

    void OnComplete(const Payload& data = {}) override {
        Puzzle::OnComplete(data);
        // Runs for a solved and a skipped puzzle alike, as both end in OnComplete. Entries whose
        // component has gone are passed over.
        for (const auto& entry : components) {
            BaseComponent* component = entry.Get();
            if (!component) continue;
            component->Enable(false);
            if (Level* level = Level::instance) level->DeactivateHint(component);
        }
    }

private:
    // Components that have sent Action so far, without duplicates; nothing here clears it.
    std::vector<engine::Ref<BaseComponent>> acted;
};

// A level whose exit opens once every puzzle of it is solved.
class InventoryPlayLevel : public Level {
public:
    // Index passed to EnableInteractable; a negative value means the level has no exit to hold
    // shut, and both overrides then add nothing to the base class.
    int exitInteractable = -1;

    void Init() override {
        Level::Init();
        if (exitInteractable >= 0) EnableInteractable(exitInteractable, false);
    }

    void HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) override {
        Level::HandleViewEvent(type, view, data);
        // Only a Complete event can open the exit, so the scan of the views is made when a view
        // finishes and not on other view events.
        if (type != EventManager::ViewEventType::Complete || exitInteractable < 0) return;
        // Views that are not puzzles, and empty entries, fail the cast and do not hold the exit
        // shut. One unsolved puzzle is enough to leave early.
        for (const auto& entry : views)
            if (const auto* puzzle = dynamic_cast<const Puzzle*>(entry.Get()); puzzle && !puzzle->isComplete)
                return;
        EnableInteractable(exitInteractable, true);
    }
};

// ---- helpers ------------------------------------------------------------------------------

// Seconds the rig needs to come to rest after a view move (five smoothing times).
constexpr float SettleTime = 2.5f;

// Accepts null so that messages can be put together without a test at each call.
std::string PathOf(const engine::GameObject* object) {
    return object ? object->Path() : std::string("(none)");
}

// "<kind> <path> [item]": what a hint asks for.
std::string Describe(const Hint& hint) {
    // The most precise target is named first: component, then room spot, then view, and the hint's
    // own name when none of them can be found. ExpectHint picks its target in the same order.
    std::string text = Hint::TypeName(hint.hintType);
    if (const BaseComponent* component = hint.component.Get()) {
        text += " " + component->gameObject().Path();
    } else if (const Interactable* spot = hint.interactable.Get()) {
        text += " " + spot->gameObject().Path();
    } else if (const View* view = Level::instance ? Level::instance->GetView(hint.viewId) : nullptr) {
        text += " " + view->gameObject().Path();
    } else {
        text += " " + hint.name;
    }
    if (!hint.item.empty()) text += " " + hint.item;
    return text;
}

// Drags the item's picture onto an object, aiming at it until the pointer lets go; the outcome,
// or an error.
StepResult DropOn(Harness& h, const std::string& itemType, const std::string& path) {
    std::string why;
    // Three outcomes: no value means the drag could not be made and fails the step, while true and
    // false both pass and differ in the text. A script that needs the item to be used should
    // therefore check the effect with an expectation.
    const std::optional<bool> used = harness::Gestures::DropItemOn(h, itemType, path, why);
    if (!used) return StepResult::Fail(why);
    return StepResult::Ok(*used ? itemType + " used on " + path : itemType + " glided back to the bar");
}

StepResult Drop(Harness& h, const Args& a) {
    if (a.size() < 2) return StepResult::Fail("usage: drop ITEM PATH");
    // Checked up front so that an off-screen target gets its own message and no drag is begun.
    if (!harness::Gestures::DropPoint(h, a[1])) return StepResult::Fail(a[1] + " is not on the screen");
    return DropOn(h, a[0], a[1]);
}

// Back to the room: the display's back until no view is open.
bool LeaveViews(Harness& h, Level& level) {
    // Each round goes back once and waits up to 3 s for the current view to change, so a view
    // inside another takes two rounds. Four rounds are the limit, which ends the loop if a view
    // refuses to close.
    for (int i = 0; i < 4 && level.currentView; ++i) {
        // Kept for comparison only; it is not dereferenced after the view may have closed.
        View* open = level.currentView.Get();
        h.Back();
        h.RunUntil([&] { return level.currentView.Get() != open; }, 3.0f);
    }
    return !level.currentView;
}

// Opens a view the way a player reaches it: from the room by its spot, from its parent view by
// the button there; waits until the camera has arrived.
bool EnterView(Harness& h, Level& level, View& view, int depth = 0) {
    // Works from the outside in: for a view with a parent, the parent is entered first by the same
    // method, down to a view reached from the room. Returns true at once when the view is already
    // open, so callers may ask again freely.
    if (level.currentView.Get() == &view) return true;
    // Bounds the recursion, so parent links that form a loop end in a failure instead of running
    // on. Depths 0 to 4 allow a chain of five views.
    if (depth > 4) return false;
    View* parent = view.parent.Get();
    Touchable* button = nullptr;
    if (parent) {
        if (!EnterView(h, level, *parent, depth + 1)) return false;
        // Looks for the parent's touchable that opens exactly this view; if several match, the
        // last one is used.
        for (const auto& entry : parent->components)
            if (auto* touchable = dynamic_cast<Touchable*>(entry.Get());
                touchable && touchable->touchableType == Touchable::TouchableType::OpenView &&
                touchable->viewId == view.id)
                button = touchable;
    } else {
        // The room's spots are worked from the room itself, so open views are closed first.
        if (!LeaveViews(h, level)) return false;
        h.Wait(1.0f);
    }
    // The button in the parent view, or the room's spot once the player has looked round to it.
    std::string path;
    if (button) {
        path = button->gameObject().Path();
    } else if (!parent && view.interactable) {
        path = view.interactable->gameObject().Path();
        // Turns the player towards the spot before its screen point is asked for.
        harness::Gestures::LookFor(h, path);
    } else if (!parent) {
        // A view whose way in is another room target (content may point a spot elsewhere).
        for (const auto& entry : level.interactables)
            if (Interactable* spot = entry.Get(); spot && spot->IsLive() && spot->OpenedViewId() == view.id) {
                path = spot->gameObject().Path();
                harness::Gestures::LookFor(h, path);
                break;
            }
    }
    // Reached with no path when the parent has no button for this view, or no live spot in the
    // room opens it.
    if (path.empty()) return false;
    std::string why;
    // The reason in why is dropped here; callers report the failure with the view's path.
    const auto point = PlayScript::PressPoint(h, path, why);
    if (!point) return false;
    h.TapAt(*point);
    if (!h.RunUntil([&] { return level.currentView.Get() == &view; }, 4.0f)) return false;
    // The view becomes current before the camera has come to rest. Waiting here keeps the screen
    // points that callers work out next from being taken in mid-move.
    h.Wait(SettleTime);
    return true;
}

StepResult ShowHint(Harness& h, const Args&) {
    Level* level = Level::instance;
    if (!level) return StepResult::Fail("no level");
    // Refreshed before anything is decided, since the failure text below reads availableHints from
    // it.
    Hints::UpdateHintsList();
    // A hint already on show is a pass, so the step can be repeated without asking for a second
    // one.
    if (level->hint) return StepResult::Ok("still showing " + Describe(*level->hint));
    if (!level->CanShowHint())
        return StepResult::Fail("the level shows no hints now (locked or in a cut-scene)");
    if (!Hints::ShowHint())
        return StepResult::Fail(Hints::availableHints.empty() ? "nothing to suggest"
                                                              : "the hint was not shown");
    // Gives the level one frame to act on the new hint; one that is gone after it counts as a
    // failure.
    h.Frames(1);
    if (!level->hint) return StepResult::Fail("the hint was withdrawn at once");
    return StepResult::Ok(Describe(*level->hint));
}

StepResult FollowHint(Harness& h, const Args&) {
    Level* level = Level::instance;
    if (!level) return StepResult::Fail("no level");
    if (!level->hint) return StepResult::Fail("no hint is shown");
    // A copy, because the moves below let the game run, and it may replace or clear the level's
    // hint meanwhile.
    const Hint hint = *level->hint;
    View* view = level->GetView(hint.viewId);
    BaseComponent* component = hint.component.Get();
    const std::string what = Describe(hint);

    switch (hint.hintType) {
        case Hint::HintType::OpenView:
            if (!view) return StepResult::Fail(what + ": no such view");
            return EnterView(h, *level, *view)
                       ? StepResult::Ok("opened " + PathOf(&view->gameObject()))
                       : StepResult::Fail("could not open " + PathOf(&view->gameObject()));
        // Nothing is done for this kind: the step passes with a text that names the item, and the
        // script carries on with its own steps.
        case Hint::HintType::InventoryReaction:
            return StepResult::Ok(what + ": " + PathOf(component ? &component->gameObject() : nullptr) +
                                  " waits for something done with " + hint.item);
        case Hint::HintType::UseItem: {
            if (!component || !view) return StepResult::Fail(what + ": its target has gone");
            // Held as a Ref because EnterView runs the game, which may destroy the object; the Ref
            // is tested again before its path is read.
            engine::Ref<BaseComponent> target(component);
            if (!EnterView(h, *level, *view))
                return StepResult::Fail("could not open " + PathOf(&view->gameObject()));
            if (!target) return StepResult::Fail(what + ": its target has gone");
            const std::string path = target->gameObject().Path();
            if (!harness::Gestures::DropPoint(h, path))
                return StepResult::Fail(path + " is not on the screen");
            return DropOn(h, hint.item, path);
        }
        case Hint::HintType::Touch: {
            // Three cases follow: a room spot without a component, a touchable that is tapped, and
            // any other control, which is left to the script unless its puzzle can be skipped.
            if (!component && hint.interactable) {
                // A room target: tapped from the room, where the hint has brought the player.
                const std::string path = hint.interactable->gameObject().Path();
                harness::Gestures::LookFor(h, path);
                std::string why;
                const auto point = PlayScript::PressPoint(h, path, why);
                if (!point) return StepResult::Fail(why);
                h.TapAt(*point);
                h.Frames(1);
                return StepResult::Ok("tapped " + path);
            }
            if (!component) return StepResult::Fail(what + ": its component has gone");
            engine::Ref<BaseComponent> target(component);
            // Taken while the component is known to exist, for use after the view change.
            const std::string path = component->gameObject().Path();
            if (dynamic_cast<Touchable*>(component)) {
                // A hint without a view is tapped from wherever the player stands.
                if (view && !EnterView(h, *level, *view))
                    return StepResult::Fail("could not open " + PathOf(&view->gameObject()));
                if (!target) return StepResult::Fail(what + ": its component has gone");
                std::string why;
                const auto point = PlayScript::PressPoint(h, path, why);
                if (!point) return StepResult::Fail(why);
                h.TapAt(*point);
                h.Frames(1);
                return StepResult::Ok("tapped " + path);
            }
            // A control: the player goes to it, then works it (or skips its puzzle from the
            // hints window).
            if (view && level->currentView.Get() != view && !EnterView(h, *level, *view))
                return StepResult::Fail("could not open " + PathOf(&view->gameObject()));
            const auto* puzzle = dynamic_cast<const Puzzle*>(view);
            // Skipping is tried only for an unsolved puzzle that allows both skips and hints;
            // other controls fall through to the message at the end.
            if (puzzle && puzzle->canSkip && !puzzle->isComplete && puzzle->hintEnabled) {
                if (!EnterView(h, *level, *view))
                    return StepResult::Fail("could not open " + PathOf(&view->gameObject()));
                // The list is brought up to date after the view has been entered, so the skip is
                // judged from the player's present place.
                Hints::UpdateHintsList();
                if (!Hints::SkipPuzzle())
                    return StepResult::Fail("the skip of " + PathOf(&view->gameObject()) + " was refused");
                h.Frames(1);
                return StepResult::Ok("skipped " + PathOf(&view->gameObject()));
            }
            // Passes without touching the control: being in its view is all this step provides.
            return StepResult::Ok("work the control " + path + " with the script's own steps");
        }
    }
    // Reached only when the hint type matches none of the cases above.
    return StepResult::Fail("unknown hint kind");
}

// The hint being shown points at PATH: its component's object, or the view it asks to open.
StepResult ExpectHint(Harness&, const Args& a) {
    if (a.empty()) return StepResult::Fail("usage: expect hint PATH");
    Level* level = Level::instance;
    if (!level) return StepResult::Fail("no level");
    if (!level->hint) return StepResult::Fail("no hint is shown");
    const Hint& hint = *level->hint;
    const BaseComponent* component = hint.component.Get();
    const View* view = level->GetView(hint.viewId);
    const Interactable* spot = hint.interactable.Get();
    // The first target present decides alone: a hint with both a component and a view matches the
    // component's path and not the view's.
    const bool matches = component ? component->gameObject().Path() == a[0]
                         : spot    ? spot->gameObject().Path() == a[0]
                                   : view && view->gameObject().Path() == a[0];
    const std::string shown = Describe(hint);
    return matches ? StepResult::Ok(shown) : StepResult::Fail("the hint shown is " + shown);
}

StepResult ExpectItem(Harness&, const Args& a) {
    float want = 0.0f;
    if (a.size() < 2 || !PlayScript::ParseFloat(a[1], want) || want < 0)
        return StepResult::Fail("usage: expect item TYPE COUNT");
    const Inventory* bar = Inventory::instance;
    // No bar and no such item both count as 0, so "expect item TYPE 0" also holds before anything
    // has been picked up. COUNT loses its fraction: 2.9 is compared as 2.
    const InventoryItem* item = bar ? bar->GetItemOfType(a[0]) : nullptr;
    const int count = item ? item->quantity : 0;
    const std::string seen = "the bar holds " + std::to_string(count) + " " + a[0];
    return count == static_cast<int>(want) ? StepResult::Ok(seen) : StepResult::Fail(seen);
}

}  // namespace

void RegisterInventoryPlayComponents() {
    RegisterGameComponents();
    RegisterInventoryComponents();
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<InventoryPlayPuzzle>("InventoryPlayPuzzle")
        .Inherit("Puzzle")
        .Field("solvedBy", &InventoryPlayPuzzle::solvedBy);
    registry.Register<InventoryPlayLevel>("InventoryPlayLevel")
        .Inherit("Level")
        .Field("exitInteractable", &InventoryPlayLevel::exitInteractable);
}

void AddInventorySteps(PlayScript& script) {
    RegisterInventoryPlayComponents();
    script.AddStep("drop", Drop);
    script.AddStep("hint", ShowHint);
    script.AddStep("follow-hint", FollowHint);
    script.AddExpectation("item", ExpectItem);
    script.AddExpectation("hint", ExpectHint);
}

}  // namespace game
