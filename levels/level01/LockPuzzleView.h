#pragma once
// The pipe lock before the main door. The cast from the press goes into its socket; a right cast
// turns a door away and shows the pipe puzzle, whose buttons shift pipe pieces around rings of
// four places until every bulb has exactly two pieces of its own and lights.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace game {

class BulbLockPuzzle;
class ButtonLockPuzzle;
class CastPartUsed;
class ConveyorController;
class PressHeadView;
class Touchable;

class LockPuzzleView : public Puzzle {
public:
    // Scene data.
    engine::Ref<CastPartUsed> castPartComponent;
    engine::Ref<ConveyorController> conveyorController;
    engine::Ref<PressHeadView> pressHeadView;
    engine::Ref<Touchable> useCastTarget;
    engine::Ref<Touchable> resetButton;
    engine::Ref<engine::GameObject> castContainer;
    engine::Ref<engine::GameObject> pipesPuzzleContainer;
    engine::Ref<engine::GameObject> rotatingDoor;
    engine::Ref<engine::GameObject> handleContainer;
    engine::Ref<engine::GameObject> smallDoor;
    std::vector<engine::Ref<ButtonLockPuzzle>> buttons;  // a button's id is its index here
    std::vector<engine::Ref<BulbLockPuzzle>> bulbs;
    std::vector<engine::Ref<engine::GameObject>> pipes;
    std::vector<engine::Ref<engine::GameObject>> skipPositions;  // one solved place per piece

    // Run-time state.
    engine::Ref<ButtonLockPuzzle> currentButtton;
    std::vector<engine::Ref<engine::GameObject>> pipesToMove;
    std::vector<glm::vec3> pipesStartPositions;
    bool castAccepted = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void SkipPuzzle() override;

    void OnCastPlaced();
    void OnButtonDown(int buttonId);
    void OnMoveComplete();
    void ResetPuzzle();
    void CheckComplete();
    void Reopen();

    // Where a piece goes next on a button's ring: the place after the one it lies at (the
    // nearest within 1 unit; the first place when none is that near), wrapping after the last.
    // Null when the ring is empty.
    static engine::GameObject* NextPlace(const ButtonLockPuzzle& button, const engine::GameObject& piece);

    static constexpr float ReachOfButton = 0.1f;  // a piece this near a button (in its parent's space) is its
    static constexpr float PlaceReach = 1.0f;     // world units

private:
    void EnableButtons(bool flag);
    void OnDoorTurned();
    void OnPuzzleComplete();
};

}  // namespace game
