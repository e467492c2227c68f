/*
 * Carries a level's single hint, kept in level.hint, from showing to taking down, and passes a
 * skip request to a puzzle. ActivateHint stores the hint, brings the player back to where it can
 * be followed and then announces it. HintEvent ends it once the player has done what it asks,
 * while WithdrawSpentHint ends one that can no longer be followed. Calls into the level and its
 * events may clear level.hint on the way, so it is tested again after them.
 */
#include "framework/LevelHintPresenter.h"

#include <string>

#include "core/AR.h"
#include "core/AnalyticsManager.h"
#include "core/Game.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/BaseComponent.h"
#include "framework/Hints.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/Level.h"
#include "framework/LevelHud.h"
#include "framework/Puzzle.h"
#include "framework/View.h"

namespace game {

namespace {

LevelHud* Hud() { return LevelHud::Current(); }

}  // namespace

void LevelHintPresenter::WithdrawSpentHint() {
    if (!level.hint || Hints::CanStillBeFollowed(*level.hint)) return;
    engine::Log::Info("The active hint can no longer be followed and is withdrawn: " +
                      level.hint->ToString());
    level.DeactivateHint();
}

// A spent hint is cleared first so that it can't block the new one. A hint that can still be
// followed wins, and the new one is dropped with a log line.
void LevelHintPresenter::ActivateHint(const Hint& h) {
    WithdrawSpentHint();
    if (level.hint) {
        engine::Log::Info("There already is an active hint: " + level.hint->ToString());
        return;
    }
    if (LevelHud* hud = Hud()) hud->ResetHelpButton();
    engine::Log::Info("Activate Hint: " + h.ToString());
    // Stored before any camera step, because handlers run by those steps may look at the hint or
    // withdraw it.
    level.hint = h;

    // The view id serves as an index here, so it is range-checked: with 5 views, ids 0 to 4 pass,
    // 5 gives null and a warning, and a negative id means a step in the room.
    View* hinted = h.viewId >= 0 && h.viewId < static_cast<int>(level.views.size())
                       ? level.views[static_cast<size_t>(h.viewId)].Get()
                       : nullptr;
    if (hinted)
        level.FocusOnView(hinted);
    else if (h.viewId >= 0)
        engine::Log::Warning("Level: the hint names no view of this level (view id " +
                             std::to_string(h.viewId) + "); the camera stays");

    // For a hint about using an item, that item is deselected if it is the selected one; another
    // selected item stays as it is.
    Inventory* bar = Inventory::instance;
    if ((h.hintType == Hint::HintType::InventoryReaction || h.hintType == Hint::HintType::UseItem) && bar &&
        bar->GetSelectedItemType() == h.item)
        bar->DeselectItem();

    // HintEvent ends an OpenView hint as soon as the view's wasOpened is set, so a flag left from
    // an earlier visit must be cleared or the hint would end at the next event.
    if (h.hintType == Hint::HintType::OpenView) {
        if (hinted) hinted->wasOpened = false;
        if (View* open = level.currentView.Get()) {
            if (!open->isCutScene) {
                level.OpenMainCamera(false);
            } else {
                // An open cut-scene is left only when the hinted view has a parent and that parent
                // is another view; otherwise it stays open.
                const View* parent = hinted ? hinted->parent.Get() : nullptr;
                if (parent && parent != open) level.OpenMainCamera(false);
            }
        }
    }

    // currentView is read again since the steps above may have changed it. If the hinted view 4
    // has view 2 as parent, an open view 2 or 4 stays, while an open view 3 that is no cut-scene
    // is left.
    if (h.viewId >= 0) {
        if (View* open = level.currentView.Get();
            open && open != hinted && !open->isCutScene && !(hinted && hinted->parent.Get() == open))
            level.OpenMainCamera(false);
    } else if (View* open = level.currentView.Get(); open && !open->isCutScene) {
        // A step of the room itself is taken from the room.
        level.OpenMainCamera(false);
    }

    // A CloseView handler may have withdrawn the hint meanwhile.
    if (!level.hint) return;
    const BaseComponent* target = level.hint->component.Get();
    AnalyticsManager::TrackHintUsed(Hint::TypeName(level.hint->hintType),
                                    target ? target->gameObject().name() : "", level.hint->item);
    EventManager::FireLevelEvent(EventManager::LevelEventType::HintUsed, &level, Payload::Of(*level.hint));
    // A HintUsed handler can end the hint too, and the lines below dereference it.
    if (!level.hint) return;
    if (LevelHud* hud = Hud()) hud->HideHelpButton(false);
    if (bar) bar->ActivateItem(level.hint->item, true);
    level.UpdateHint();
}

void LevelHintPresenter::HintEvent(BaseComponent* component) {
    LevelHud* hud = Hud();
    auto restartHelpTimer = [hud] {
        if (!hud) return;
        hud->ResetHelpButton();
        hud->StartHintTimer();
    };
    // Acting on a component counts as progress and restarts the help timer even with no hint
    // shown. A null component, meaning a view opened, restarts it only while an OpenView hint is
    // shown.
    if (component) {
        restartHelpTimer();
        if (!level.hint) return;
    } else {
        if (!level.hint) return;
        if (level.hint->hintType == Hint::HintType::OpenView) restartHelpTimer();
    }
    if (level.hint->hintType == Hint::HintType::OpenView) {
        const View* hinted = level.GetView(level.hint->viewId);
        if (hinted && hinted->wasOpened) {
            level.DeactivateHint();
            return;
        }
    }
    // The null test keeps a view-opened event from matching a hint that has no component.
    if (component && level.hint->component.Get() == component) level.DeactivateHint();
}

// An OpenView hint points at the view's interactable, or at the view itself without one. Other
// hints prefer their component over their interactable.
engine::GameObject* LevelHintPresenter::GetHintLocation(const std::optional<Hint>& h) const {
    if (!h || h->hintType == Hint::HintType::InventoryReaction) return nullptr;
    engine::GameObject* object = nullptr;
    if (h->hintType == Hint::HintType::OpenView) {
        if (const View* view = level.GetView(h->viewId)) {
            if (Interactable* own = view->interactable.Get())
                object = &own->gameObject();
            else
                object = &view->gameObject();
        }
    } else if (BaseComponent* target = h->component.Get()) {
        object = &target->gameObject();
    } else if (Interactable* spot = h->interactable.Get()) {
        object = &spot->gameObject();
    }
    if (!object) return nullptr;
    // A child named HintLocation overrides the object's own position.
    if (engine::GameObject* location = object->FindChild("HintLocation")) return location;
    return object;
}

bool LevelHintPresenter::SkipPuzzle() {
    // Success is read back from skipped, because the puzzle may turn the request down; a null view
    // or one that is no puzzle fails at the cast.
    auto skip = [](View* view) {
        auto* puzzle = dynamic_cast<Puzzle*>(view);
        if (!puzzle || puzzle->isComplete || !puzzle->canSkip) return false;
        puzzle->SkipPuzzle();
        return puzzle->skipped;
    };

    // In AR the puzzle is picked by distance to the camera, not by the open view; without a camera
    // object, distances are taken from the world origin.
    if (Game::instance && Game::instance->mode == Game::GameMode::AR) {
        glm::vec3 viewer(0.0f);
        if (AR::instance)
            if (engine::GameObject* arCamera = AR::instance->cameraObject.Get())
                viewer = arCamera->transform().position();
        View* nearest = nullptr;
        float best = 0.0f;
        for (int viewId : Hints::skippablePuzzles) {
            View* view = level.GetView(viewId);
            if (!view) continue;
            const float distance = glm::distance(view->transform().position(), viewer);
            // The first view found is taken whatever its distance. After that, distances 3, 1.5
            // and 1.5 choose the second, since a tie keeps the earlier one.
            if (!nearest || distance < best) {
                nearest = view;
                best = distance;
            }
        }
        if (!nearest || !skip(nearest)) return false;
        WithdrawSpentHint();
        level.FocusOnView(nearest);
        return true;
    }

    View* open = level.currentView.Get();
    if (!open || !skip(open)) return false;
    // The skip usually switches the puzzle's controls off; a hint on one of them is spent.
    WithdrawSpentHint();
    return true;
}

}  // namespace game
