/*
 * Runs the closing show as a timed chain. StartCutScene queues the generator, rotator, coil and
 * side coil steps, and an unset reference in a step is passed over. CheckSideCoils starts at most
 * one zap a call; the second coil gets its turn when OnCoilZapComplete, called at the end of a
 * zap, queues the check again. The chain ends when the check finds no extended coil still waiting.
 */
#include "levels/level02/FinalActivationCutScene.h"

#include "core/SoundEngine.h"
#include "engine/render/LightningBolt.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ContentHelpers.h"
#include "framework/IdleRotator.h"
#include "framework/Level.h"
#include "levels/level02/Level2Registrations.h"
#include "levels/level02/SideCoilView.h"

namespace game {

// A null coil gives false, as an unzapped one does, so callers must also test rodExtended, as
// CheckSideCoils does.
bool FinalActivationCutScene::ZappedOrPending(const SideCoilView* coil) {
    return coil && (coil->coilZapped || coil->zapPending);
}

void FinalActivationCutScene::Init() {
    View::Init();
    // Keeps the transition's authored timing so that OnCoilZapComplete can put it back after a
    // zap.
    if (const View* transition = zapCoilTransitionCutScene.Get()) {
        transitionSceneOpenViewCache = transition->arriveSensitivty;
        transitionSceneDurationCache = transition->duration;
    }
}

void FinalActivationCutScene::StartCutScene() {
    // Nothing here clears isActive, so a second call cannot queue the four steps again.
    if (isActive) return;
    isActive = true;
    // The delays all count from this call, not from the step before. With the default initialDelay
    // of 2.75 the steps fall at 2.75, 5.25, 7.75 and 10.75 seconds.
    content::InvokeNamed(*this, "StartGenerator", initialDelay, &FinalActivationCutScene::StartGenerator);
    content::InvokeNamed(*this, "LightRotator", initialDelay + 2.5f, &FinalActivationCutScene::LightRotator);
    content::InvokeNamed(*this, "LightCoils", initialDelay + 5.0f, &FinalActivationCutScene::LightCoils);
    content::InvokeNamed(*this, "CheckSideCoils", initialDelay + 8.0f,
                         &FinalActivationCutScene::CheckSideCoils);
}

void FinalActivationCutScene::StartGenerator() {
    Level* l = level.Get();
    if (l) l->Shake(1.0f, 1.0f, true);
    for (engine::LightningBolt* bolt : {generatorLightning1.Get(), generatorLightning2.Get()})
        if (bolt) bolt->Play();
    SoundEngine::PlaySound("LVL2_electrorotorstart");
    if (l) l->Shake(0.5f, 0.5f, true);
    for (IdleRotator* rot : {generatorRot1.Get(), generatorRot2.Get()})
        if (rot) rot->SpeedUpToMax(0.0f);
}

void FinalActivationCutScene::LightRotator() {
    if (Level* l = level.Get()) l->Shake(1.0f, 1.0f, true);
    if (engine::LightningBolt* bolt = rotatorLightning.Get()) bolt->Play();
}

void FinalActivationCutScene::LightCoils() {
    if (Level* l = level.Get()) l->Shake(1.0f, 1.0f, true);
    if (IdleRotator* rot = topRotator.Get()) rot->SpeedUpToMax(0.0f);
    if (engine::LightningBolt* bolt = coilsLightning.Get()) bolt->Play();
}

// With both rods out, the first call zaps coil 1, the next finds it zapped or pending and zaps
// coil 2, and a third does nothing. With one rod out, only that coil is zapped.
void FinalActivationCutScene::CheckSideCoils() {
    SideCoilView* coil1 = sideCoilView1.Get();
    SideCoilView* coil2 = sideCoilView2.Get();
    const bool extended1 = coil1 && coil1->rodExtended;
    const bool extended2 = coil2 && coil2->rodExtended;
    if (extended1 && !ZappedOrPending(coil1)) {
        coil1->ZapCoil();
        // Coil 2 is not due, so no second zap follows and the zap scene loses its target view. If
        // coil 2 is still due, the target stays.
        if (!(extended2 && !ZappedOrPending(coil2)))
            if (View* zap = sideCoilZapCutScene1.Get()) zap->targetView = engine::Ref<View>();
    } else if (extended2 && !ZappedOrPending(coil2)) {
        coil2->ZapCoil();
        // An extended coil 1 means this is the second zap of a pair, and the target is left alone.
        // Only a lone coil 2 clears it.
        if (!extended1)
            if (View* zap = sideCoilZapCutScene1.Get()) zap->targetView = engine::Ref<View>();
    }
}

void FinalActivationCutScene::OnCoilZapComplete() {
    if (View* transition = zapCoilTransitionCutScene.Get()) {
        // The target is dropped while the timing returns to the values cached in Init.
        transition->targetView = engine::Ref<View>();
        transition->arriveSensitivty = transitionSceneOpenViewCache;
        transition->duration = transitionSceneDurationCache;
    }
    // The two-second pause comes before the next coil's zap; after the last coil this check finds
    // nothing to do.
    content::InvokeNamed(*this, "CheckSideCoils", 2.0f, &FinalActivationCutScene::CheckSideCoils);
}

// ---- registration ------------------------------------------------------------------------

void RegisterFinalActivationCutScene() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // isActive and the two caches are not registered: they are run-time state that starts from the
    // header's defaults.
    registry.Register<FinalActivationCutScene>("FinalActivationCutScene")
        .Inherit("View")
        .Field("sideCoilView1", &FinalActivationCutScene::sideCoilView1)
        .Field("sideCoilView2", &FinalActivationCutScene::sideCoilView2)
        .Field("sideCoilZapCutScene1", &FinalActivationCutScene::sideCoilZapCutScene1)
        .Field("zapCoilTransitionCutScene", &FinalActivationCutScene::zapCoilTransitionCutScene)
        .Field("generatorLightning1", &FinalActivationCutScene::generatorLightning1)
        .Field("generatorLightning2", &FinalActivationCutScene::generatorLightning2)
        .Field("rotatorLightning", &FinalActivationCutScene::rotatorLightning)
        .Field("coilsLightning", &FinalActivationCutScene::coilsLightning)
        .Field("generatorRot1", &FinalActivationCutScene::generatorRot1)
        .Field("generatorRot2", &FinalActivationCutScene::generatorRot2)
        .Field("topRotator", &FinalActivationCutScene::topRotator)
        .Field("initialDelay", &FinalActivationCutScene::initialDelay)
        .Operation("StartGenerator", &FinalActivationCutScene::StartGenerator)
        .Operation("LightRotator", &FinalActivationCutScene::LightRotator)
        .Operation("LightCoils", &FinalActivationCutScene::LightCoils)
        .Operation("CheckSideCoils", &FinalActivationCutScene::CheckSideCoils)
        .Operation("OnCoilZapComplete", &FinalActivationCutScene::OnCoilZapComplete);
}

}  // namespace game
