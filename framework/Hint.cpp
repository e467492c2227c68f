/*
 * Fills in one suggested action and ranks it against others. Each SetData form resets the kind,
 * target, item, view and name, so a reused Hint carries nothing over except its score. That score
 * stays old until CalculateScore runs, and CompareTo reads nothing else, so scoring has to come
 * before sorting.
 */
#include "framework/Hint.h"

#include "engine/scene/GameObject.h"
#include "framework/BaseComponent.h"
#include "framework/Interactable.h"
#include "framework/Touchable.h"

namespace game {

void Hint::SetData(BaseComponent* target, int view) {
    hintType = HintType::Touch;
    component = engine::Ref<BaseComponent>(target);
    interactable.Reset();
    item.clear();
    viewId = view;
    name = target ? target->gameObject().name() : std::string();
}

void Hint::SetData(BaseComponent* target, const std::string& itemType, int view) {
    // This call sets the kind to Touch and clears the item, so both are assigned after it.
    SetData(target, view);
    hintType = HintType::UseItem;
    item = itemType;
}

void Hint::SetData(int view) {
    hintType = HintType::OpenView;
    component.Reset();
    interactable.Reset();
    item.clear();
    viewId = view;
    name = "View " + std::to_string(view);
}

void Hint::SetData(Interactable* target) {
    hintType = HintType::Touch;
    component.Reset();
    interactable = engine::Ref<Interactable>(target);
    item.clear();
    viewId = -1;
    name = target ? target->gameObject().name() : std::string();
}

// The bonus outweighs the kind: a Touch in the open view gets 10 - 2 + 10 = 18, an
// InventoryReaction elsewhere 10. A collectable Touch ends at -2 either way, as 18 - 20 or 8 - 10.
void Hint::CalculateScore(int currentView) {
    const bool inOpenView = viewId == currentView;
    score = 10 - static_cast<int>(hintType);
    if (inOpenView) score += BONUS_VIEW_MATCH;
    // A gem is a bonus, never the next step: it only comes up when nothing else is left.
    if (const auto* touchable = dynamic_cast<const Touchable*>(component.Get());
        touchable && touchable->touchableType == Touchable::TouchableType::Collectable)
        score -= inOpenView ? 20 : 10;
}

// The sign is reversed so that an ascending sort puts the highest score first: 18 against 10 gives
// -1.
int Hint::CompareTo(const Hint& other) const {
    if (score < other.score) return 1;
    if (score > other.score) return -1;
    return 0;
}

const char* Hint::TypeName(HintType type) {
    switch (type) {
        case HintType::InventoryReaction:
            return "InventoryReaction";
        case HintType::UseItem:
            return "UseItem";
        case HintType::Touch:
            return "Touch";
        case HintType::OpenView:
            return "OpenView";
    }
    return "?";
}

std::string Hint::ToString() const {
    return std::string(TypeName(hintType)) + ", name: " + name + ", score: " + std::to_string(score);
}

}  // namespace game
