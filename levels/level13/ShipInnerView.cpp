/*
 * Keeps the ball's logical cell, gridPosition, and the spot it glides to, targetPos, and changes
 * the two together on a move, a restart and a skip. A button calls OnUpdate, CanMove tests the way
 * and advances the cell, and OnUpdate then shifts the target by one room. Update eases the ball
 * towards that target, so the cells decide the puzzle, not where the ball is drawn.
 */
#include "levels/level13/ShipInnerView.h"

#include <glm/gtx/norm.hpp>

#include "core/SoundEngine.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "levels/level13/Level13Registrations.h"
#include "levels/level13/ShipControl.h"

namespace game {

void ShipInnerView::Init() {
    Puzzle::Init();
    for (const auto& entry : controls)
        if (ShipControl* control = entry.Get()) control->Init(this);
    if (engine::GameObject* ball = player.Get()) initialPosition = ball->transform().localPosition();
    // Update eases towards this from the start; left at zero it would pull the ball to the local
    // origin. The scene must place the ball in StartRoom, where gridPosition begins.
    targetPos = initialPosition;
}

void ShipInnerView::ActivateARMode() {
    Puzzle::ActivateARMode();
    canSkip = false;
}

void ShipInnerView::Update() {
    engine::GameObject* ball = player.Get();
    if (!ball) return;
    engine::Transform& t = ball->transform();
    t.SetLocalPosition(engine::SmoothDamp(t.localPosition(), targetPos, velocity, SmoothTime,
                                          engine::Time::Current().deltaTime));
}

void ShipInnerView::OnUpdate(IPuzzlePart* puzzlePart) {
    const auto* control = dynamic_cast<ShipControl*>(puzzlePart);
    if (!control) return;
    const glm::vec2 d = control->direction;
    if (glm::length2(d) < 1e-10f) {
        RestartGame();
        return;
    }
    // A true result has already advanced gridPosition, so CanMove must be called just once a
    // press.
    if (!CanMove(static_cast<int>(d.x), static_cast<int>(d.y))) {
        SoundEngine::PlaySound("LVL13_puzzleballfinal2");
        return;
    }
    if (!isComplete && gridPosition == glm::vec2(0.0f)) OnComplete();
    // Added to the old target, not to the ball's position, so a press during a glide still ends
    // exactly on a room.
    targetPos.x += d.x * stepSize;
    targetPos.y += d.y * stepSize;
    SoundEngine::PlaySound("LVL13_puzzlemoveball");
}

bool ShipInnerView::CanMove(int dx, int dy) {
    const int x = static_cast<int>(gridPosition.x) + dx;
    const int y = static_cast<int>(gridPosition.y) + dy;
    if (x < 0 || x >= GridSize || y < 0 || y >= GridSize) return false;
    // From (6, 6), a step of (0, -1) reads grid[5][6], which is 0, and the cell becomes (6, 4); a
    // step of (-1, 0) reads grid[6][5], which is 1, and nothing changes.
    if (grid[static_cast<size_t>(y)][static_cast<size_t>(x)] == 1) return false;
    gridPosition += glm::vec2(2.0f * static_cast<float>(dx), 2.0f * static_cast<float>(dy));
    return true;
}

void ShipInnerView::RestartGame() {
    if (engine::GameObject* ball = player.Get()) ball->transform().SetLocalPosition(initialPosition);
    // Speed left from a glide would carry the ball away from the start again.
    velocity = glm::vec3(0.0f);
    gridPosition = StartRoom;
    targetPos = initialPosition;
    SoundEngine::PlaySound("LVL13_puzzlemoveball");
}

void ShipInnerView::OnComplete(const Payload& data) {
    Puzzle::OnComplete(data);
    for (const auto& entry : controls)
        if (ShipControl* control = entry.Get()) control->Enable(false);
    SoundEngine::PlaySound("LVL13_puzzleballfinal");
    // It cannot be opened again.
    Enable(false);
}

void ShipInnerView::SkipPuzzle() {
    const bool skippedBefore = skipped;
    Puzzle::SkipPuzzle();
    // Only a skip the base accepted solves the maze.
    if (!skipped || skippedBefore || isComplete) return;
    // Cells count two to a room, hence the half: from (6, 4) with a stepSize of 0.92 the target
    // moves back 2.76 in x and 1.84 in y.
    targetPos.x -= gridPosition.x * 0.5f * stepSize;
    targetPos.y -= gridPosition.y * 0.5f * stepSize;
    gridPosition = glm::vec2(0.0f);
    velocity = glm::vec3(0.0f);
    if (engine::GameObject* ball = player.Get()) ball->transform().SetLocalPosition(targetPos);
    OnComplete();
}

// ---- registration ------------------------------------------------------------------------

void RegisterShipInnerView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<ShipInnerView>("ShipInnerView")
        .Inherit("Puzzle")
        .Field("controls", &ShipInnerView::controls)
        .Field("player", &ShipInnerView::player)
        .Field("stepSize", &ShipInnerView::stepSize);
}

}  // namespace game
