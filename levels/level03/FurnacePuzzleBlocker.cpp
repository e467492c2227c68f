/*
 * Moves one blocker between raised and lowered, changing its flag, colour and height together.
 * FurnacePuzzle owns the decisions: it sets hasTile and isInitialBlocker and calls Lower and Lift.
 * The flag flips at once while the tweens run on, so slider limits computed right after a call
 * already follow the new state.
 */
#include "levels/level03/FurnacePuzzleBlocker.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "levels/level03/Level3Registrations.h"

namespace game {

void FurnacePuzzleBlocker::Lower() {
    // A blocker authored as lowered is left as it stands, with no tween.
    if (isLowered) return;
    isLowered = true;
    ChangeColor(inactiveColor);
    MoveTo(LoweredZ);
}

void FurnacePuzzleBlocker::Lift() {
    // Refuses to rise under a standing tile, whatever the caller chose.
    if (!isLowered || hasTile || isInitialBlocker) return;
    isLowered = false;
    ChangeColor(activeColor);
    MoveTo(RaisedZ);
}

void FurnacePuzzleBlocker::ChangeColor(const glm::vec4& to) {
    engine::MeshRenderer* renderer = rend.Get();
    if (!renderer) return;
    // Only this blocker's own colour change is replaced; tiles keep moving.
    if (colorTween != 0) engine::Tween::Cancel(colorTween);
    // The tween outlives this call, so the callback holds a reference and looks the renderer up at
    // each step.
    engine::Ref<engine::MeshRenderer> target(renderer);
    colorTween = engine::Tween::Value(this, renderer->material.color, to, MoveTime,
                                      [target](const glm::vec4& c) {
                                          if (engine::MeshRenderer* r = target.Get()) r->material.color = c;
                                      })
                     .SetEase(engine::Ease::OutQuad)
                     .Id();
}

void FurnacePuzzleBlocker::MoveTo(float z) {
    // Lift can come while Lower is still moving; without the cancel two tweens would write the
    // same z. Zero means no move has been started yet.
    if (moveTween != 0) engine::Tween::Cancel(moveTween);
    moveTween = engine::Tween::MoveLocalZ(&gameObject(), z, MoveTime).SetEase(engine::Ease::OutQuad).Id();
}

// ---- registration ------------------------------------------------------------------------

void RegisterFurnacePuzzleBlocker() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<FurnacePuzzleBlocker>("FurnacePuzzleBlocker")
        .Field("isLowered", &FurnacePuzzleBlocker::isLowered)
        .Field("isInitialBlocker", &FurnacePuzzleBlocker::isInitialBlocker)
        .Field("hasTile", &FurnacePuzzleBlocker::hasTile)
        .Field("activeColor", &FurnacePuzzleBlocker::activeColor)
        .Field("inactiveColor", &FurnacePuzzleBlocker::inactiveColor)
        .Field("rend", &FurnacePuzzleBlocker::rend)
        .Operation("Lower", &FurnacePuzzleBlocker::Lower)
        .Operation("Lift", &FurnacePuzzleBlocker::Lift);
}

}  // namespace game
