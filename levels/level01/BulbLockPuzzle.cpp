/*
 * Lights a bulb when the right number of its own pipe pieces lies inside its trigger. The trigger
 * callbacks only maintain the list of pieces; the bulb changes when UpdateConnection is called,
 * which compares the count with the present state. On a change, ConnectToPipe moves the connector,
 * and ShowColor fades the emission and schedules the halo switch.
 */
#include "levels/level01/BulbLockPuzzle.h"

#include <algorithm>

#include "core/SoundEngine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Halo.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "levels/level01/Level1Registrations.h"
#include "levels/level01/PipeLockPuzzle.h"

namespace game {

using engine::Ease;
using engine::Tween;

void BulbLockPuzzle::Init() {
    if (engine::MeshRenderer* r = rend.Get()) {
        if (engine::Halo* h = r->gameObject().GetComponent<engine::Halo>())
            halo = engine::Ref<engine::Halo>(h);
        // Sets the colour directly, without the fade, so the bulb starts in the state given by
        // `isConnected`.
        r->material.SetColor("_EmissionColor", isConnected ? activeColor : inactiveColor);
    }
    SwitchGlow();
}

void BulbLockPuzzle::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != "collisionElement") return;
    PipeLockPuzzle* piece = other.gameObject().GetComponent<PipeLockPuzzle>();
    if (!piece) return;
    // A piece is listed once however often it enters; a second entry would be counted twice by
    // OwnPieces.
    for (const auto& p : pipes)
        if (p.Get() == piece) return;
    pipes.emplace_back(piece);
}

void BulbLockPuzzle::OnTriggerExit(engine::Collider& other) {
    PipeLockPuzzle* piece = other.gameObject().GetComponent<PipeLockPuzzle>();
    // Also prunes references whose piece no longer exists. If the leaving object is no pipe piece,
    // `piece` is null and only those dead entries go.
    pipes.erase(std::remove_if(
                    pipes.begin(), pipes.end(),
                    [piece](const engine::Ref<PipeLockPuzzle>& p) { return !p.Get() || p.Get() == piece; }),
                pipes.end());
}

int BulbLockPuzzle::OwnPieces() const {
    int n = 0;
    for (const auto& p : pipes)
        if (const PipeLockPuzzle* piece = p.Get(); piece && piece->correctPos == id) ++n;
    return n;
}

void BulbLockPuzzle::UpdateConnection() {
    // The match is exact: one piece too many leaves the bulb dark just as one too few does. Pieces
    // whose correctPos belongs to another bulb do not count.
    const bool lit = OwnPieces() == PiecesToLight;
    if (lit && !isConnected)
        ConnectToPipe(true);
    else if (!lit && isConnected)
        ConnectToPipe(false);
}

void BulbLockPuzzle::ConnectToPipe(bool connect) {
    if (engine::GameObject* c = connector.Get()) {
        Tween::MoveLocalY(c, connect ? 0.015f : -0.001f, 0.2f).SetEase(Ease::InQuad);
        // The turn is relative, 180 one way and 180 back, so this must run only on a change of
        // state; UpdateConnection sees to that.
        Tween::RotateAround(c, {0.0f, 0.0f, 1.0f}, connect ? 180.0f : -180.0f, 0.2f).SetEase(Ease::InQuad);
    }
    // Must be set before ShowColor, which picks the target colour from it.
    isConnected = connect;
    ShowColor();
    if (connect) SoundEngine::PlaySound("LVL10_insertfuseall");
}

void BulbLockPuzzle::ShowColor() {
    // Stops a fade still under way, so that two fades in opposite directions do not write the same
    // colour.
    Tween::Cancel(*this);
    if (engine::MeshRenderer* r = rend.Get()) {
        engine::Ref<engine::MeshRenderer> target(r);
        Tween::Value(this, r->material.color, isConnected ? activeColor : inactiveColor, 0.2f,
                     [target](const glm::vec4& c) {
                         if (engine::MeshRenderer* m = target.Get())
                             m->material.SetColor("_EmissionColor", c);
                     });
    }
    engine::Ref<BulbLockPuzzle> self(this);
    // The halo switches at 0.1, halfway through the 0.2 colour fade. SwitchGlow reads
    // `isConnected` when it runs, so a late call still shows the latest state.
    if (engine::World* world = engine::World::Current())
        world->scheduler.Invoke(*this, "SwitchGlow", 0.1f, [self] {
            if (BulbLockPuzzle* b = self.Get()) b->SwitchGlow();
        });
}

void BulbLockPuzzle::SwitchGlow() {
    const Level* level = Level::instance;
    // Outside the level's normal mode the halo keeps whatever state it has; without a level it
    // follows the bulb.
    if (level && !level->InNormalMode()) return;
    if (engine::Halo* h = halo.Get()) h->SetEnabled(isConnected);
}

// ---- registration ------------------------------------------------------------------------

void RegisterBulbLockPuzzle() {
    // `halo` is not registered, as Init finds it on the renderer's object.
    engine::ComponentRegistry::Instance()
        .Register<BulbLockPuzzle>("BulbLockPuzzle")
        .Field("id", &BulbLockPuzzle::id)
        .Field("connector", &BulbLockPuzzle::connector)
        .Field("activeColor", &BulbLockPuzzle::activeColor)
        .Field("inactiveColor", &BulbLockPuzzle::inactiveColor)
        .Field("rend", &BulbLockPuzzle::rend);
}

}  // namespace game
