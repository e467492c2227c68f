#include "framework/Hints.h"

#include <algorithm>

#include "core/SaveLoad.h"
#include "core/Settings.h"
#include "engine/scene/GameObject.h"
#include "framework/BaseComponent.h"

namespace game {

namespace {
constexpr int StartUpPool = 10000;
}

void Hint::SetData(BaseComponent* target, int view) {
    hintType = HintType::Touch;
    component = engine::Ref<BaseComponent>(target);
    item.clear();
    viewId = view;
    name = target ? target->gameObject().name() : std::string();
}

void Hint::SetData(BaseComponent* target, const std::string& itemType, int view) {
    SetData(target, view);
    hintType = HintType::UseItem;
    item = itemType;
}

void Hint::SetData(int view) {
    hintType = HintType::OpenView;
    component.Reset();
    item.clear();
    viewId = view;
    name = "View " + std::to_string(view);
}

const char* Hint::TypeName(HintType type) {
    switch (type) {
        case HintType::InventoryReaction: return "InventoryReaction";
        case HintType::UseItem: return "UseItem";
        case HintType::Touch: return "Touch";
        case HintType::OpenView: return "OpenView";
    }
    return "?";
}

std::string Hint::ToString() const {
    return std::string(TypeName(hintType)) + ", name: " + name + ", score: " + std::to_string(score);
}

void Hints::Init() {
    availableHints.clear();
    skippablePuzzles.clear();
    canSkipPuzzle = false;
    if (SaveLoad::data && SaveLoad::data->hints != -1)
        hintsPoints = SaveLoad::data->hints;
    else
        hintsPoints = Settings::instance ? Settings::instance->startHintPoints : 4;
    hintsPoints = StartUpPool;
    SaveLoad::sources.hintsPoints = [] { return hintsPoints; };
}

void Hints::AddHintPoints(int points) {
    hintsPoints = std::max(0, hintsPoints + points);
    SaveLoad::Save();
}

void Hints::Reset() {
    hintsPoints = 0;
    availableHints.clear();
    skippablePuzzles.clear();
    canSkipPuzzle = false;
}

}  // namespace game
