#pragma once
// The live level as the views, the hint finder and the camera rig see it: its registry of
// views and room targets, the open view, the hint it presents and the skip. The level announces
// itself with SetCurrent when it initialises; a level that has gone with its scene reads as
// absent, so none of them reaches into a destroyed level.
#include <optional>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Hint.h"
#include "framework/LevelServices.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class Interactable;
class Level;
class View;

class LevelAccess : public detail::ServiceSlot<LevelAccess> {
public:
    virtual ~LevelAccess() = default;

    // The level component itself: what a view keeps as its `level`, what level events carry.
    virtual Level* LevelComponent() = 0;

    // ---- the registry
    // The views in id order; entries may be empty.
    virtual const std::vector<engine::Ref<View>>& LevelViews() const = 0;
    // The room's tap targets; entries may be empty.
    virtual const std::vector<engine::Ref<Interactable>>& RoomTargets() const = 0;
    // The view open now, or null in the room.
    virtual View* OpenedView() const = 0;
    // The first view of this id, or null.
    virtual View* ViewById(int viewId) const = 0;
    // The level's own rule on opening a view (beyond it being enabled).
    virtual bool ViewMayOpen(int viewId) = 0;
    // The room as a whole (null: the level names none, the whole scene is the room).
    virtual engine::GameObject* RoomContent() const = 0;
    // The scene the level plays in.
    virtual const engine::Scene* RoomScene() const = 0;

    // ---- hints and skips
    virtual bool HintAllowed() = 0;
    // The hint the level presents now, if any.
    virtual const std::optional<Hint>& PresentedHint() const = 0;
    virtual void PresentHint(const Hint& hint) = 0;
    // Takes down the hint shown now when it can no longer be followed.
    virtual void WithdrawSpentHint() = 0;
    // True only when a puzzle accepted the skip.
    virtual bool SkipOpenPuzzle() = 0;
};

}  // namespace game
