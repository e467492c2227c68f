/*
 * Plays a timed sequence that starts the clock, changes the room's colours, mends the mirror and
 * the puzzle ball and closes the doors. Init puts the scene in its state before the sequence:
 * animators off, listed items hidden, starting sky tint set. StartCutScene then schedules the main
 * steps at once, each with a delay counted from that call, and AssembleMirror, AssemblePuzzle and
 * CloseDoors schedule their own follow-ups. Moving one step therefore does not move the others,
 * apart from those follow-ups.
 */
#include "levels/level15/ClockActivationCutScene.h"

#include "core/Settings.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/IdleRotator.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level15/Level15Registrations.h"
#include "levels/level15/MirrorView.h"

namespace game {

namespace {

using engine::Material;

// Accepts null, so the steps can pass on an unset particle reference without testing it.
void Activate(engine::ParticleSystem* particles, bool on) {
    if (!particles) return;
    if (on)
        particles->Play();
    else
        particles->Stop();
}

}  // namespace

// The scene's own lighting wins over the active settings. The result can still be null, and both
// callers test it.
engine::RenderSettings* ClockActivationCutScene::Sky() const {
    if (engine::RenderSettings* own = lighting.Get()) return own;
    return engine::RenderSettings::Active();
}

// Tolerates a missing object as well as an object without an animator, so callers need no tests of
// their own.
void ClockActivationCutScene::EnableAnimator(engine::GameObject* object, bool flag) {
    if (!object) return;
    if (engine::Animator* animator = object->GetComponent<engine::Animator>()) animator->SetEnabled(flag);
}

void ClockActivationCutScene::Init() {
    View::Init();
    // The scene cannot author a switched-off animator; the pieces must lie broken until their
    // steps of the plan.
    EnableAnimator(brokenMirror.Get(), false);
    EnableAnimator(brokenPuzzle.Get(), false);
    // The items come back at the start of StartCutScene.
    HideItemsTemp(true);
    content::InvokeNamed(*this, "SetSkyboxStartColor", 1.0f, &ClockActivationCutScene::SetSkyboxStartColor);
}

void ClockActivationCutScene::ActivateARMode() {
    View::ActivateARMode();
    // Falls back to 1 without settings, which leaves gravity as authored. Only x is read, so the
    // content scale is taken to be uniform.
    const float scale = Settings::instance ? Settings::instance->arContentScale.x : 1.0f;
    for (engine::ParticleSystem* p : {clockParticles.Get(), mirrorParticles.Get(), puzzleParticles.Get()})
        if (p) {
            // Local simulation ties the particles to the moved and scaled content. Gravity has to
            // shrink with it: at a scale of 0.1 a modifier of 0.5 becomes 0.05. The factor
            // multiplies the current value, so it must be applied only once.
            p->simulationSpace = engine::SimulationSpace::Local;
            p->gravityModifier *= scale;
        }
}

void ClockActivationCutScene::HideItemsTemp(bool hide) {
    for (const auto& ref : itemsToHide)
        if (engine::GameObject* item = ref.Get()) item->SetActive(!hide);
}

// Puts the skybox at the tint from which UpdateSkybox later starts its fade.
void ClockActivationCutScene::SetSkyboxStartColor() {
    if (engine::RenderSettings* sky = Sky())
        sky->skybox.SetColor(engine::RenderSettings::TintProperty, tintColorCache);
}

void ClockActivationCutScene::StartCutScene() {
    HideItemsTemp(false);
    using C = ClockActivationCutScene;
    // The delays need not be spaced out: the four colour steps share 2.5 so that bloom, sky and
    // materials change together.
    content::InvokeNamed(*this, "AddShake", 0.75f, &C::AddShake);
    content::InvokeNamed(*this, "StartClockArrows", 1.0f, &C::StartClockArrows);
    content::InvokeNamed(*this, "UpdateBloomEffect", 2.5f, &C::UpdateBloomEffect);
    content::InvokeNamed(*this, "UpdateSkybox", 2.5f, &C::UpdateSkybox);
    content::InvokeNamed(*this, "TweenObjectsMaterials", 2.5f, &C::TweenObjectsMaterials);
    content::InvokeNamed(*this, "ChangeObjectsColors", 2.5f, &C::ChangeObjectsColors);
    content::InvokeNamed(*this, "StartClockParticles", 3.2f, &C::StartClockParticles);
    // The mirror's particles lead its assembly by 1.5, just as the puzzle's do below.
    content::InvokeNamed(*this, "StartMirrorParticles", 8.5f, &C::StartMirrorParticles);
    content::InvokeNamed(*this, "AssembleMirror", 10.0f, &C::AssembleMirror);
    // Falls together with the end of the mirror's particles, which AssembleMirror stops 5 after
    // its own start at 10. The puzzle's part begins only after that.
    content::InvokeNamed(*this, "StopClockArrows", 15.0f, &C::StopClockArrows);
    content::InvokeNamed(*this, "StartPuzzleParticles", 15.5f, &C::StartPuzzleParticles);
    content::InvokeNamed(*this, "AssemblePuzzle", 17.0f, &C::AssemblePuzzle);
}

void ClockActivationCutScene::AddShake() {
    if (Level* l = level.Get()) l->Shake(1.0f, 1.0f, true);
}

void ClockActivationCutScene::StartClockArrows() {
    // The hands turn until StopClockArrows, 14 later by the delays above.
    for (const auto& ref : arrowRotators)
        if (IdleRotator* hand = ref.Get()) {
            hand->StartIdle();
            hand->SpeedUpToMax(0.0f);
        }
}

void ClockActivationCutScene::UpdateBloomEffect() {
    engine::PostProcessVolume* volume = postProcessing.Get();
    if (!volume) return;
    engine::Ref<engine::PostProcessVolume> ref(volume);
    // Both tweens start from the volume's current values, so there is no jump. The setters hold a
    // reference and look the volume up on each step, as it may be gone before the fade ends.
    engine::Tween::Value(this, volume->bloom.color, activeBloomColor, ColourTime, [ref](const glm::vec4& c) {
        if (engine::PostProcessVolume* v = ref.Get()) v->bloom.color = c;
    });
    engine::Tween::Value(this, volume->bloom.intensity, ActiveBloomIntensity, ColourTime, [ref](float i) {
        if (engine::PostProcessVolume* v = ref.Get()) v->bloom.intensity = i;
    });
}

void ClockActivationCutScene::UpdateSkybox() {
    engine::RenderSettings* sky = Sky();
    if (!sky) return;
    engine::Ref<engine::RenderSettings> ref(sky);
    // White stands in when the skybox has no tint of its own, so the fade still has a starting
    // colour.
    const glm::vec4 from = sky->skybox.GetColor(engine::RenderSettings::TintProperty, glm::vec4(1.0f));
    engine::Tween::Value(this, from, skyboxActiveColor, ColourTime, [ref](const glm::vec4& c) {
        if (engine::RenderSettings* s = ref.Get()) {
            s->skybox.SetColor(engine::RenderSettings::TintProperty, c);
            // The fog takes the same colour as the sky on each step, which keeps the horizon from
            // standing out against it.
            s->fog.color = c;
        }
    });
}

// Fades two colours per renderer, the main one and the specular one, each by its own tween. Empty
// entries are skipped.
void ClockActivationCutScene::TweenObjectsMaterials() {
    for (const auto& r : colorsToTween1) {
        engine::MeshRenderer* renderer = r.Get();
        if (!renderer) continue;
        engine::Ref<engine::MeshRenderer> ref(renderer);
        engine::Tween::Value(this, renderer->material.color, endColor1, ColourTime,
                             [ref](const glm::vec4& c) {
                                 if (engine::MeshRenderer* m = ref.Get()) m->material.color = c;
                             });
        // Read from the material before the fade, with white as the start when no specular colour
        // is set.
        const glm::vec4 spec = renderer->material.GetColor(Material::SpecColorProperty, glm::vec4(1.0f));
        engine::Tween::Value(this, spec, endSpecColor1, ColourTime, [ref](const glm::vec4& c) {
            if (engine::MeshRenderer* m = ref.Get()) m->material.SetColor(Material::SpecColorProperty, c);
        });
    }
}

// Sets its colours in one step, with no fade, at the moment when the fades of the other materials
// begin.
void ClockActivationCutScene::ChangeObjectsColors() {
    for (const auto& r : colorsToChange)
        if (engine::MeshRenderer* renderer = r.Get()) {
            renderer->material.color = endColor1;
            renderer->material.SetColor(Material::SpecColorProperty, endSpecColor1);
        }
    // This second group changes its main colour only; its specular colour stays as authored.
    for (const auto& r : colorsToChange2)
        if (engine::MeshRenderer* renderer = r.Get()) renderer->material.color = endColor2;
}

void ClockActivationCutScene::StartClockParticles() { Activate(clockParticles.Get(), true); }

void ClockActivationCutScene::StartMirrorParticles() { Activate(mirrorParticles.Get(), true); }

// The mirror counts as assembled as soon as its animation starts, not when it ends, so MirrorView
// sees the flag while the pieces are still moving.
void ClockActivationCutScene::AssembleMirror() {
    EnableAnimator(brokenMirror.Get(), true);
    if (MirrorView* mirror = mirrorView.Get()) mirror->mirrorAssembled = true;
    content::InvokeNamed(*this, "StopMirrorParticles", 5.0f, &ClockActivationCutScene::StopMirrorParticles);
}

void ClockActivationCutScene::StopMirrorParticles() {
    // The table's hint is held back until the mirror's part of the sequence is over.
    if (DragRotator* table = tableRot.Get()) table->hintEnabled = true;
    Activate(mirrorParticles.Get(), false);
}

// Idling is stopped first and then the component is switched off, so the hands stay where they
// are. The clock's particles end in the same step.
void ClockActivationCutScene::StopClockArrows() {
    for (const auto& ref : arrowRotators)
        if (IdleRotator* hand = ref.Get()) {
            hand->StopIdle();
            hand->SetEnabled(false);
        }
    Activate(clockParticles.Get(), false);
}

void ClockActivationCutScene::StartPuzzleParticles() { Activate(puzzleParticles.Get(), true); }

// With the delays of StartCutScene this runs at 17, CloseDoors at 21 and EnablePuzzlePickup at
// 23.2.
void ClockActivationCutScene::AssemblePuzzle() {
    EnableAnimator(brokenPuzzle.Get(), true);
    content::InvokeNamed(*this, "CloseDoors", 4.0f, &ClockActivationCutScene::CloseDoors);
}

void ClockActivationCutScene::CloseDoors() {
    // Both doors get the same turn of 50 degrees about z, and a door that is unset is skipped
    // without affecting the other.
    for (engine::GameObject* door : {doorLeft.Get(), doorRight.Get()})
        if (door)
            engine::Tween::RotateAround(door, {0.0f, 0.0f, 1.0f}, 50.0f, 2.0f)
                .SetDelay(0.5f)
                .SetEase(engine::Ease::OutQuad);
    Activate(puzzleParticles.Get(), false);
    // The ball's animation therefore has 6.2 from its start, 4 plus 2.2, before its animator is
    // switched off.
    content::InvokeNamed(*this, "EnablePuzzlePickup", 2.2f, &ClockActivationCutScene::EnablePuzzlePickup);
}

// The animator goes off before the pickup is enabled, so it no longer drives the ball when the
// player can take it. EnableAnimator accepts a null ball; the lookup below needs its own test.
void ClockActivationCutScene::EnablePuzzlePickup() {
    engine::GameObject* ball = brokenPuzzle.Get();
    EnableAnimator(ball, false);
    if (ball)
        if (Touchable* pickup = ball->GetComponent<Touchable>()) pickup->Enable(true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterClockActivationCutScene() {
    using C = ClockActivationCutScene;
    // Each step that is started through InvokeNamed is also listed here as an operation under the
    // same string. A renamed step has to be changed in both places.
    engine::ComponentRegistry::Instance()
        .Register<C>("ClockActivationCutScene")
        .Inherit("View")
        .Field("postProcessing", &C::postProcessing)
        .Field("lighting", &C::lighting)
        .Field("activeBloomColor", &C::activeBloomColor)
        .Field("skyboxActiveColor", &C::skyboxActiveColor)
        .Field("tintColorCache", &C::tintColorCache)
        .Field("endColor1", &C::endColor1)
        .Field("endSpecColor1", &C::endSpecColor1)
        .Field("endColor2", &C::endColor2)
        .Field("colorsToTween1", &C::colorsToTween1)
        .Field("colorsToChange", &C::colorsToChange)
        .Field("colorsToChange2", &C::colorsToChange2)
        .Field("itemsToHide", &C::itemsToHide)
        .Field("arrowRotators", &C::arrowRotators)
        .Field("clockParticles", &C::clockParticles)
        .Field("mirrorParticles", &C::mirrorParticles)
        .Field("puzzleParticles", &C::puzzleParticles)
        .Field("brokenMirror", &C::brokenMirror)
        .Field("brokenPuzzle", &C::brokenPuzzle)
        .Field("doorLeft", &C::doorLeft)
        .Field("doorRight", &C::doorRight)
        .Field("mirrorView", &C::mirrorView)
        .Field("tableRot", &C::tableRot)
        .Operation("SetSkyboxStartColor", &C::SetSkyboxStartColor)
        .Operation("AddShake", &C::AddShake)
        .Operation("StartClockArrows", &C::StartClockArrows)
        .Operation("UpdateBloomEffect", &C::UpdateBloomEffect)
        .Operation("UpdateSkybox", &C::UpdateSkybox)
        .Operation("TweenObjectsMaterials", &C::TweenObjectsMaterials)
        .Operation("ChangeObjectsColors", &C::ChangeObjectsColors)
        .Operation("StartClockParticles", &C::StartClockParticles)
        .Operation("StartMirrorParticles", &C::StartMirrorParticles)
        .Operation("AssembleMirror", &C::AssembleMirror)
        .Operation("StopMirrorParticles", &C::StopMirrorParticles)
        .Operation("StopClockArrows", &C::StopClockArrows)
        .Operation("StartPuzzleParticles", &C::StartPuzzleParticles)
        .Operation("AssemblePuzzle", &C::AssemblePuzzle)
        .Operation("CloseDoors", &C::CloseDoors)
        .Operation("EnablePuzzlePickup", &C::EnablePuzzlePickup);
}

}  // namespace game
