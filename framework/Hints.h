#pragma once
// The hint engine's state: the point pool that hints and skips draw on, the candidates of the
// last look at the level and the puzzles that could be skipped. A `Hint` is one suggested
// action; the level presents it (arrow, pulse, camera turn) and takes it down again.
//
// This holds what the level needs today; the candidate gathering, scoring and the show and
// skip actions of the hints window build on it.
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace game {

class BaseComponent;

// One suggested action.
struct Hint {
    enum class HintType { InventoryReaction = 0, UseItem = 1, Touch = 2, OpenView = 3 };

    HintType hintType = HintType::Touch;
    int viewId = -1;  // the view holding the target (or the view to open); -1 until set
    int score = 0;
    std::string name;  // the target component's object name, or "View <id>"
    std::string item;  // the item type the action needs; empty for none
    engine::Ref<BaseComponent> component;  // the component to operate; none for a view

    // A component to operate (Touch).
    void SetData(BaseComponent* target, int view);
    // An item to drop on a use target (UseItem).
    void SetData(BaseComponent* target, const std::string& itemType, int view);
    // A puzzle view to open (OpenView).
    void SetData(int view);

    // "<type>, name: <name>, score: <score>", for the log.
    std::string ToString() const;
    static const char* TypeName(HintType type);
};

class Hints {
public:
    static inline int hintsPoints = 0;
    static inline std::vector<Hint> availableHints;
    static inline std::vector<int> skippablePuzzles;  // view ids
    static inline bool canSkipPuzzle = false;

    // Restores the saved pool (or the tuning asset's start value), then fills it up: hints
    // never run out in practice. Lets every save write the pool.
    static void Init();
    // pool = max(0, pool + points), then the game is saved.
    static void AddHintPoints(int points);
    // Back to the state at process start (tests).
    static void Reset();
};

}  // namespace game
