#pragma once
// The foundry's production line as one timed machine: the robot arm fetches ore stones from the
// pit and drops them on the belt, the belt carries them past the burners and under the press,
// and they fall off its end. The player switches the line on piece by piece (arm fuse, drive
// shaft, burners, press lever); a stone is stamped into a cast only when the belt runs, the
// burners burn and the press is on at the moment of the stroke.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class ConveyerLeverCoverView;
class IdleRotator;
class Level1;
class OreStone;
class PressHeadView;

class ConveyorController : public engine::Component {
public:
    // Scene data.
    engine::Ref<Level1> level01;
    engine::Ref<PressHeadView> pressPuzzle;
    engine::Ref<ConveyerLeverCoverView> conveyerLeverView;
    engine::Ref<engine::GameObject> mainCamera;  // its local yaw decides the press sounds and shakes
    engine::Ref<engine::GameObject> pressArm;
    std::vector<engine::Ref<engine::GameObject>> armParts;
    std::vector<engine::Ref<engine::GameObject>> armPartsCache;        // centre pose
    std::vector<engine::Ref<engine::GameObject>> armPartsOrePitPos;    // pit pose
    std::vector<engine::Ref<engine::GameObject>> armPartsConveyorPos;  // belt pose
    int armTargetPos = 0;                                              // 0 centre, 1 pit, 2 belt
    engine::Ref<engine::GameObject> clamp1;
    engine::Ref<engine::GameObject> clamp2;
    engine::Ref<engine::GameObject> stonesHolder;
    engine::Ref<engine::GameObject> stoneSpawnPos;
    engine::Ref<engine::GameObject> stonePrefab;
    engine::Ref<engine::GameObject> meltedStone;
    engine::Ref<engine::GameObject> conveyerStonesHolder;
    engine::Ref<engine::GameObject> stoneFallPos;
    engine::Ref<engine::GameObject> stampMatrix;
    std::vector<engine::Ref<IdleRotator>> conveyorRotators;
    engine::Ref<engine::MeshRenderer> conveyorRend;
    float scrollSpeed = 0.15f;

    // Run-time state.
    std::vector<engine::Ref<engine::GameObject>> allStones;  // oldest first
    float textureOffset = 0.0f;
    bool pressIsOn = false;
    bool burnerIsOn = false;
    bool conveyorIsOn = false;
    bool hasOre = false;
    bool armIsPaused = false;
    bool stonePending = false;
    bool castPlaced = false;
    bool isDemoHit = false;
    int stonesMade = 0;  // numbers the stones' names, so each one has a path of its own

    // ---- what the rest of the level calls
    void OnArmActivated();
    void StartConveyor();
    void StartPress();
    void StopPress();
    void StopConveyorOnCastPlaced();
    void ShowPressPuzzle(bool show);
    void MoveToCenter();
    void MoveToOrePit();
    void MoveToConveyor();
    void PickupOre(float delay);

    // ---- the line's own steps (named delayed actions)
    void MoveArm();
    void OnArmMoveComplete();
    void DropOre(float delay);
    void DropOnConveyerDelayed();
    void StartMovingStone();
    void MoveStone();
    void ThrowStone();
    void RemoveStone();
    void LowerPress();
    void LiftPress();
    void DoPressShake();
    void DoDemoPressHit();
    void FoldClamp(bool fold, float delay);
    void SpawnStone();

    // The pose list for armTargetPos.
    const std::vector<engine::Ref<engine::GameObject>>& GetPositionsData() const;
    // The live stone nearest the stamping point within reach, or null.
    engine::GameObject* NearestStone() const;
    // Whether the room camera faces the press (yaw strictly between 25 and 165 degrees).
    bool CameraFacesPress() const;

    void Start() override;
    void Update() override;

    // The line's timings, seconds.
    static constexpr float ArmMoveTime = 1.35f;
    static constexpr float BeltWait = 2.35f;
    static constexpr float RideTime = 14.0f;
    static constexpr float PressDelay = 8.35f;
    static constexpr float StrokeTime = 0.25f;
    static constexpr float LiftTime = 1.5f;
    static constexpr float RemoveDelay = 3.0f;
    static constexpr float RestY = 4.44f;
    static constexpr float StrokeY = 3.55f;
    static constexpr float DemoDelay = 2.0f;

private:
    void MovePartsTo(const std::vector<engine::Ref<engine::GameObject>>& poses);
    void StampShape(engine::GameObject* stone);
    void BreakStone(engine::GameObject* stone);
    engine::GameObject* Newest() const;
    OreStone* StoneOf(engine::GameObject* stone) const;
    void Prune();
};

}  // namespace game
