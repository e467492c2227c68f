/*
 * Takes the cube, waits for power, then lets the handle start the generator. PlaceCube slides the
 * cube in and OnCubePlaced tells the puzzle; ActivateLightning starts the timers that lead to
 * PowerUp, which sets hasPower. OnHandle moves the plug on slider events whatever the power, but
 * starts the generator only with hasPower set. The flags cubePlaced and generatorStarted keep
 * those two steps from happening twice.
 */
#include "levels/level02/EnergyCubeGeneratorView.h"

#include "core/AchievementsManager.h"
#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level02/Level2Registrations.h"
#include "levels/level02/OsosciloscopePuzzle.h"

namespace game {

void EnergyCubeGeneratorView::Init() {
    View::Init();
    if (engine::GameObject* cube = energyCube.Get()) {
        // The resting place is recorded now because PlaceCube moves the cube away and needs this
        // as the end of its slide.
        cubePosition = cube->transform().localPosition();
        cube->SetActive(false);
    }
    if (engine::GameObject* l = cubeLightning.Get()) l->SetActive(false);
    if (const engine::GameObject* p = connectorPlug.Get()) plugStartY = p->transform().localPosition().y;
    // Before the power the handle only moves the plug: a hint on it would lead nowhere.
    if (Slider* handle = handleSlider.Get()) handle->hintEnabled = false;
    // An id that is already set is kept; the built-in one only fills a blank.
    if (achievementId.empty()) achievementId = AchievementsManager::LEVEL2_GENERATOR;
}

void EnergyCubeGeneratorView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                                    const Payload&) {
    if (!component) return;
    if (component == energyCubeTarget.Get())
        PlaceCube();
    else if (component == handleSlider.Get())
        OnHandle(evt);
}

void EnergyCubeGeneratorView::PlaceCube() {
    if (cubePlaced) return;
    // Must be set before StartCubeIdleLoop, which returns at once while the cube is not placed.
    cubePlaced = true;
    SoundEngine::PlaySound("LVL2_insertcube");
    StartCubeIdleLoop(true);
    engine::GameObject* cube = energyCube.Get();
    // With no cube object there is no slide to wait for, so the last step runs directly and the
    // puzzle still learns of the cube.
    if (!cube) {
        OnCubePlaced();
        return;
    }
    // Only x differs from the resting place, so the cube slides in along that one axis.
    cube->transform().SetLocalPosition({-3.1f, cubePosition.y, cubePosition.z});
    cube->SetActive(true);
    // The callback runs 0.75 seconds later. It holds a Ref and looks the view up again then, doing
    // nothing if the view no longer resolves.
    engine::Ref<EnergyCubeGeneratorView> self(this);
    engine::Tween::MoveLocal(cube, cubePosition, 0.75f).SetEase(engine::Ease::InQuad).OnComplete([self] {
        if (EnergyCubeGeneratorView* view = self.Get()) view->OnCubePlaced();
    });
}

void EnergyCubeGeneratorView::OnCubePlaced() {
    OsosciloscopePuzzle* puzzle = ososciloscopePuzzle.Get();
    if (!puzzle) return;
    puzzle->cubePlaced = true;
    puzzle->TurnOn();
    // The Action is sent only if the cube was the last of the three parts. With another part still
    // to come, placing the cube reports nothing here.
    if (puzzle->ososciloscopePlaced && puzzle->plugConnected) OnAction();
}

void EnergyCubeGeneratorView::OnHandle(ComponentEventType evt) {
    Slider* handle = handleSlider.Get();
    if (!handle) return;
    if (engine::GameObject* plug = connectorPlug.Get()) {
        glm::vec3 p = plug->transform().localPosition();
        // Worked out from the starting height and not the current one, so repeated events do not
        // add up: from 1.0, half progress gives 1.0 - 0.22 * 0.5 = 0.89.
        p.y = plugStartY - plugMoveDistance * handle->currentProgress;
        plug->transform().SetLocalPosition(p);
    }
    // This is tested only on slider events, so power that arrives with the handle already past 0.6
    // counts from the next event on.
    if (hasPower && handle->currentProgress > 0.6f && !generatorStarted) {
        generatorStarted = true;
        handle->Enable(false, true);
        handle->progress = 1.0f;
        handle->targetPosition = handle->endPosition;
        OnAction();
        SoundEngine::PlaySound("LVL2_leverswitchrotoron");
        AnalyticsManager::TrackCustomEvent(AnalyticsManager::GENERATOR_ACTIVATED);
        AchievementsManager::UnlockAchievement(achievementId);
        // Leaving here keeps the Snap or Stop sound of the same event from playing over the start
        // sound.
        return;
    }
    if (evt == ComponentEventType::Snap && handle->moved)
        SoundEngine::PlaySound("LVL14_shiftleverblow");
    else if (evt == ComponentEventType::Stop && !hasPower)
        SoundEngine::PlaySound("LVL2_levermove2");
}

void EnergyCubeGeneratorView::ActivateLightning() {
    if (Slider* handle = handleSlider.Get()) handle->hintEnabled = true;
    // The particles come one second ahead of the power: 2.5 against 3.5 seconds after this call.
    content::InvokeNamed(*this, "PlayElectroParticle", 2.5f, &EnergyCubeGeneratorView::PlayElectroParticle);
    content::InvokeNamed(*this, "PowerUp", 3.5f, &EnergyCubeGeneratorView::PowerUp);
}

void EnergyCubeGeneratorView::PlayElectroParticle() {
    if (engine::ParticleSystem* p = electroParticle.Get()) p->Play();
}

void EnergyCubeGeneratorView::PowerUp() {
    for (engine::LightningBolt* bolt : {lightningUp1.Get(), lightningUp2.Get()})
        if (bolt) bolt->Play();
    if (engine::GameObject* l = cubeLightning.Get()) l->SetActive(true);
    // Until this line a full pull of the handle only moves the plug.
    hasPower = true;
    if (Level* l = level.Get()) l->Shake(0.5f, 0.5f, true);
}

void EnergyCubeGeneratorView::StartCubeIdleLoop(bool start) {
    if (!cubePlaced) return;
    if (start) {
        content::InvokeNamed(*this, "PlayPowerLoop", 0.25f, &EnergyCubeGeneratorView::PlayPowerLoop);
    } else {
        // Both steps are needed: the cancel catches a loop still waiting out its 0.25 seconds,
        // which would otherwise start after the stop, and the fade ends one that is already
        // playing.
        content::CancelNamed(*this, "PlayPowerLoop");
        SoundEngine::FadeSound("LVL2_strangecube_workpower_lp", 0.0f, 0.6f);
    }
}

void EnergyCubeGeneratorView::PlayPowerLoop() { SoundEngine::PlaySound("LVL2_strangecube_workpower_lp"); }

// ---- registration ------------------------------------------------------------------------

void RegisterEnergyCubeGeneratorView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<EnergyCubeGeneratorView>("EnergyCubeGeneratorView")
        .Inherit("View")
        .Field("ososciloscopePuzzle", &EnergyCubeGeneratorView::ososciloscopePuzzle)
        .Field("handleSlider", &EnergyCubeGeneratorView::handleSlider)
        .Field("energyCubeTarget", &EnergyCubeGeneratorView::energyCubeTarget)
        .Field("energyCube", &EnergyCubeGeneratorView::energyCube)
        .Field("connectorPlug", &EnergyCubeGeneratorView::connectorPlug)
        .Field("cubeLightning", &EnergyCubeGeneratorView::cubeLightning)
        .Field("plugMoveDistance", &EnergyCubeGeneratorView::plugMoveDistance)
        .Field("lightningUp1", &EnergyCubeGeneratorView::lightningUp1)
        .Field("lightningUp2", &EnergyCubeGeneratorView::lightningUp2)
        .Field("electroParticle", &EnergyCubeGeneratorView::electroParticle)
        .Field("achievementId", &EnergyCubeGeneratorView::achievementId)
        .Operation("PlayElectroParticle", &EnergyCubeGeneratorView::PlayElectroParticle)
        .Operation("PowerUp", &EnergyCubeGeneratorView::PowerUp)
        .Operation("PlayPowerLoop", &EnergyCubeGeneratorView::PlayPowerLoop);
}

}  // namespace game
