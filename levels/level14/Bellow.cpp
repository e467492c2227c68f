/*
 * Plays one bellow's part in the melody. Fold squeezes or releases it with tweens, and the end of
 * the cap moves leads through OnFoldComplete to the piano's OnNotePlayed. A release takes the same
 * path, but isFolded keeps it silent. TogglePos stands apart from this and shifts the whole bellow
 * between its two poses.
 */
#include "levels/level14/Bellow.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "levels/level14/Level14Registrations.h"
#include "levels/level14/PianoMainView.h"

namespace game {

void Bellow::Fold(bool fold) {
    isFolded = fold;
    if (engine::GameObject* squeezed = bellow.Get()) {
        // A new call may come while the last scaling still runs; dropping that one keeps two
        // tweens from pulling at the same part.
        engine::Tween::Cancel(*squeezed);
        const glm::vec3 s = squeezed->transform().localScale();
        engine::Tween::ScaleLocal(squeezed, {s.x, s.y, fold ? 0.5f : 1.0f}, 0.5f)
            .SetEase(engine::Ease::OutBack);
    }
    // A release leaves the key alone. The two ping-pong loops take it down and back in 0.6 s, just
    // within the 0.65 s of the fold.
    if (fold)
        if (engine::GameObject* key = connectedKey.Get())
            engine::Tween::RotateLocal(key, {0.0f, static_cast<float>(keyRotAngle), 0.0f}, 0.3f)
                .SetEase(engine::Ease::OutQuad)
                .SetLoops(2, engine::LoopType::PingPong);
    engine::Ref<Bellow> self(this);
    bool anyCap = false;
    for (size_t i = 0; i < caps.size(); ++i) {
        engine::GameObject* cap = caps[i].Get();
        if (!cap) continue;
        anyCap = true;
        engine::Tween::Cancel(*cap);
        // Folded, the caps stand at z 0.35 and -0.35; released, at 0.67 and -0.67. The sign goes
        // by index, so the order in caps matters.
        float z = fold ? 0.35f : 0.67f;
        if (i == 1) z = -z;
        engine::Tween::MoveLocalZ(cap, z, FoldTime).SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (Bellow* b = self.Get()) b->OnFoldComplete();
        });
    }
    // Without caps nothing would ever say the note has sounded.
    if (!anyCap && fold) content::InvokeNamed(*this, "OnFoldComplete", FoldTime, &Bellow::OnFoldComplete);
}

void Bellow::OnFoldComplete() {
    // Filters out the end of a release. A release that begins before the fold has ended also
    // clears isFolded, and then no note is reported.
    if (!isFolded) return;
    if (PianoMainView* piano = main.Get()) piano->OnNotePlayed();
}

void Bellow::TogglePos() {
    engine::Tween::MoveLocalZ(&gameObject(), isUp ? 0.05f : 0.35f, 0.35f).SetEase(engine::Ease::OutQuad);
    // Flips as the move starts, so isUp names the pose being moved to: from false the target is z
    // 0.35 and isUp is true at once.
    isUp = !isUp;
}

// ---- registration ------------------------------------------------------------------------

void RegisterBellow() {
    engine::ComponentRegistry::Instance()
        .Register<Bellow>("Bellow")
        .Field("main", &Bellow::main)
        .Field("connectedKey", &Bellow::connectedKey)
        .Field("bellow", &Bellow::bellow)
        .Field("caps", &Bellow::caps)
        .Field("isUp", &Bellow::isUp)
        .Field("keyRotAngle", &Bellow::keyRotAngle)
        .Operation("OnFoldComplete", &Bellow::OnFoldComplete);
}

}  // namespace game
