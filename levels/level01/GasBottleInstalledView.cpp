/*
 * Takes the burners from an empty fitting to full flame through component events and named delayed
 * calls. The bottle target's event starts the placing, which ends by enabling the valve; the valve
 * sets gasIsOn, and a spark struck while that flag is set lights the fire. StartFire then
 * schedules the cut-scene step at 0.5 seconds and the full burners at 5. The line's burnerIsOn is
 * set in that last step, so for the first seconds the pipes burn without the line counting as
 * heated.
 */
#include "levels/level01/GasBottleInstalledView.h"

#include <algorithm>

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/IdleRotator.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Touchable.h"
#include "levels/level01/ConveyerLeverCoverView.h"
#include "levels/level01/ConveyorController.h"
#include "levels/level01/Level1Registrations.h"

namespace game {

void GasBottleInstalledView::Init() {
    View::Init();
    // The valve stays disabled until OnBottlePlaced, so no gas can be turned on before a bottle is
    // in.
    if (Rotator* valve = bottleRot.Get()) valve->Enable(false);
    if (engine::GameObject* bottle = gasBottleInstalled.Get()) bottle->SetActive(false);
}

void GasBottleInstalledView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                                   const Payload&) {
    if (!component) return;
    Rotator* valve = bottleRot.Get();
    if (component == gasBottleTarget.Get()) {
        InstallBottle();
    } else if (component == valve) {
        // With ValveShare at 0.8, a valve whose maxAngle is 90 has to be aimed past 72 degrees.
        // Setting gasIsOn straight after makes this a one-time step, so the leak loop is not
        // started twice.
        if (gasIsOn || !(valve->targetAngle > valve->maxAngle * ValveShare)) return;
        gasIsOn = true;
        if (DragRotator* wheel = sparkRot.Get()) wheel->hintEnabled = true;
        valve->Enable(false, true);
        valve->targetAngle = valve->maxAngle;
        for (const auto& entry : pipeParticles)
            if (engine::ParticleSystem* p = entry.Get()) p->Play();
        SoundEngine::PlaySound("LVL1_opentap");
        SoundEngine::PlaySound("LVL1_gas_leak_lp", 0.5f);
        // Only the Start event strikes; other events from the wheel are ignored.
        AnalyticsManager::TrackCustomEvent(AnalyticsManager::GAS_BOTTLE_VALVE_OPEN);
    } else if (component == sparkRot.Get() && evt == ComponentEventType::Start) {
        StrikeSpark();
    }
}

void GasBottleInstalledView::InstallBottle() {
    SoundEngine::PlaySound("LVL1_gastankset");
    if (engine::GameObject* bottle = gasBottleInstalled.Get()) {
        // The scene position is the resting place and has to be read before the lift, because the
        // tween ends on it. The bottle is raised by 0.4 while still hidden, then shown and
        // lowered.
        const glm::vec3 rest = bottle->transform().localPosition();
        bottle->transform().SetLocalPosition({rest.x, rest.y + 0.4f, rest.z});
        bottle->SetActive(true);
        engine::Tween::MoveLocal(bottle, rest, 1.0f);
    }
    // The delay equals the length of the tween, so the valve becomes usable as the bottle settles.
    content::InvokeNamed(*this, "OnBottlePlaced", 1.0f, &GasBottleInstalledView::OnBottlePlaced);
}

void GasBottleInstalledView::OnBottlePlaced() {
    engine::Transform& t = transform();
    const glm::vec3 p = t.localPosition();
    t.SetLocalPosition({p.x, 3.23f, p.z});
    SetCamera(1);
    if (Level* l = level.Get()) l->OpenView(id);
    if (Rotator* valve = bottleRot.Get()) valve->Enable(true);
}

void GasBottleInstalledView::StrikeSpark() {
    // fireIsOn ends striking for good, sparksToggle only for half a second: after a strike at 0,
    // one at 0.3 is ignored and one at 0.6 counts.
    if (fireIsOn || sparksToggle) return;
    sparksToggle = true;
    content::InvokeNamed(*this, "ReEnableSparks", 0.5f, &GasBottleInstalledView::ReEnableSparks);
    if (DragRotator* wheel = sparkRot.Get()) wheel->targetAngle += 180.0f;
    if (engine::ParticleSystem* s = sparks.Get()) s->Play();
    SoundEngine::PlaySound("LVL1_ignition");
    // Without gas a strike only turns the wheel half a turn and throws sparks, and the player may
    // try again. The fire therefore needs the valve opened first.
    if (gasIsOn) StartFire();
}

void GasBottleInstalledView::ReEnableSparks() { sparksToggle = false; }

// Reached only through StrikeSpark, whose fireIsOn check keeps it to a single run; the flag is set
// first for that reason.
void GasBottleInstalledView::StartFire() {
    fireIsOn = true;
    if (DragRotator* wheel = sparkRot.Get()) wheel->Enable(false, true);
    SetCamera(2);
    arriveSensitivty = 3.0f;
    if (Level* l = level.Get()) {
        l->OpenView(id, 0.25f);
        // StartCutScene lifts this lock half a second later.
        l->Lock(true, 8.0f);
    }
    // Gas and flame are switched in pairs by index, and the shorter list sets the limit so that
    // neither is read past its end. With four gas pipes and three flames, three pairs change over
    // and the fourth pipe is left as it was.
    const size_t n = std::min(pipeParticles.size(), firePipeParticles.size());
    for (size_t i = 0; i < n; ++i) {
        if (engine::ParticleSystem* gas = pipeParticles[i].Get()) gas->Stop();
        if (engine::ParticleSystem* fire = firePipeParticles[i].Get()) fire->Play();
    }
    SoundEngine::PlaySound("LVL1_ignitionflames");
    SoundEngine::StopSound("LVL1_gas_leak_lp");
    SoundEngine::PlaySound("LVL1_gas_flame_lp", 0.25f);
    // The lever box learns of the fire at ignition, BurnersDelay earlier than the line does.
    if (ConveyerLeverCoverView* box = conveyerLeverView.Get()) {
        box->burnersAreOn = true;
        box->UpdateHints();
    }
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::GAS_BURNERS_STARTED);
    content::InvokeNamed(*this, "StartCutScene", 0.5f, &GasBottleInstalledView::StartCutScene);
    content::InvokeNamed(*this, "StartBurners", BurnersDelay, &GasBottleInstalledView::StartBurners);
}

void GasBottleInstalledView::StartCutScene() {
    if (Level* l = level.Get()) l->Lock(false);
    OnAction();
}

void GasBottleInstalledView::StartBurners() {
    // Puts back the value StartFire raised to 3.
    arriveSensitivty = 1.0f;
    for (const auto& entry : fireHeadParticles)
        if (engine::ParticleSystem* p = entry.Get()) p->Play();
    if (IdleRotator* burners = burnersRotator.Get()) burners->StartIdle();
    // From here on the line's burner condition for stamping a cast is met.
    if (ConveyorController* line = conveyorController.Get()) line->burnerIsOn = true;
    SoundEngine::StopSound("LVL1_gas_flame_lp");
    SoundEngine::PlaySound("LVL1_jet_work_lp", 0.35f);
}

// ---- registration ------------------------------------------------------------------------

void RegisterGasBottleInstalledView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<GasBottleInstalledView>("GasBottleInstalledView")
        .Inherit("View")
        .Field("conveyorController", &GasBottleInstalledView::conveyorController)
        .Field("bottleRot", &GasBottleInstalledView::bottleRot)
        .Field("sparkRot", &GasBottleInstalledView::sparkRot)
        .Field("burnersRotator", &GasBottleInstalledView::burnersRotator)
        .Field("gasBottleTarget", &GasBottleInstalledView::gasBottleTarget)
        .Field("gasBottleInstalled", &GasBottleInstalledView::gasBottleInstalled)
        .Field("sparks", &GasBottleInstalledView::sparks)
        .Field("pipeParticles", &GasBottleInstalledView::pipeParticles)
        .Field("firePipeParticles", &GasBottleInstalledView::firePipeParticles)
        .Field("fireHeadParticles", &GasBottleInstalledView::fireHeadParticles)
        .Field("conveyerLeverView", &GasBottleInstalledView::conveyerLeverView)
        .Operation("OnBottlePlaced", &GasBottleInstalledView::OnBottlePlaced)
        .Operation("ReEnableSparks", &GasBottleInstalledView::ReEnableSparks)
        .Operation("StartCutScene", &GasBottleInstalledView::StartCutScene)
        .Operation("StartBurners", &GasBottleInstalledView::StartBurners);
}

}  // namespace game
