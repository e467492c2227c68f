/*
 * Plays a row switch as overlapping tweens that are all queued in one call and told apart by their
 * delays. The last step calls the puzzle's SwitchComplete. DoSwitch also keeps the row in
 * position, from which GetOutOfTheWay later picks its swing. DoSwitch does not check for a switch
 * still running, so the caller has to wait for SwitchComplete.
 */
#include "levels/level02/TransportMechanism2.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "levels/level02/EnergyCubePuzzle.h"
#include "levels/level02/Level2Registrations.h"

namespace game {

namespace {
const glm::vec3 Up{0.0f, 1.0f, 0.0f};
const glm::vec3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace

void TransportMechanism2::DoSwitch(int row) {
    position = static_cast<float>(row);
    if (engine::GameObject* b = button.Get())
        engine::Tween::RotateAround(b, Up, 180.0f, 0.6f).SetEase(engine::Ease::OutBack);
    // The callbacks hold a copy of this reference instead of the component, and resolve it with a
    // null check when they run.
    engine::Ref<EnergyCubePuzzle> puzzle = main;
    if (engine::GameObject* inner = arm2Inner.Get()) {
        engine::Tween::MoveLocalY(inner, -0.07f, 0.2f).SetEase(engine::Ease::InCubic);
        // The arm stays down from 0.2 s to 1.6 s and is up again at 1.8 s, which equals
        // SwitchTime. Change the delay or duration here and SwitchTime must follow.
        engine::Tween::MoveLocalY(inner, -0.0006f, 0.2f)
            .SetDelay(1.6f)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([puzzle] {
                if (EnergyCubePuzzle* p = puzzle.Get()) p->SwitchComplete();
            });
    } else if (engine::World* world = engine::World::Current()) {
        // Without its lifting arm the switch still ends on time.
        world->scheduler.Invoke(*this, "SwitchComplete", SwitchTime, [puzzle] {
            if (EnergyCubePuzzle* p = puzzle.Get()) p->SwitchComplete();
        });
    }
    // For row 1 the first arm turns -22, +44 and -22 degrees, which adds up to 0, so it ends where
    // it began and repeated switches do not shift it.
    const float s = row == 1 ? -22.0f : 22.0f;
    if (engine::GameObject* a = arm1.Get()) {
        engine::Tween::RotateAround(a, Forward, s, 0.5f).SetDelay(0.1f).SetEase(engine::Ease::OutCubic);
        engine::Tween::RotateAround(a, Forward, -2.0f * s, 0.6f)
            .SetDelay(0.6f)
            .SetEase(engine::Ease::OutCubic);
        engine::Tween::RotateAround(a, Forward, s, 0.5f).SetDelay(1.3f).SetEase(engine::Ease::OutCubic);
    }
    // The half turn runs from 0.6 s to 1.2 s, while the inner arm is down. Opposite signs for the
    // two rows make alternate switches undo each other.
    if (engine::GameObject* a = arm2.Get())
        engine::Tween::RotateAround(a, Forward, row == 0 ? 180.0f : -180.0f, 0.6f)
            .SetDelay(0.6f)
            .SetEase(engine::Ease::OutCubic);
}

void TransportMechanism2::GetOutOfTheWay() {
    if (engine::GameObject* a = arm1.Get())
        engine::Tween::RotateAround(a, Forward, 52.0f, 1.0f).SetDelay(0.6f).SetEase(engine::Ease::InCubic);
    // The exact comparison holds because position comes from a whole row number. Before any switch
    // it is 0 and counts as row 0.
    if (engine::GameObject* a = arm2.Get())
        engine::Tween::RotateAround(a, Forward, position == 0.0f ? -90.0f : 90.0f, 1.0f)
            .SetDelay(0.6f)
            .SetEase(engine::Ease::InCubic);
    SoundEngine::PlaySound("LVL2_puzzleunlockcube");
}

// ---- registration ------------------------------------------------------------------------

void RegisterTransportMechanism2() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<TransportMechanism2>("TransportMechanism2")
        .Field("main", &TransportMechanism2::main)
        .Field("button", &TransportMechanism2::button)
        .Field("arm1", &TransportMechanism2::arm1)
        .Field("arm2", &TransportMechanism2::arm2)
        .Field("arm2Inner", &TransportMechanism2::arm2Inner);
}

}  // namespace game
