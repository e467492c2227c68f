#pragma once
// The cut-scene the pendulum starts: its gears spin up and it lifts, two floor doors slide
// apart, the folding table slides in and opens its side tables, metal pieces fold away and
// the hammer puzzle's targets spring out onto their turning holder; then the doors close and
// the pendulum settles. The whole plan runs on named timers from StartCutScene. From the
// level's start it also keeps the hammer puzzle folded until the plan unfolds it.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class IdleRotator;

class TableCutSceneView : public View {
public:
    // Scene data.
    std::vector<engine::Ref<IdleRotator>> gearsRotators;
    engine::Ref<IdleRotator> targetsRotator;  // the hammer targets' holder
    engine::Ref<engine::GameObject> pendulum;
    std::vector<engine::Ref<engine::GameObject>> doors;
    std::vector<engine::Ref<engine::GameObject>> doorMasks;
    engine::Ref<engine::GameObject> entireTable;
    std::vector<engine::Ref<engine::GameObject>> smallTables;
    engine::Ref<engine::GameObject> targetsContainer;
    std::vector<engine::Ref<engine::GameObject>> targets;
    std::vector<engine::Ref<engine::GameObject>> targetsFoldedPositions;  // one per target
    engine::Ref<engine::GameObject> metalPiecesContainer;
    std::vector<engine::Ref<engine::GameObject>> metalPieces;

    // Run-time state.
    float pendulumYCache = 0.0f;
    std::vector<glm::vec3> unfoldedPositions;  // each target's authored place
    bool doorsOpen = false;

    void Init() override;

    // Called by the level right after it asks for this view to open in 0.5 s.
    void StartCutScene();

    // The timed steps, in the order of the plan.
    void StartIdleRotators();
    void LiftPendulum();
    void ToggleDoors();
    void ShowTable();
    void FoldMetalPieces();
    void LowerPendulum();
    void ExpandSmallTables();
    void MoveTableToOriginalPos(engine::GameObject* table);
    void ExpandHammerPuzzle();
    void StopIdleRotators();
    void OnCutSceneComplete();

    void EnableDoorMasks(bool flag);
    void FoldHammerPuzzle();
    void FoldTargetsContainer(bool fold);

    static constexpr float PlanLength = 8.0f;
    static constexpr float TargetsPopDelay = 1.75f;
};

}  // namespace game
