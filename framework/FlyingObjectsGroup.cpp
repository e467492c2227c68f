/*
 * Turns one press into a timed sequence that knocks objects loose and then frees a pickup. Start
 * locks the pickup, and the first accepted press sets booksDown, pushes the bodies and schedules
 * Uncover after 0.5 s and RemoveObjects after 3 s. The pickup therefore becomes usable while the
 * objects are still falling.
 */
#include "framework/FlyingObjectsGroup.h"

#include "core/SoundEngine.h"
#include "core/WorldService.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/FrameworkServices.h"
#include "framework/LevelServices.h"
#include "framework/Touchable.h"

namespace game {

void FlyingObjectsGroup::Start() {
    if (Touchable* pickup = hiddenPickupTap.Get()) pickup->Enable(false, true);
}

void FlyingObjectsGroup::OnPointerDown(const engine::PointerEvent& event) {
    // The flag is never reset here, so later presses neither push the bodies again nor schedule
    // the two steps twice.
    if (booksDown) return;
    const LevelServices* level = LevelServices::Current();
    // A press over the interface is dropped before booksDown is set, so the next press still
    // counts.
    if (level ? level->IsPointerOverUIObject() : FrameworkServices::IsPointerOverCanvasLayer(event.position))
        return;
    booksDown = true;
    if (engine::Collider* box = GetComponent<engine::Collider>()) box->SetEnabled(false);
    SoundEngine::PlaySound(whooshSound);

    engine::Random* random = WorldService<engine::Random>();
    for (const auto& ref : flyingObjects) {
        engine::GameObject* object = ref.Get();
        engine::Rigidbody* body = object ? object->GetComponent<engine::Rigidbody>() : nullptr;
        if (!body) continue;
        // A kinematic body does not respond to impulses, so this must come before AddImpulse.
        body->isKinematic = false;
        body->useGravity = true;
        // Without a random source the push is the midpoint, (2.5 + 5.0) / 2 = 3.75.
        const float factor = random ? random->Range(minPush, maxPush) : (minPush + maxPush) * 0.5f;
        body->AddImpulse(direction * factor);
    }
    if (engine::World* world = engine::World::Current()) {
        world->scheduler.Invoke(*this, "Uncover", uncoverDelay, [this] { Uncover(); });
        world->scheduler.Invoke(*this, "RemoveObjects", removeDelay, [this] { RemoveObjects(); });
    }
}

void FlyingObjectsGroup::Uncover() {
    Touchable* pickup = hiddenPickupTap.Get();
    if (!pickup) return;
    pickup->hintEnabled = true;
    pickup->Enable(true, true);
}

void FlyingObjectsGroup::RemoveObjects() {
    // Each reference is resolved again, since an object may have gone in the seconds since the
    // press.
    for (const auto& ref : flyingObjects)
        if (engine::GameObject* object = ref.Get()) object->Destroy();
}

// ---- registration ------------------------------------------------------------------------

void RegisterFlyingObjectsGroup() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<FlyingObjectsGroup>("FlyingObjectsGroup")
        .Field("flyingObjects", &FlyingObjectsGroup::flyingObjects)
        .Field("direction", &FlyingObjectsGroup::direction)
        .Field("hiddenPickupTap", &FlyingObjectsGroup::hiddenPickupTap);
}

}  // namespace game
