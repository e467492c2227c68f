/*
 * Runs the ore line: an arm that fetches stones, a belt that carries them and a press that stamps
 * or breaks them. Stages follow one another through tween ends and delayed calls: the arm drops a
 * stone, MoveStone starts its ride and books LowerPress, and LiftPress works on the stone nearest
 * the stamp. allStones keeps the stones in the order made, so its front is the oldest and Newest()
 * the one last fetched. If the belt is off at a drop, armIsPaused halts the arm until
 * StartConveyor. castPlaced ends the arm's cycle and further strokes.
 */
#include "levels/level01/ConveyorController.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "core/SoundEngine.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/IdleRotator.h"
#include "framework/View.h"
#include "levels/level01/ConveyerLeverCoverView.h"
#include "levels/level01/Level1.h"
#include "levels/level01/Level1Registrations.h"
#include "levels/level01/OreStone.h"
#include "levels/level01/PressHeadView.h"

namespace game {

using engine::Ease;
using engine::GameObject;
using engine::Tween;

void ConveyorController::Start() {
    // The belt's material is its own from the start, so the scroll touches no other renderer.
    textureOffset = 0.0f;
}

void ConveyorController::Update() {
    if (!conveyorIsOn) return;
    // deltaTime keeps the scroll speed the same at any frame rate; both maps get the same offset
    // so that the bumps stay on the picture.
    textureOffset += engine::Time::Current().deltaTime * scrollSpeed;
    if (engine::MeshRenderer* belt = conveyorRend.Get()) {
        belt->material.SetTextureOffset("_MainTex", {textureOffset, 0.0f});
        belt->material.SetTextureOffset("_BumpMap", {textureOffset, 0.0f});
    }
}

// ---- the arm -----------------------------------------------------------------------------

const std::vector<engine::Ref<GameObject>>& ConveyorController::GetPositionsData() const {
    if (armTargetPos == 1) return armPartsOrePitPos;
    if (armTargetPos == 2) return armPartsConveyorPos;
    return armPartsCache;
}

void ConveyorController::MovePartsTo(const std::vector<engine::Ref<GameObject>>& poses) {
    // A pose list shorter than the arm moves only the parts it names.
    const size_t n = std::min(poses.size(), armParts.size());
    for (size_t i = 0; i < n; ++i) {
        GameObject* part = armParts[i].Get();
        const GameObject* pose = poses[i].Get();
        if (!part || !pose) continue;
        // Ended first, or a move still under way would pull the part toward its old pose against
        // the new one.
        Tween::Cancel(*part);
        const engine::Transform& to = pose->transform();
        Tween::MoveLocal(part, to.localPosition(), ArmMoveTime).SetEase(Ease::OutQuad);
        Tween::RotateLocal(part, to.localEulerAngles(), ArmMoveTime).SetEase(Ease::OutQuad);
        Tween::ScaleLocal(part, to.localScale(), ArmMoveTime).SetEase(Ease::OutQuad);
    }
}

// One step of the arm's loop; armTargetPos and hasOre must be set before the call. The loop runs
// rest, pit, rest, belt: each step books OnArmMoveComplete, which picks the next place and calls
// back here. While paused, a step to rest returns without booking, and that is what halts the
// loop.
void ConveyorController::MoveArm() {
    if (armTargetPos == 0 && armIsPaused) return;
    MovePartsTo(GetPositionsData());
    float wait = ArmMoveTime;
    if (armTargetPos == 2) {
        DropOre(1.0f);
        wait = BeltWait;
    } else if (armTargetPos == 1) {
        SpawnStone();
        FoldClamp(true, 0.0f);
    }
    if (!castPlaced)
        content::InvokeNamed(*this, "OnArmMoveComplete", wait, &ConveyorController::OnArmMoveComplete);
}

// From either end the arm goes back to 0, and from there hasOre picks the next end: true leads to
// the belt, false to the pit. It changes as the arm leaves, so on the way to the pit it is already
// true, which the callback in FoldClamp relies on.
void ConveyorController::OnArmMoveComplete() {
    if (armTargetPos == 1 || armTargetPos == 2) {
        armTargetPos = 0;
    } else if (hasOre) {
        armTargetPos = 2;
        hasOre = false;
    } else {
        armTargetPos = 1;
        hasOre = true;
    }
    MoveArm();
}

void ConveyorController::OnArmActivated() {
    if (!armIsPaused) {
        armTargetPos = 0;
        MoveArm();
        return;
    }
    // The flag is cleared before MoveArm, which would otherwise refuse the step to rest. The stone
    // dropped while the belt stood still starts its ride now; if the belt is still off, the pause
    // is set again.
    armIsPaused = false;
    armTargetPos = 0;
    MoveArm();
    if (conveyorIsOn)
        MoveStone();
    else
        armIsPaused = true;
}

void ConveyorController::MoveToCenter() {
    armTargetPos = 0;
    MoveArm();
}

void ConveyorController::MoveToOrePit() {
    armTargetPos = 1;
    hasOre = true;
    MoveArm();
}

void ConveyorController::MoveToConveyor() {
    armTargetPos = 2;
    hasOre = false;
    MoveArm();
}

void ConveyorController::PickupOre(float delay) {
    SpawnStone();
    FoldClamp(true, delay);
}

// Fetching and letting go are the same motion, a 20 degree turn out and back that takes 1 s after
// the delay. hasOre, read at its end, tells them apart: only a fetch attaches the newest stone to
// the holder. The callback hangs on clamp2, so without that object no stone is attached.
void ConveyorController::FoldClamp(bool, float delay) {
    GameObject* first = clamp1.Get();
    GameObject* second = clamp2.Get();
    if (first)
        Tween::RotateAround(first, {0.0f, 0.0f, 1.0f}, 20.0f, 0.5f)
            .SetDelay(delay)
            .SetEase(Ease::OutQuad)
            .SetLoops(2, engine::LoopType::PingPong);
    if (!second) return;
    engine::Ref<ConveyorController> self(this);
    Tween::RotateAround(second, {0.0f, 0.0f, 1.0f}, 20.0f, 0.5f)
        .SetDelay(delay)
        .SetEase(Ease::OutQuad)
        .SetLoops(2, engine::LoopType::PingPong)
        .OnComplete([self] {
            ConveyorController* line = self.Get();
            if (!line || !line->hasOre) return;
            // The arm now carries the stone.
            GameObject* stone = line->Newest();
            GameObject* holder = line->stonesHolder.Get();
            if (stone && holder) stone->transform().SetParent(&holder->transform(), true);
        });
}

void ConveyorController::SpawnStone() {
    const GameObject* templ = stonePrefab.Get();
    GameObject* spawn = stoneSpawnPos.Get();
    if (!templ || !spawn) {
        engine::Log::Error(content::Where(*this, "stonePrefab, stoneSpawnPos") +
                           " must be set to make stones");
        return;
    }
    GameObject* stone = engine::Instantiate(*templ, spawn->parent());
    if (!stone) return;
    stone->SetName("OreStone" + std::to_string(++stonesMade));
    stone->SetActive(true);
    stone->transform().SetLocalPosition(spawn->transform().localPosition());
    stone->transform().SetLocalRotation(spawn->transform().localRotation());
    if (OreStone* ore = stone->GetComponent<OreStone>())
        ore->conveyorController = engine::Ref<ConveyorController>(this);
    Tween::MoveLocalY(stone, 0.23f, 0.5f);
    allStones.emplace_back(stone);
}

// ---- the belt ----------------------------------------------------------------------------

void ConveyorController::StartConveyor() {
    conveyorIsOn = true;
    for (const auto& entry : conveyorRotators)
        if (IdleRotator* roller = entry.Get()) {
            roller->StartIdle();
            roller->SpeedUpToMax(0.0f);
        }
    if (armIsPaused) OnArmActivated();
}

// With a delay of 1, counted from the arm's start, the stone leaves the clamp at 1 s, lands at
// 1.18 s and StartMovingStone runs at 1.2 s.
void ConveyorController::DropOre(float delay) {
    FoldClamp(false, delay);
    content::InvokeNamed(*this, "DropOnConveyerDelayed", delay, &ConveyorController::DropOnConveyerDelayed);
}

void ConveyorController::DropOnConveyerDelayed() {
    GameObject* stone = Newest();
    if (!stone) return;
    // It drops into the room's own space (the level's content; without a level, the line's root).
    const Level* level = level01.Get() ? static_cast<const Level*>(level01.Get()) : Level::instance;
    GameObject* room = level && level->content ? level->content.Get() : gameObject().root();
    // The new parent comes first, as the 0.71 below is a height in that parent's space.
    if (room) stone->transform().SetParent(&room->transform(), true);
    Tween::MoveLocalY(stone, 0.71f, 0.18f).SetEase(Ease::InQuad);
    content::InvokeNamed(*this, "StartMovingStone", 0.2f, &ConveyorController::StartMovingStone);
}

void ConveyorController::StartMovingStone() {
    if (conveyorIsOn)
        MoveStone();
    else
        armIsPaused = true;
}

void ConveyorController::MoveStone() {
    stonePending = true;
    GameObject* stone = Newest();
    if (!stone) return;
    // Done before the tween, whose end point is a local position and so depends on the parent.
    if (GameObject* holder = conveyerStonesHolder.Get())
        stone->transform().SetParent(&holder->transform(), true);
    if (const GameObject* end = stoneFallPos.Get()) {
        engine::Ref<ConveyorController> self(this);
        Tween::MoveLocal(stone, end->transform().localPosition(), RideTime)
            .SetEase(Ease::Linear)
            .OnComplete([self] {
                if (ConveyorController* line = self.Get()) line->ThrowStone();
            });
    }
    // Booked even with the press off: LowerPress checks pressIsOn when it runs, so a press started
    // during the delay still strikes.
    content::InvokeNamed(*this, "LowerPress", PressDelay, &ConveyorController::LowerPress);
    // Melting is decided as the ride starts; a burner lit later does not melt this stone from
    // here.
    if (burnerIsOn && conveyorIsOn)
        if (OreStone* ore = StoneOf(stone)) ore->Melt(meltedStone.Get());
}

// Acts on the front of the list, not on a stone handed in: stones ride in the order made, so the
// one at the end of the belt is the oldest. Prune runs first, or a dead entry could stand at the
// front. Clearing isKinematic leaves the stone to physics, and RemoveStone follows after
// RemoveDelay.
void ConveyorController::ThrowStone() {
    Prune();
    if (allStones.empty()) return;
    if (GameObject* oldest = allStones.front().Get())
        if (engine::Rigidbody* body = oldest->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    content::InvokeNamed(*this, "RemoveStone", RemoveDelay, &ConveyorController::RemoveStone);
}

void ConveyorController::RemoveStone() {
    Prune();
    if (allStones.empty()) return;
    GameObject* oldest = allStones.front().Get();
    allStones.erase(allStones.begin());
    if (oldest) oldest->Destroy();
}

// ---- the press ---------------------------------------------------------------------------

void ConveyorController::StartPress() {
    DoDemoPressHit();
    SoundEngine::PlaySound("LVL1_leverturnpresson");
}

void ConveyorController::DoDemoPressHit() {
    pressIsOn = true;
    if (stonePending) return;
    isDemoHit = true;
    content::InvokeNamed(*this, "LowerPress", DemoDelay, &ConveyorController::LowerPress);
    SoundEngine::PlaySound("LVL1_pressprint", 0.65f, DemoDelay);
}

// pressIsOn goes false first: LiftPress may still find a stone, but StampShape and BreakStone then
// return at once, so the ram rises without touching it. Cancelling its tween keeps the cut stroke
// from calling LiftPress as well.
void ConveyorController::StopPress() {
    pressIsOn = false;
    if (GameObject* ram = pressArm.Get()) Tween::Cancel(*ram);
    LiftPress();
    if (PressHeadView* head = pressPuzzle.Get()) head->ShowPuzzle(true);
    if (ConveyerLeverCoverView* box = conveyerLeverView.Get()) box->UpdateHints();
}

void ConveyorController::ShowPressPuzzle(bool show) {
    if (PressHeadView* head = pressPuzzle.Get()) head->ShowPuzzle(show);
}

bool ConveyorController::CameraFacesPress() const {
    const GameObject* cam = mainCamera.Get();
    if (!cam) return false;
    // fmod keeps the sign, so -300 becomes 60 after the added turn and counts as facing, while -90
    // becomes 270 and does not. 400 comes down to 40. The limits 25 and 165 themselves are
    // outside.
    float yaw = std::fmod(cam->transform().localEulerAngles().y, 360.0f);
    if (yaw < 0.0f) yaw += 360.0f;
    return yaw > 25.0f && yaw < 165.0f;
}

// Both conditions are read when the delay has run out, so strokes booked earlier lapse once the
// press is off or a cast is placed.
void ConveyorController::LowerPress() {
    if (!pressIsOn || castPlaced) return;
    GameObject* ram = pressArm.Get();
    if (!ram) return;
    engine::Ref<ConveyorController> self(this);
    Tween::MoveLocalY(ram, StrokeY, StrokeTime).SetEase(Ease::InQuad).OnComplete([self] {
        if (ConveyorController* line = self.Get()) line->LiftPress();
    });
    const Level1* level = level01.Get();
    const View* open = level ? level->currentView.Get() : nullptr;
    const View* collect = level ? level->castCollectView.Get() : nullptr;
    // Heard only with the camera turned to the press and no view open but the cast collecting one.
    if (CameraFacesPress() && (!open || open == collect)) SoundEngine::PlaySound("LVL1_pressprint", 0.65f);
    content::InvokeNamed(*this, "DoPressShake", StrokeTime, &ConveyorController::DoPressShake);
}

void ConveyorController::DoPressShake() {
    Level1* level = level01.Get();
    if (level && CameraFacesPress() && !level->currentView) level->Shake(0.35f, 0.25f, true);
}

// Called with the ram at the bottom, or by StopPress. A demo stroke spends its flag and leaves the
// stones alone; otherwise, on a running belt, the nearest stone is stamped if the burner is on and
// broken if it is off. The ram goes up in each case.
void ConveyorController::LiftPress() {
    if (isDemoHit) {
        isDemoHit = false;
    } else if (conveyorIsOn) {
        if (GameObject* stone = NearestStone()) {
            if (burnerIsOn)
                StampShape(stone);
            else
                BreakStone(stone);
        }
    }
    if (GameObject* ram = pressArm.Get()) Tween::MoveLocalY(ram, RestY, LiftTime).SetEase(Ease::OutQuad);
}

engine::GameObject* ConveyorController::NearestStone() const {
    const GameObject* point = stampMatrix.Get();
    if (!point) return nullptr;
    const glm::vec3 at = point->transform().position();
    GameObject* best = nullptr;
    // Stones 100 units or more from the stamp don't count; at equal distance the older one wins,
    // as only a smaller distance replaces it.
    float bestDistance = 100.0f;
    for (const auto& entry : allStones) {
        GameObject* stone = entry.Get();
        if (!stone) continue;
        const float d = glm::distance(stone->transform().position(), at);
        if (d < bestDistance) {
            bestDistance = d;
            best = stone;
        }
    }
    return best;
}

void ConveyorController::StampShape(GameObject* stone) {
    if (!pressIsOn) return;
    OreStone* ore = StoneOf(stone);
    const PressHeadView* head = pressPuzzle.Get();
    if (ore) ore->StampShape(head ? head->currentShapeIndex : std::string("11"));
}

void ConveyorController::BreakStone(GameObject* stone) {
    if (!pressIsOn || !stone) return;
    // Off the list, the stone is passed over by NearestStone, Newest and ThrowStone. Were its ride
    // left to end, ThrowStone would act on whichever stone is then at the front instead.
    allStones.erase(std::remove_if(allStones.begin(), allStones.end(),
                                   [stone](const engine::Ref<GameObject>& s) { return s.Get() == stone; }),
                    allStones.end());
    // Its ride ends here, so it never reaches the end of the belt.
    Tween::Cancel(*stone);
    if (OreStone* ore = StoneOf(stone)) ore->BreakInPieces();
}

// ---- winding down ------------------------------------------------------------------------

void ConveyorController::StopConveyorOnCastPlaced() {
    // Set first: MoveArm then books no further step and LowerPress starts no new stroke. One
    // already under way still finishes.
    castPlaced = true;
    // The name must match the one MoveArm books with.
    content::CancelNamed(*this, "OnArmMoveComplete");
    for (size_t i = 0; i < std::min(armParts.size(), armPartsCache.size()); ++i) {
        GameObject* part = armParts[i].Get();
        const GameObject* pose = armPartsCache[i].Get();
        if (!part || !pose) continue;
        Tween::Cancel(*part);
        Tween::MoveLocal(part, pose->transform().localPosition(), ArmMoveTime).SetEase(Ease::OutQuad);
        Tween::RotateLocal(part, pose->transform().localEulerAngles(), ArmMoveTime).SetEase(Ease::OutQuad);
        Tween::ScaleLocal(part, pose->transform().localScale(), ArmMoveTime).SetEase(Ease::OutQuad);
    }
    // While hasOre is set the newest stone belongs to the arm, not the belt; it is hidden rather
    // than destroyed and stays in allStones.
    if (hasOre)
        if (GameObject* stone = Newest()) stone->SetActive(false);
    SoundEngine::FadeOutSound("LVL1_line_work_lp", 1.0f);
}

// ---- small helpers -----------------------------------------------------------------------

void ConveyorController::Prune() {
    allStones.erase(std::remove_if(allStones.begin(), allStones.end(),
                                   [](const engine::Ref<GameObject>& s) { return !s.Get(); }),
                    allStones.end());
}

// Skips dead entries rather than erasing them: it is const, and Prune does the erasing.
engine::GameObject* ConveyorController::Newest() const {
    for (auto it = allStones.rbegin(); it != allStones.rend(); ++it)
        if (GameObject* stone = it->Get()) return stone;
    return nullptr;
}

OreStone* ConveyorController::StoneOf(GameObject* stone) const {
    return stone ? stone->GetComponent<OreStone>() : nullptr;
}

// ---- registration ------------------------------------------------------------------------

void RegisterConveyorController() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The delayed calls, LowerPress among them, pass a method pointer along with their name, so
    // they are not listed as operations here.
    registry.Register<ConveyorController>("ConveyorController")
        .Field("level01", &ConveyorController::level01)
        .Field("pressPuzzle", &ConveyorController::pressPuzzle)
        .Field("conveyerLeverView", &ConveyorController::conveyerLeverView)
        .Field("mainCamera", &ConveyorController::mainCamera)
        .Field("pressArm", &ConveyorController::pressArm)
        .Field("armParts", &ConveyorController::armParts)
        .Field("armPartsCache", &ConveyorController::armPartsCache)
        .Field("armPartsOrePitPos", &ConveyorController::armPartsOrePitPos)
        .Field("armPartsConveyorPos", &ConveyorController::armPartsConveyorPos)
        .Field("armTargetPos", &ConveyorController::armTargetPos)
        .Field("clamp1", &ConveyorController::clamp1)
        .Field("clamp2", &ConveyorController::clamp2)
        .Field("stonesHolder", &ConveyorController::stonesHolder)
        .Field("stoneSpawnPos", &ConveyorController::stoneSpawnPos)
        .Field("stonePrefab", &ConveyorController::stonePrefab)
        .Field("meltedStone", &ConveyorController::meltedStone)
        .Field("conveyerStonesHolder", &ConveyorController::conveyerStonesHolder)
        .Field("stoneFallPos", &ConveyorController::stoneFallPos)
        .Field("stampMatrix", &ConveyorController::stampMatrix)
        .Field("conveyorRotators", &ConveyorController::conveyorRotators)
        .Field("conveyorRend", &ConveyorController::conveyorRend)
        .Field("scrollSpeed", &ConveyorController::scrollSpeed)
        .Operation("OnArmActivated", &ConveyorController::OnArmActivated)
        .Operation("StartConveyor", &ConveyorController::StartConveyor)
        .Operation("StartPress", &ConveyorController::StartPress)
        .Operation("StopPress", &ConveyorController::StopPress)
        .Operation("StopConveyorOnCastPlaced", &ConveyorController::StopConveyorOnCastPlaced);
}

}  // namespace game
