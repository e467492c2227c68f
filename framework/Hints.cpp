#include "framework/Hints.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "core/Game.h"
#include "core/SaveLoad.h"
#include "core/Settings.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/BaseComponent.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/InventoryReactor.h"
#include "framework/LevelAccess.h"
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

std::vector<const View*> Hints::ReachableViews(LevelAccess& level) {
    std::vector<const View*> reach;
    auto add = [&](const View* view) {
        if (!view || view->IsDestroying() || std::find(reach.begin(), reach.end(), view) != reach.end())
            return;
        reach.push_back(view);
    };
    auto openable = [&](int viewId) -> const View* {
        const View* view = level.ViewById(viewId);
        if (!view || !view->isEnabled || view->isCutScene || !level.ViewMayOpen(viewId)) return nullptr;
        return view;
    };
    if (ARMode()) {
        // In AR every view stands open in the room at once.
        for (const auto& entry : level.LevelViews())
            if (const View* view = entry.Get(); view && view->isEnabled) add(view);
        return reach;
    }
    add(level.OpenedView());
    // The room is always a step back away: every live room target that opens a view.
    for (const auto& entry : level.RoomTargets()) {
        const Interactable* spot = entry.Get();
        if (!spot || !spot->IsLive()) continue;
        if (const auto viewId = spot->OpenedViewId()) add(openable(*viewId));
    }
    // Then what those views lead to: their live view buttons, and back to their parents.
    for (size_t i = 0; i < reach.size(); ++i) {
        const View* from = reach[i];
        if (const View* parent = from->parent.Get(); parent && parent->isEnabled) add(parent);
        for (const auto& entry : from->components) {
            const auto* button = dynamic_cast<const Touchable*>(entry.Get());
            if (!button || button->touchableType != Touchable::TouchableType::OpenView ||
                !button->isEnabled || !button->gameObject().activeInHierarchy())
                continue;
            add(openable(button->viewId));
        }
    }
    return reach;
}

std::vector<Hint> Hints::GetUnlistedHints(LevelAccess& level, const std::vector<const View*>& reachable) {
    std::vector<Hint> hints;
    const engine::Scene* scene = level.RoomScene();
    if (!scene) return hints;
    std::unordered_set<const BaseComponent*> listed;
    for (const auto& entry : level.LevelViews())
        if (const View* view = entry.Get())
            for (const auto& component : view->components) listed.insert(component.Get());
    for (const auto& root : scene->roots()) {
        for (BaseComponent* component : root->GetComponentsInChildren<BaseComponent>(true)) {
            if (listed.count(component) || component->IsDestroying() || !Counts(*component)) continue;
            // It belongs to the nearest view of the level above it; under none it is the room's.
            const View* owner = nullptr;
            bool foreign = false;
            for (engine::GameObject* at = &component->gameObject(); at && !owner && !foreign;
                 at = at->parent())
                if (const View* view = at->GetComponent<View>()) {
                    if (level.ViewById(view->id) == view)
                        owner = view;
                    else
                        foreign = true;  // an exit tour pose or the like, not a place of play
                }
            if (foreign) continue;
            if (owner && std::find(reachable.begin(), reachable.end(), owner) == reachable.end()) continue;
            // Outside every view only the room itself counts (not the AR stand beside it).
            const engine::GameObject* room = level.RoomContent();
            if (!owner && room && !component->transform().IsChildOf(&room->transform())) continue;
            const int viewId = owner ? owner->id : -1;
            if (auto* touchable = dynamic_cast<Touchable*>(component)) {
                if (touchable->touchableType == Touchable::TouchableType::OpenView) continue;
                if (touchable->touchableType == Touchable::TouchableType::UseTarget) {
                    for (const std::string& type : touchable->itemId) {
                        if (!Held(type)) continue;
                        Hint hint;
                        hint.SetData(touchable, type, viewId);
                        hints.push_back(std::move(hint));
                    }
                    continue;
                }
            }
            if (auto* reactor = dynamic_cast<InventoryReactor*>(component)) {
                if (!Held(reactor->itemId)) continue;
                Hint hint;
                hint.SetData(reactor, viewId);
                hint.hintType = Hint::HintType::InventoryReaction;
                hint.item = reactor->itemId;
                hints.push_back(std::move(hint));
                continue;
            }
            Hint hint;
            hint.SetData(component, viewId);
            hints.push_back(std::move(hint));
        }
    }
    return hints;
}

std::vector<Hint> Hints::GetRoomHints(const LevelAccess& level) {
    std::vector<Hint> hints;
    for (const auto& entry : level.RoomTargets()) {
        Interactable* spot = entry.Get();
        if (!spot || !spot->IsLive() || spot->reactionType == Interactable::ReactionType::View) continue;
        Hint hint;
        hint.SetData(spot);
        hints.push_back(std::move(hint));
    }
    return hints;
}

void Hints::UpdateHintsList() {
    availableHints.clear();
    skippablePuzzles.clear();
    canSkipPuzzle = false;
    LevelAccess* level = LevelAccess::Current();
    if (!level) {
        engine::Log::Warning("Hints: no level to gather hints from");
        return;
    }
    // The player asks for help: a hint still up that leads nowhere gives way to the new list.
    level->WithdrawSpentHint();
    const View* open = level->OpenedView();
    const std::vector<const View*> reachable = ReachableViews(*level);
    for (const auto& entry : level->LevelViews()) {
        View* view = entry.Get();
        if (!view || view->IsDestroying() || !view->isEnabled) continue;
        // A step in a view the player cannot get into leads nowhere.
        if (std::find(reachable.begin(), reachable.end(), view) == reachable.end()) continue;
        for (Hint& hint : GetViewHints(*view, open)) availableHints.push_back(std::move(hint));
    }
    for (Hint& hint : GetUnlistedHints(*level, reachable)) availableHints.push_back(std::move(hint));
    // With nothing left to do in any view, the way on is a target in the room itself: the
    // door that opens from the room, the exit once it is open.
    if (availableHints.empty())
        for (Hint& hint : GetRoomHints(*level)) availableHints.push_back(std::move(hint));
    const int openId = open ? open->id : -1;
    for (Hint& hint : availableHints) hint.CalculateScore(openId);
    // Equal ranks keep the order they were gathered in.
    std::stable_sort(availableHints.begin(), availableHints.end(),
                     [](const Hint& a, const Hint& b) { return a.CompareTo(b) < 0; });
    canSkipPuzzle = ARMode() ? !skippablePuzzles.empty() : (open && Skippable(*open));
    DumpHints();
}

bool Hints::IsStale(const Hint& hint) {
    if (hint.hintType == Hint::HintType::Touch && !hint.component) {
        const Interactable* spot = hint.interactable.Get();
        return !spot || !spot->IsLive();
    }
    if (hint.hintType != Hint::HintType::OpenView && !hint.component) return true;
    if (hint.hintType == Hint::HintType::OpenView &&
        (!LevelAccess::Current() || !LevelAccess::Current()->ViewById(hint.viewId)))
        return true;
    if ((hint.hintType == Hint::HintType::UseItem || hint.hintType == Hint::HintType::InventoryReaction) &&
        !Held(hint.item))
        return true;
    return false;
}

bool Hints::CanStillBeFollowed(const Hint& hint) {
    if (IsStale(hint)) return false;
    const LevelAccess* level = LevelAccess::Current();
    auto viewStands = [level](int viewId) {
        const View* view = level ? level->ViewById(viewId) : nullptr;
        return view && !view->IsDestroying() && view->isEnabled;
    };
    if (hint.hintType == Hint::HintType::OpenView) {
        if (!viewStands(hint.viewId)) return false;
        const auto* puzzle = dynamic_cast<const Puzzle*>(level->ViewById(hint.viewId));
        return !(puzzle && puzzle->isComplete);
    }
    const BaseComponent* component = hint.component.Get();
    if (!component) return true;  // a room target, live by IsStale
    if (component->IsDestroying() || !Counts(*component)) return false;
    return hint.viewId < 0 || viewStands(hint.viewId);
}

bool Hints::ShowHint() {
    const int cost = ShowCost();
    if (hintsPoints < cost) return false;
    LevelAccess* level = LevelAccess::Current();
    if (!level) return false;
    if (!level->HintAllowed()) return false;
    level->WithdrawSpentHint();
    const auto best = std::find_if(availableHints.begin(), availableHints.end(),
                                   [](const Hint& hint) { return !IsStale(hint); });
    if (best == availableHints.end()) {
        engine::Log::Info("Hints: nothing to suggest");
        return false;
    }
    const Hint chosen = *best;
    const bool hadHint = level->PresentedHint().has_value();
    level->PresentHint(chosen);
    // The level refuses a second hint, and a handler of its camera moves may withdraw the new
    // one at once; only a hint that stands is paid for.
    const std::optional<Hint>& up = level->PresentedHint();
    const bool shown = !hadHint && up && up->hintType == chosen.hintType && up->viewId == chosen.viewId &&
                       up->component == chosen.component.Get() &&
                       up->interactable == chosen.interactable.Get() && up->item == chosen.item;
    if (shown) AddHintPoints(-cost);
    return shown;
}

bool Hints::SkipPuzzle() {
    if (!canSkipPuzzle) return false;
    LevelAccess* level = LevelAccess::Current();
    if (!level || !level->SkipOpenPuzzle()) return false;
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
