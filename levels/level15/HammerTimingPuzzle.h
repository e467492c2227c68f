#pragma once
// The hammer puzzle on the folding table: a holder carries targets in a circle, and a hammer
// beside it can be set to one of two lanes and swung. A target goes down only when the swing
// meets it in its own lane; every hit speeds the holder up. With all targets down the puzzle
// is solved and a compartment turns open to offer the crank handle.
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace game {

class ButtonHammerPuzzle;
class IdleRotator;
class TargetHammerPuzzle;
class Touchable;

class HammerTimingPuzzle : public Puzzle {
public:
    // Scene data.
    std::vector<engine::Ref<ButtonHammerPuzzle>> buttons;
    engine::Ref<engine::GameObject> hammer;      // swung about its local y
    engine::Ref<engine::GameObject> hammerHead;  // slid along its local x between the lanes
    int hammerPos = 1;                           // the lane, 0 or 1
    engine::Ref<engine::GameObject> targetsHolder;
    std::vector<engine::Ref<engine::GameObject>> targets;
    std::vector<engine::Ref<engine::GameObject>> foldedPositions;  // where each target goes down to
    engine::Ref<engine::GameObject> handleHolder;
    engine::Ref<Touchable> handlePickup;

    // Run-time state.
    int targetsHitCounter = 0;

    void Init() override;
    void SkipPuzzle() override;

    // A button was pressed.
    void OnButtonDown(const std::string& buttonName);
    // The hammer's head entered a target.
    void OnTargetHit(TargetHammerPuzzle* target);
    void EnableButtons(bool flag);

    void SwingHammer();
    void ResetHammer();
    void OnHitComplete();
    void AdjustHammerPos();
    void OnAdjustComplete();
    void OnPuzzleComplete();
    void ShowHandle();
    void OnHandleShown();
    void ActivatePuzzle();

    // The head's local x in each lane.
    static constexpr float LanePositions[2] = {-0.09f, -0.27f};
    static constexpr float SwingAngle = 95.0f;
    static constexpr float SpeedPerHit = 10.0f;

private:
    IdleRotator* HolderSpin() const;
    void FoldTarget(size_t index);
};

}  // namespace game
