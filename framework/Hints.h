#pragma once
// The hint engine: when the player opens the hints window it lists every action the level's
// enabled views offer at that moment, ranks them and keeps them best first; "show hint" hands
// the best one to the level to present (camera turn, arrow, pulsing item) and "skip puzzle"
// has the level solve the open puzzle. Both draw on a point pool that is filled up at every
// start-up, so the player never runs short; the pool is part of the save record.
#include <vector>

#include "framework/Hint.h"

namespace game {

class BaseComponent;
class LevelAccess;
class Touchable;
class View;

class Hints {
public:
    // The pool every start-up fills up to.
    static constexpr int StartUpPool = 10000;

    static inline int hintsPoints = 0;
    static inline std::vector<Hint> availableHints;   // the last update's candidates, best first
    static inline std::vector<int> skippablePuzzles;  // view ids
    static inline bool canSkipPuzzle = false;

    // Restores the saved pool (or the tuning asset's start value), then fills it up. Lets
    // every save write the pool.
    static void Init();

    // Rebuilds, ranks and sorts the candidates from the live level and decides whether the
    // skip applies; logs the list. Run each time the hints window opens.
    static void UpdateHintsList();
    // Presents the best candidate that is still there. The pool pays only for a hint the level
    // has actually put up; false when none was shown (no points, a locked level or an open
    // cut-scene, nothing to suggest, or another hint still up that can still be followed).
    static bool ShowHint();
    // Skips the open puzzle (in AR the nearest skippable one) and charges the skip; false when
    // nothing was skipped.
    static bool SkipPuzzle();
    // pool = max(0, pool + points), then the game is saved.
    static void AddHintPoints(int points);

    // The candidates of one view, scored later; `currentView` is the open view or null.
    static std::vector<Hint> GetViewHints(View& view, const View* currentView);
    // One use-item candidate for each type the target accepts that the inventory holds.
    static std::vector<Hint> GetUseTargetHints(Touchable& useTarget, const View& view);
    // Every hint must lead somewhere the player can go, and while the level is unfinished there
    // is always one:
    // - a view counts only while it can be reached: it is open, or a live room target opens
    //   it, or a live view button of a reachable view opens it, or it is a reachable view's
    //   parent (in AR every enabled view is reachable);
    // - a component no view lists (made during play, say) belongs to the nearest level view
    //   above it, or to the room when there is none;
    // - a use target that comes alive only while its item is dragged carries hintWhenDisabled,
    //   and is offered while its item is held and its view can be reached;
    // - with no candidate left in any view, the room targets that lead on are offered (a door
    //   opened from the room, the exit).
    static std::vector<const View*> ReachableViews(LevelAccess& level);
    static std::vector<Hint> GetUnlistedHints(LevelAccess& level, const std::vector<const View*>& reachable);
    static std::vector<Hint> GetRoomHints(const LevelAccess& level);
    // Whether a hint the level shows still leads to something the player can do: its component
    // is still one the hints would offer (there, switched on, shown, hints on; or hinted while
    // disabled), its item still held, its room target live, and the view it names still there
    // and enabled; a view to open must also not be a solved puzzle. A target that is only out
    // of reach for the moment (its way in shut, its skip not yet allowed) still counts.
    static bool CanStillBeFollowed(const Hint& hint);
    // Logs "Hints:" and one line per candidate.
    static void DumpHints();

    // Back to the state at process start (tests).
    static void Reset();

private:
    // Whether a component takes part in the hints at all.
    static bool Counts(const BaseComponent& component);
    // A candidate whose target has gone since the list was made (or whose item is no longer
    // held) is not worth pointing at.
    static bool IsStale(const Hint& hint);
    static bool ARMode();
};

}  // namespace game
