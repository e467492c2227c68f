/*
 * Turns a tap into one move of the pipe lock. A press dips the button, tells the LockPuzzleView
 * which button it was, unplugs the connected bulbs it touches and turns its gear; when the gear
 * stops, the view hears that the move is over. The busy flag spans that whole time, so presses
 * during a move are dropped, not queued.
 */
#include "levels/level01/ButtonLockPuzzle.h"

#include "core/SoundEngine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/LevelServices.h"
#include "levels/level01/BulbLockPuzzle.h"
#include "levels/level01/Level1Registrations.h"
#include "levels/level01/LockPuzzleView.h"

namespace game {

using engine::Ease;
using engine::Tween;

void ButtonLockPuzzle::Enable(bool flag) {
    if (engine::Collider* c = GetComponent<engine::Collider>()) c->SetEnabled(flag);
}

void ButtonLockPuzzle::OnPointerDown(const engine::PointerEvent&) {
    if (busy) return;
    // A tap that lands on the interface over the scene must not reach the button behind it;
    // without a current LevelServices this check is skipped.
    if (LevelServices* level = LevelServices::Current(); level && level->IsPointerOverUIObject()) return;
    Press();
}

void ButtonLockPuzzle::Press() {
    if (busy) return;
    busy = true;
    engine::GameObject& self = gameObject();
    const glm::vec3 p = self.transform().localPosition();
    const glm::vec3 s = self.transform().localScale();
    Tween::Cancel(self);
    Tween::MoveLocalX(&self, 0.0f, 0.2f)
        .SetEase(Ease::OutQuad)
        .OnComplete([ref = engine::Ref<engine::GameObject>(&self), p] {
            if (engine::GameObject* o = ref.Get()) Tween::MoveLocalX(o, p.x, 0.2f).SetEase(Ease::OutQuad);
        });
    Tween::ScaleLocal(&self, s * 0.9f, 0.2f)
        .SetEase(Ease::OutQuad)
        .OnComplete([ref = engine::Ref<engine::GameObject>(&self), s] {
            if (engine::GameObject* o = ref.Get()) Tween::ScaleLocal(o, s, 0.2f).SetEase(Ease::OutQuad);
        });
    engine::Ref<ButtonLockPuzzle> me(this);
    auto done = [me] {
        ButtonLockPuzzle* b = me.Get();
        if (!b) return;
        // Cleared before the view is told, so a press made from within OnMoveComplete is accepted.
        b->busy = false;
        if (LockPuzzleView* view = b->main.Get()) view->OnMoveComplete();
    };
    if (LockPuzzleView* view = main.Get()) view->OnButtonDown(id);
    // Bulbs whose isConnected is false are passed over, so ConnectToPipe(false) reaches only those
    // now plugged in.
    for (const auto& entry : connectedBulbs)
        if (BulbLockPuzzle* bulb = entry.Get(); bulb && bulb->isConnected) bulb->ConnectToPipe(false);
    SoundEngine::PlaySound("LVL1_puzzlemove");
    // Without a gear an empty tween of the same MoveTime stands in: done must run either way, or
    // busy would stay set and the button would ignore later presses.
    if (engine::GameObject* gear = connectedGear.Get())
        Tween::RotateAround(gear, {1.0f, 0.0f, 0.0f}, 180.0f, MoveTime).OnComplete(done);
    else
        Tween::Value(this, 0.0f, 1.0f, MoveTime, [](float) {}).OnComplete(done);
}

// ---- registration ------------------------------------------------------------------------

void RegisterButtonLockPuzzle() {
    engine::ComponentRegistry::Instance()
        .Register<ButtonLockPuzzle>("ButtonLockPuzzle")
        .Field("main", &ButtonLockPuzzle::main)
        .Field("id", &ButtonLockPuzzle::id)
        .Field("connectedBulbs", &ButtonLockPuzzle::connectedBulbs)
        .Field("connectedGear", &ButtonLockPuzzle::connectedGear)
        .Field("pipesPositions", &ButtonLockPuzzle::pipesPositions);
}

}  // namespace game
