/*
 * Turns a pointer drag into a target position and lets the block glide after it. A press asks the
 * board for limits through PickUpBlock, Update moves the target along one axis inside them, and
 * the release passes the block to SnapBlock, which answers through SetOnTile. The transform trails
 * behind `position`, so the board's decisions use `position` and not what is on screen.
 */
#include "levels/level04/ElectricBlock.h"

#include <cmath>

#include "core/SoundEngine.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "framework/FrameworkServices.h"
#include "framework/Level.h"
#include "levels/level04/FusesPuzzleView.h"
#include "levels/level04/Level4Registrations.h"

namespace game {

void ElectricBlock::Start() {
    // If the board has already placed the block, its authored tile must not overwrite that.
    if (!placed) TakeAuthoredPlace();
}

void ElectricBlock::TakeAuthoredPlace() {
    // The scene stores the tile as floats; rounding keeps a value such as 1.9999 from being cut
    // down to 1.
    tile = glm::ivec2(static_cast<int>(std::lround(authoredTile.x)),
                      static_cast<int>(std::lround(authoredTile.y)));
    prevTile = tile;
    position = transform().localPosition();
    placed = true;
}

glm::vec3 ElectricBlock::PointerInParent() const {
    const engine::Camera* cam = engine::Camera::main();
    // Without a camera the block's own place stands in for the pointer, so the drag offset comes
    // out as zero.
    if (!cam) return transform().localPosition();
    const glm::vec2 pointer = FrameworkServices::PointerPosition();
    const glm::vec3 world = cam->ScreenToWorldPoint(pointer.x, pointer.y, 2.0f);
    const engine::Transform* parent = transform().parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void ElectricBlock::OnPointerDown(const engine::PointerEvent&) {
    FusesPuzzleView* board = main.Get();
    if (!board || !isEnabled || !canMove) return;
    if (Level* level = Level::instance; level && level->IsPointerOverUIObject()) return;
    // Keeps the distance between the block and the grab point, so the block doesn't jump to the
    // pointer.
    offset = transform().localPosition() - PointerInParent();
    dragging = true;
    // Must be reset before PickUpBlock, which may already set the axis when only one is free.
    direction = -1;
    board->PickUpBlock(*this);
}

void ElectricBlock::OnPointerUp(const engine::PointerEvent&) {
    if (!dragging) return;
    dragging = false;
    if (FusesPuzzleView* board = main.Get()) board->SnapBlock(*this);
}

void ElectricBlock::SetOnTile(glm::ivec2 newTile, const glm::vec3& tilePosition, bool instant) {
    tile = newTile;
    position = tilePosition;
    placed = true;
    // Compared before prevTile is updated, so a block put back on its own tile makes no sound.
    if (!instant && tile != prevTile) SoundEngine::PlaySound("LVL4_puzzlemoveplate", 0.5f);
    prevTile = tile;
    if (instant) {
        transform().SetLocalPosition(position);
        // Stops leftover speed from carrying the block off its tile in the next SmoothDamp.
        velocity = glm::vec3(0.0f);
    }
}

int ElectricBlock::NextDirection(int direction, const glm::vec3& wanted, const glm::vec3& position) {
    // A chosen axis holds until the next press. From undecided, moves of 0.12 in x and 0.05 in y
    // give 0, while 0.05 in both stays at -1.
    if (direction != -1) return direction;
    const float dx = std::fabs(wanted.x - position.x);
    const float dy = std::fabs(wanted.y - position.y);
    if (dx < AxisThreshold && dy < AxisThreshold) return -1;
    return dx > dy ? 0 : 1;
}

void ElectricBlock::Update() {
    if (dragging) {
        const glm::vec3 wanted = PointerInParent() + offset;
        direction = NextDirection(direction, wanted, position);
        // The pair is sorted first because clamp needs low before high, and a negative grid size
        // swaps them.
        if (direction == 0)
            position.x = glm::clamp(wanted.x, std::min(limits[2], limits[0]), std::max(limits[2], limits[0]));
        if (direction == 1)
            position.y = glm::clamp(wanted.y, std::min(limits[3], limits[1]), std::max(limits[3], limits[1]));
        position.z = BlockZ;
    }
    if (updatePosition) {
        const float dt = engine::Time::Current().deltaTime;
        transform().SetLocalPosition(
            engine::SmoothDamp(transform().localPosition(), position, velocity, smoothing, dt));
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterElectricBlock() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The scene's "tile" goes to authoredTile, leaving the run-time tile to the board.
    registry.Register<ElectricBlock>("ElectricBlock")
        .Field("shapeType", &ElectricBlock::type)
        .Field("tile", &ElectricBlock::authoredTile)
        .Field("smoothing", &ElectricBlock::smoothing)
        .Field("canMove", &ElectricBlock::canMove)
        .Field("isEnabled", &ElectricBlock::isEnabled);
}

}  // namespace game
