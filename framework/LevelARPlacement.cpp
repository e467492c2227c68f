/*
 * Carries a level through AR placement, keeping its state on the level object. InitAR runs first,
 * because it shrinks the level's heights and hooks the session's frames. StartPlacement then hides
 * the room, and each frame that hits a floor re-places room and stand through PlaceContent until
 * the state moves past Place. Appear shows the room and raises it from below the floor. Height
 * changes in these steps end in SetStandHeight, which moves the room by the difference from
 * yPostion, so that field must be reset whenever the room is repositioned directly.
 */
#include "framework/LevelARPlacement.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/AR.h"
#include "core/Settings.h"
#include "core/WorldService.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/platform/ArSession.h"
#include "engine/render/Halo.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "framework/BaseComponent.h"
#include "framework/FrameworkServices.h"
#include "framework/GameCamera.h"
#include "framework/Inventory.h"
#include "framework/Level.h"
#include "framework/Stand.h"
#include "framework/View.h"

namespace game {

namespace {

// The tuning asset, or a new asset's values when the game has not loaded one (a bare scene).
const Settings& Tuning() {
    // Built once and kept for the whole run, so the returned reference stays valid. The instance
    // is checked on every call, so a settings asset loaded later takes over from these defaults.
    static const Settings defaults;
    return Settings::instance ? *Settings::instance : defaults;
}

// Height of the stand's top below the content's floor.
constexpr float StandTopOffset = 0.045f;
constexpr float AppearTime = 2.0f;

}  // namespace

// Run this once per level: the heights and light ranges are multiplied in place, so a second call
// would shrink them again. With a scale of 0.1, a baseHeight of 1.0 becomes 0.1, then 0.01.
void LevelARPlacement::InitAR() {
    // Only the x component is read for lengths, so arContentScale has to be uniform for heights
    // and light ranges to match the room's geometry.
    const float s = Tuning().arContentScale.x;
    level.ar = engine::Ref<AR>(AR::instance);
    if (AR* session = level.ar.Get()) session->StartLevel(&level);
    level.baseHeight *= s;
    level.topHeight *= s;
    if (engine::GameObject* back = level.background.Get()) back->SetActive(false);

    // The stand, from its template.
    level.stand.Reset();
    const std::string& templatePath = Tuning().standTemplate;
    engine::GameObject* templ = nullptr;
    if (!templatePath.empty())
        if (engine::World* world = engine::World::Current()) templ = world->scenes.Find(templatePath);
    engine::GameObject* made = templ ? engine::Instantiate(*templ) : nullptr;
    if (!made) {
        if (!templatePath.empty())
            engine::Log::Warning("Level: the stand template " + templatePath +
                                 " was not found; a bare stand stands in");
        // Also reached without a warning when no template path is set. If the level has no scene
        // either, level.stand stays empty, which is why its users check it for null.
        if (engine::Scene* scene = level.gameObject().scene()) made = scene->CreateObject("Stand");
    }
    if (made) {
        Stand* madeStand = made->GetComponent<Stand>();
        if (!madeStand) madeStand = made->AddComponent<Stand>();
        level.stand = engine::Ref<Stand>(madeStand);
    }

    // The light under the game camera follows the AR camera; the rig itself goes dark, except on
    // the developer path, which keeps looking through it.
    if (GameCamera* rig = level.gameCamera.Get()) {
        if (!level.ARTestMode()) {
            if (engine::Light* light = rig->gameObject().GetComponentInChildren<engine::Light>(true))
                if (AR* session = level.ar.Get()) session->SetLight(light);
            rig->gameObject().SetActive(false);
        }
    }

    if (engine::GameObject* room = level.content.Get()) {
        for (engine::Light* light : room->GetComponentsInChildren<engine::Light>(true))
            if (light->type != engine::LightType::Directional) light->range *= s;
        // A glow sized for the room would swamp the table-sized copy, so halos go dark in AR.
        for (engine::Halo* halo : room->GetComponentsInChildren<engine::Halo>(true)) halo->SetEnabled(false);
    }
    if (engine::GameObject* post = level.postProcessing.Get()) post->SetActive(false);
    if (Stand* madeStand = level.stand.Get()) {
        madeStand->InitBase();
        if (BaseComponent* base = madeStand->dragBase.Get())
            if (base->initialised()) base->AddListener(&level);
    }

    // Where a session runs, its frames find the floor.
    level.arFrames.Release();
    if (engine::ArSession* session = WorldService<engine::ArSession>(); session && !level.ARTestMode()) {
        // The callback holds a Ref and resolves it on each frame, so a frame that arrives after
        // the level is gone does nothing.
        engine::Ref<Level> self(&level);
        level.arFrames = session->frameUpdated.Connect([self](const engine::ArFrame& frame) {
            if (Level* live = self.Get()) live->OnARFrame(frame);
        });
    }
}

void LevelARPlacement::OnARFrame(const engine::ArFrame& frame) {
    AR* session = AR::instance;
    if (!session || session->state < 0 || !session->cameraObject) return;
    session->FollowFrame(frame);
    // The camera has already followed the frame in every non-negative state; only the floor search
    // stops here. 0 and 1 are the values of DetectGround and Place.
    if (session->state != 0 && session->state != 1) return;
    engine::ArSession* platform = WorldService<engine::ArSession>();
    if (!platform) return;
    // Order matters: a detected plane's real extent is tried first, and an estimated horizontal
    // plane only when that gives no hit. The first hit found ends the search.
    for (int kind : {static_cast<int>(engine::ArHitExistingPlaneGeometry),
                     static_cast<int>(engine::ArHitEstimatedHorizontalPlane)}) {
        const std::vector<engine::ArHit> hits = platform->HitTest(Level::PlacementPoint, kind);
        if (hits.empty()) continue;
        glm::vec3 euler = engine::QuatToEulerDegrees(hits.front().pose.rotation);
        // Pitch and roll come from the hit, but the heading is fixed, so the room does not swing
        // round as the floor estimate changes.
        euler.y = Level::PlacementYaw;
        level.PlaceContent(hits.front().pose.position, engine::EulerDegreesToQuat(euler));
        return;
    }
}

void LevelARPlacement::StartPlacement() {
    if (engine::GameObject* room = level.content.Get()) room->SetActive(false);
    if (Inventory::instance) Inventory::instance->gameObject().SetActive(false);
    if (Stand* s = level.stand.Get()) {
        s->gameObject().SetActive(false);
        s->ResetMe();
    }
    level.SetState(Level::LevelState::DetectGround);
    for (const auto& entry : level.views)
        if (View* view = entry.Get()) view->ActivateComponents(false);
}

void LevelARPlacement::PlaceContent(const glm::vec3& position, const glm::quat& rotation) {
    // Once the level is past Place, late hits are ignored, so they cannot move a room that is
    // appearing or in play.
    if (level.state != Level::LevelState::DetectGround && level.state != Level::LevelState::Place) return;
    const glm::vec3 scale = Tuning().arContentScale;
    if (engine::GameObject* room = level.content.Get()) {
        room->transform().SetPositionAndRotation(position, rotation);
        room->transform().SetLocalScale(scale);
    }
    if (Stand* s = level.stand.Get()) {
        s->transform().SetPositionAndRotation(position, rotation);
        s->transform().SetLocalScale(scale);
        s->gameObject().SetActive(true);
    }
    // yPostion must match the height just given to the room. Otherwise, the SetStandHeight call
    // below would add a wrong difference, and repeated placements would drift.
    level.floor = level.yPostion = position.y;
    // The range collapses to one value, so the clamp allows only this height. With a floor at -1.2
    // and a baseHeight of 0.5, the room is lifted by 0.5 to -0.7.
    level.minHeight = level.maxHeight = position.y + level.baseHeight;
    level.SetStandHeight(position.y + level.baseHeight);
    // Only the first hit changes state and records the yaw; later hits in Place just move the room
    // and stand.
    if (level.state == Level::LevelState::DetectGround) {
        level.SetState(Level::LevelState::Place);
        level.baseRotation = level.targetBaseRotation = engine::QuatToEulerDegrees(rotation).y;
    }
}

void LevelARPlacement::Appear() {
    if (engine::GameObject* room = level.content.Get()) room->SetActive(true);
    if (Stand* s = level.stand.Get()) s->HideGhostDoor();
    // The range has to open before the next height is set, because PlaceContent left it at a
    // single value and the clamp would hold the room there. The upper limit is a world height, not
    // one measured from the floor.
    level.minHeight = level.floor - 3.0f;
    level.maxHeight = 5.0f;
    level.SetStandHeight(level.floor - 3.0f);
    engine::Ref<Level> self(&level);
    // With a floor at -1 and a baseHeight of 0.5, the height runs from -4 to -0.5, and Appeared
    // follows when the tween completes.
    engine::Tween::Value(&level, level.floor - 3.0f, level.floor + level.baseHeight, AppearTime,
                         [self](float height) {
                             if (Level* live = self.Get()) live->SetStandHeight(height);
                         })
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self] {
            if (Level* live = self.Get()) live->Appeared();
        });
    FrameworkServices::PlaySound("ui_cameramoveOUT", 1.0f);
}

void LevelARPlacement::SetStandHeight(float position, bool) {
    // Sorting the two limits keeps std::clamp defined even if minHeight exceeds maxHeight, as it
    // would after Appear with a floor above 8.
    const float clamped = std::clamp(position, std::min(level.minHeight, level.maxHeight),
                                     std::max(level.minHeight, level.maxHeight));
    float contentY = clamped;
    if (engine::GameObject* room = level.content.Get()) {
        engine::Transform& t = room->transform();
        glm::vec3 p = t.position();
        // Moving by the difference keeps any offset between the room's own height and yPostion.
        // The stand then follows the room's resulting height, or the clamped one when there is no
        // room.
        p.y += clamped - level.yPostion;
        t.SetPosition(p);
        contentY = p.y;
    }
    if (Stand* s = level.stand.Get()) s->SetHeight(contentY - StandTopOffset);
    level.yPostion = clamped;
}

}  // namespace game
