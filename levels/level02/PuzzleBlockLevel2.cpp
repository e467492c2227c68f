/*
 * Glides a block towards one goal point, position, which has two writers: SetOnTile when the block
 * is placed on a cell, and Update while a finger holds it. A press and its release both go to the
 * puzzle through OnUpdate, with dragging telling the two apart. Init must run before the first
 * SetOnTile, because it resets the goal to where the block stands.
 */
#include "levels/level02/PuzzleBlockLevel2.h"

#include <glm/gtc/quaternion.hpp>

#include "core/SoundEngine.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "framework/FrameworkServices.h"
#include "framework/LevelServices.h"
#include "levels/level02/EnergyCubePuzzle.h"
#include "levels/level02/Level2Registrations.h"

namespace game {

void PuzzleBlockLevel2::Init() {
    position = transform().position();
    velocity = glm::vec3(0.0f);
}

void PuzzleBlockLevel2::SetOnTile(int column, int row, const glm::vec3& point, bool instant,
                                  bool isTransported) {
    tile = {column, row};
    position = point;
    targetX = point.x;
    // A block let go over its own cell glides back silently, as tile equals prevTile. Instant and
    // transported moves are silent too but still update prevTile, so the next slide is compared
    // with the right cell.
    if (!instant && !isTransported && tile != prevTile) SoundEngine::PlaySound("LVL2_puzzlepawnslide", 0.75f);
    prevTile = tile;
    // Without clearing the velocity, SmoothDamp would carry the speed of an earlier glide on past
    // the cell.
    if (instant) {
        transform().SetPosition(point);
        velocity = glm::vec3(0.0f);
    }
}

void PuzzleBlockLevel2::SwitchDirection() { direction = direction == 0 ? 1 : 0; }

bool PuzzleBlockLevel2::InCorrectPosition() const {
    // The stored floats are cut to integers: (2, 1, 0) accepts column 2, row 1 with direction 0.
    // An empty list accepts nothing.
    for (const glm::vec3& state : correctPosition)
        if (static_cast<int>(state.x) == tile.x && static_cast<int>(state.y) == tile.y &&
            static_cast<int>(state.z) == direction)
            return true;
    return false;
}

glm::vec3 PuzzleBlockLevel2::PointerPoint() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return transform().position();
    const glm::vec2 pointer = FrameworkServices::PointerPosition();
    // The level's root stands at the origin unscaled outside AR, so its space is the world's.
    return camera->ScreenToWorldPoint(pointer.x, pointer.y, screenPoint.z);
}

void PuzzleBlockLevel2::OnPointerDown(const engine::PointerEvent&) {
    EnergyCubePuzzle* puzzle = main.Get();
    // Only a press in the open puzzle moves a block; from the room the view opens instead.
    if (!isEnabled || !puzzle || !puzzle->isOpened || puzzle->isComplete) return;
    const LevelServices* level = LevelServices::Current();
    if (level && level->IsPointerOverUIObject()) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    dragging = true;
    // Must come before PointerPoint, which takes its depth from screenPoint.z. The offset keeps
    // the block from jumping to the finger: block at x 1.0, finger at 0.8, offset 0.2.
    screenPoint = camera->WorldToScreenPoint(transform().position());
    offset = transform().position() - PointerPoint();
    targetX = transform().position().x;
    puzzle->OnUpdate(this);
}

void PuzzleBlockLevel2::OnPointerUp(const engine::PointerEvent&) {
    // A press that was refused never set dragging, so its release is not reported.
    if (!dragging) return;
    dragging = false;
    if (EnergyCubePuzzle* puzzle = main.Get()) puzzle->OnUpdate(this);
}

void PuzzleBlockLevel2::Update() {
    if (dragging) {
        // limits holds the low end in x and the high end in y. It must be set before the first
        // dragged frame, since its initial (0, 0) would hold the block at world x 0.
        targetX = glm::clamp(PointerPoint().x + offset.x, limits.x, limits.y);
        position.x = targetX;
    }
    if (!isEnabled) return;
    const float dt = engine::Time::Current().deltaTime;
    transform().SetPosition(engine::SmoothDamp(transform().position(), position, velocity, smoothing, dt));
}

// ---- registration ------------------------------------------------------------------------

void RegisterPuzzleBlockLevel2() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<PuzzleBlockLevel2>("PuzzleBlockLevel2")
        .Field("startPos", &PuzzleBlockLevel2::startPos)
        .Field("correctPosition", &PuzzleBlockLevel2::correctPosition)
        .Field("direction", &PuzzleBlockLevel2::direction)
        .Field("smoothing", &PuzzleBlockLevel2::smoothing)
        .Field("isEnabled", &PuzzleBlockLevel2::isEnabled);
}

}  // namespace game
