#pragma once
// One action the hint engine can suggest: what kind of action, which view holds it, the
// component to operate (or, for a step taken in the room itself, the room target to tap) and
// the inventory item it needs, with the rank that orders it among the other candidates. The component is held
// weakly, so a candidate whose target has gone reads as stale instead of dangling.
#include <string>

#include "engine/scene/Ref.h"

namespace game {

class BaseComponent;
class Interactable;

struct Hint {
    enum class HintType { InventoryReaction = 0, UseItem = 1, Touch = 2, OpenView = 3 };

    // Added to the score of a hint in the view the player has open.
    static constexpr int BONUS_VIEW_MATCH = 10;

    HintType hintType = HintType::Touch;
    int viewId = -1;  // the view holding the target (or the view to open); -1 until set
    int score = 0;
    std::string name;                        // the target component's object name, or "View <id>"
    std::string item;                        // the item type the action needs; empty for none
    engine::Ref<BaseComponent> component;    // the component to operate; none for a view
    engine::Ref<Interactable> interactable;  // a room target to tap (a Touch hint with no view)

    // A component to operate (Touch).
    void SetData(BaseComponent* target, int view);
    // An item to drop on a use target (UseItem).
    void SetData(BaseComponent* target, const std::string& itemType, int view);
    // A puzzle view to open (OpenView).
    void SetData(int view);
    // A room target that leads on, tapped from the room (Touch, no view).
    void SetData(Interactable* target);

    // 10 minus the kind's number, plus the bonus in the open view; a gem pickup sinks below
    // every other action (by 10, or by 20 in the open view).
    void CalculateScore(int currentView);
    // The ordering, best first: 1 when this ranks below `other`, -1 above, 0 level.
    int CompareTo(const Hint& other) const;

    // "<type>, name: <name>, score: <score>", for the log.
    std::string ToString() const;
    static const char* TypeName(HintType type);
};

}  // namespace game
