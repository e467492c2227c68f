#include "framework/Hints.h"

#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/SaveLoad.h"
#include "core/Settings.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/BaseComponent.h"
#include "framework/Inventory.h"
#include "framework/InventoryReactor.h"
#include "framework/Level.h"
#include "framework/Puzzle.h"
#include "framework/Touchable.h"
#include "framework/View.h"

namespace game {

namespace {

bool Held(const std::string& itemType) {
    const Inventory* bar = Inventory::instance;
    return bar && bar->HaveItemOfType(itemType);
}

int ShowCost() { return Settings::instance ? Settings::instance->hintPointsForShowHint : 1; }
int SkipCost() { return Settings::instance ? Settings::instance->hintPointsForPuzzleSkip : 3; }

// A puzzle the skip could still take: skippable, unsolved, with hints on.
bool Skippable(const View& view) {
    const auto* puzzle = dynamic_cast<const Puzzle*>(&view);
    return puzzle && puzzle->canSkip && !puzzle->isComplete && puzzle->hintEnabled;
}

}  // namespace

void Hints::Init() {
    availableHints.clear();
    skippablePuzzles.clear();
    canSkipPuzzle = false;
    if (SaveLoad::data && SaveLoad::data->hints != -1)
        hintsPoints = SaveLoad::data->hints;
    else
        hintsPoints = Settings::instance ? Settings::instance->startHintPoints : 4;
    // Hints are meant never to run out: whatever was saved, every run starts with a full pool.
    hintsPoints = StartUpPool;
    SaveLoad::sources.hintsPoints = [] { return hintsPoints; };
}

bool Hints::ARMode() { return Game::instance && Game::instance->mode == Game::GameMode::AR; }

bool Hints::Counts(const BaseComponent& component) {
    if (component.hintWhenDisabled && component.hintEnabled) return true;
    return component.isEnabled && component.gameObject().activeInHierarchy() && component.hintEnabled &&
           component.hasHint;
}

std::vector<Hint> Hints::GetUseTargetHints(Touchable& useTarget, const View& view) {
    std::vector<Hint> hints;
    for (const std::string& type : useTarget.itemId) {
        if (!Held(type)) continue;
        Hint hint;
        hint.SetData(&useTarget, type, view.id);
        hints.push_back(std::move(hint));
    }
    return hints;
}

std::vector<Hint> Hints::GetViewHints(View& view, const View* currentView) {
    std::vector<Hint> hints;
    for (const auto& entry : view.components) {
        BaseComponent* component = entry.Get();
        if (!component || component->IsDestroying() || !Counts(*component)) continue;
        if (auto* touchable = dynamic_cast<Touchable*>(component)) {
            // The view buttons are how the player moves about, never a step of their own.
            if (touchable->touchableType == Touchable::TouchableType::OpenView) continue;
            if (touchable->touchableType == Touchable::TouchableType::UseTarget) {
                for (Hint& hint : GetUseTargetHints(*touchable, view)) hints.push_back(std::move(hint));
                continue;
            }
        }
        if (auto* reactor = dynamic_cast<InventoryReactor*>(component)) {
            if (!Held(reactor->itemId)) continue;
            Hint hint;
            hint.SetData(reactor, view.id);
            hint.hintType = Hint::HintType::InventoryReaction;
            hint.item = reactor->itemId;
            hints.push_back(std::move(hint));
            continue;
        }
        Hint hint;
        hint.SetData(component, view.id);
        hints.push_back(std::move(hint));
    }
    if (Skippable(view)) {
        if (ARMode()) {
            skippablePuzzles.push_back(view.id);
        } else if (&view != currentView) {
            // The open puzzle is skipped from the window directly; it needs no hint to reach it.
            Hint hint;
            hint.SetData(view.id);
            hints.push_back(std::move(hint));
            skippablePuzzles.push_back(view.id);
        }
    }
    return hints;
}

void Hints::UpdateHintsList() {
    availableHints.clear();
    skippablePuzzles.clear();
    canSkipPuzzle = false;
    Level* level = Level::instance;
    if (!level) {
        engine::Log::Warning("Hints: no level to gather hints from");
        return;
    }
    const View* open = level->currentView.Get();
    for (const auto& entry : level->views) {
        View* view = entry.Get();
        if (!view || view->IsDestroying() || !view->isEnabled) continue;
        for (Hint& hint : GetViewHints(*view, open)) availableHints.push_back(std::move(hint));
    }
    const int openId = open ? open->id : -1;
    for (Hint& hint : availableHints) hint.CalculateScore(openId);
    // Equal ranks keep the order they were gathered in.
    std::stable_sort(availableHints.begin(), availableHints.end(),
                     [](const Hint& a, const Hint& b) { return a.CompareTo(b) < 0; });
    canSkipPuzzle = ARMode() ? !skippablePuzzles.empty() : (open && Skippable(*open));
    DumpHints();
}

bool Hints::IsStale(const Hint& hint) {
    if (hint.hintType != Hint::HintType::OpenView && !hint.component) return true;
    if (hint.hintType == Hint::HintType::OpenView &&
        (!Level::instance || !Level::instance->GetView(hint.viewId)))
        return true;
    if ((hint.hintType == Hint::HintType::UseItem || hint.hintType == Hint::HintType::InventoryReaction) &&
        !Held(hint.item))
        return true;
    return false;
}

bool Hints::ShowHint() {
    const int cost = ShowCost();
    if (hintsPoints < cost) return false;
    Level* level = Level::instance;
    if (!level) return false;
    if (!level->CanShowHint()) return false;
    const auto best = std::find_if(availableHints.begin(), availableHints.end(),
                                   [](const Hint& hint) { return !IsStale(hint); });
    if (best == availableHints.end()) {
        engine::Log::Info("Hints: nothing to suggest");
        return false;
    }
    const Hint chosen = *best;
    const bool hadHint = level->hint.has_value();
    level->ActivateHint(chosen);
    // The level refuses a second hint, and a handler of its camera moves may withdraw the new
    // one at once; only a hint that stands is paid for.
    const bool shown = !hadHint && level->hint && level->hint->hintType == chosen.hintType &&
                       level->hint->viewId == chosen.viewId &&
                       level->hint->component == chosen.component.Get() && level->hint->item == chosen.item;
    if (shown) AddHintPoints(-cost);
    return shown;
}

bool Hints::SkipPuzzle() {
    if (!canSkipPuzzle) return false;
    Level* level = Level::instance;
    if (!level || !level->SkipPuzzle()) return false;
    AddHintPoints(-SkipCost());
    return true;
}

void Hints::AddHintPoints(int points) {
    hintsPoints = std::max(0, hintsPoints + points);
    SaveLoad::Save();
}

void Hints::DumpHints() {
    std::string text = "Hints:";
    for (const Hint& hint : availableHints) text += "\n" + hint.ToString();
    engine::Log::Info(text);
}

void Hints::Reset() {
    hintsPoints = 0;
    availableHints.clear();
    skippablePuzzles.clear();
    canSkipPuzzle = false;
}

}  // namespace game
