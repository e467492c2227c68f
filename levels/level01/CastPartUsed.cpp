/*
 * Tries a cast item in the lock's socket. UseCastPart picks the child object named by the end of
 * the item type, shows it and slides it in; OnSlidIn then either reports the cast to the
 * LockPuzzleView or hands it to FallOut, which shakes the level, drops the whole socket and puts
 * it back in its cached pose. partIsCorrect, set at the start of a try, decides the branch when
 * the slide ends.
 */
#include "levels/level01/CastPartUsed.h"

#include <glm/gtc/quaternion.hpp>

#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "levels/level01/Level1Registrations.h"
#include "levels/level01/LockPuzzleView.h"

namespace game {

using engine::Ease;
using engine::GameObject;
using engine::Tween;

void CastPartUsed::Start() { TakePoses(); }

// Takes effect once: Start and UseCastPart both call it, so the pose is known even when a cast is
// used before Start, and a later try can't overwrite it with the pose of a falling socket.
void CastPartUsed::TakePoses() {
    if (posesKnown) return;
    posesKnown = true;
    posCache = transform().localPosition();
    rotCache = transform().localRotation();
}

void CastPartUsed::UseCastPart(const std::string& part) {
    TakePoses();
    if (part.size() < ShapeLength) {
        engine::Log::Warning(content::Where(*this, "UseCastPart") + ": \"" + part + "\" names no shape");
        return;
    }
    // For "shape11", seven characters long, substr(5) gives "11", and the child named "11" is the
    // cast to show.
    usedPart = part.substr(part.size() - ShapeLength);
    GameObject* cast = gameObject().FindChild(usedPart);
    // Without a cast of that shape in the socket nothing can seat: it counts as a wrong cast.
    partIsCorrect = cast && usedPart == correctPart;
    if (!cast) {
        SoundEngine::PlaySound("LVL1_insertshapefail");
        FallOut(nullptr);
        return;
    }
    const glm::vec3 home = cast->transform().localPosition();
    // A wrong cast stops 0.02 short on z. With home at z 0 a right one slides from -0.05 to 0, a
    // wrong one from -0.07 to -0.02.
    const glm::vec3 rest = partIsCorrect ? home : home - glm::vec3(0.0f, 0.0f, 0.02f);
    cast->transform().SetLocalPosition(rest - glm::vec3(0.0f, 0.0f, 0.05f));
    cast->SetActive(true);
    engine::Ref<CastPartUsed> self(this);
    engine::Ref<GameObject> castRef(cast);
    Tween::MoveLocal(cast, rest, 0.75f).SetEase(Ease::InQuad).OnComplete([self, castRef, home] {
        CastPartUsed* socket = self.Get();
        GameObject* c = castRef.Get();
        if (!socket) return;
        // The scene position stays the seat for the next cast.
        if (c && !socket->partIsCorrect) c->transform().SetLocalPosition(home);
        socket->OnSlidIn(c);
    });
    SoundEngine::PlaySound(partIsCorrect ? "LVL1_insertshapeopen" : "LVL1_insertshapefail");
}

void CastPartUsed::OnSlidIn(GameObject* cast) {
    if (partIsCorrect) {
        if (LockPuzzleView* view = lockPuzzle.Get()) view->OnCastPlaced();
        return;
    }
    FallOut(cast);
}

// cast is null when the socket has no child of the used shape; then the socket falls alone and the
// callback has nothing to hide.
void CastPartUsed::FallOut(GameObject* cast) {
    if (Level* level = Level::instance) level->Shake(0.5f, 0.25f, true);
    const GameObject* to = fallPos.Get();
    engine::Ref<CastPartUsed> self(this);
    engine::Ref<GameObject> castRef(cast);
    auto back = [self, castRef] {
        CastPartUsed* socket = self.Get();
        if (!socket) return;
        Tween::Cancel(socket->gameObject());
        socket->transform().SetLocalPosition(socket->posCache);
        socket->transform().SetLocalRotation(socket->rotCache);
        if (GameObject* c = castRef.Get()) c->SetActive(false);
    };
    if (!to) {
        back();
        return;
    }
    Tween::RotateLocal(&gameObject(), to->transform().localEulerAngles(), 0.5f)
        .SetEase(Ease::OutQuad)
        .OnComplete(back);
    Tween::MoveLocal(&gameObject(), to->transform().localPosition(), 0.65f)
        .SetEase(Ease::InQuad)
        .OnComplete(back);
}

// ---- registration ------------------------------------------------------------------------

void RegisterCastPartUsed() {
    engine::ComponentRegistry::Instance()
        .Register<CastPartUsed>("CastPartUsed")
        .Field("lockPuzzle", &CastPartUsed::lockPuzzle)
        .Field("correctPart", &CastPartUsed::correctPart)
        .Field("fallPos", &CastPartUsed::fallPos);
}

}  // namespace game
