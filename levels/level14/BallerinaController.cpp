/*
 * Walks the figurine along linked track points, one tween a leg. StartMoving schedules the first
 * GoToPoint, whose tween ends in OnPointReached, which either reports to the drawer view at
 * finalPoint or starts the next leg. currentPoint and movementReversed carry the state between
 * legs, and OnSkip cuts the chain and puts her at the end.
 */
#include "levels/level14/BallerinaController.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/IdleRotator.h"
#include "levels/level14/BallerinaDrawerView.h"
#include "levels/level14/Level14Registrations.h"
#include "levels/level14/PathPoint.h"

namespace game {

void BallerinaController::StartMoving() {
    StartIdleRotator(true);
    // Scheduled by name so that OnSkip can cancel it before the first leg has begun.
    content::InvokeNamed(*this, "GoToPoint", 1.0f, &BallerinaController::GoToPoint);
}

void BallerinaController::StartIdleRotator(bool start) {
    IdleRotator* spin = GetComponent<IdleRotator>();
    if (!spin) return;
    if (start) {
        spin->StartIdle();
        spin->SpeedUpToMax(0.0f);
    } else {
        spin->SlowDownToMin();
    }
}

PathPoint* BallerinaController::GetNextPoint() const {
    const PathPoint* at = currentPoint.Get();
    if (!at) return nullptr;
    return movementReversed ? at->prevPoint.Get() : at->nextPoint.Get();
}

void BallerinaController::GoToPoint() {
    PathPoint* at = currentPoint.Get();
    PathPoint* next = GetNextPoint();
    if (!next) {
        // A track that ends short of the final point: she stays where she is, still spinning.
        if (!stranded && at != finalPoint.Get()) {
            stranded = true;
            engine::Log::Warning(content::Where(*this, "currentPoint") + ": the track point " +
                                 (at ? at->gameObject().Path() : std::string("(none)")) +
                                 " has no link in her direction and is not the final point; she stops");
        }
        return;
    }
    const glm::vec3 to = next->transform().localPosition();
    distance = glm::length(to - transform().localPosition());
    engine::Ref<BallerinaController> self(this);
    // The duration grows with the leg, so her speed is the same on long and short ones: 0.5 units
    // at a moveSpeed of 2 take 1 s. A larger moveSpeed makes her slower.
    engine::Tween::MoveLocal(&gameObject(), to, distance * moveSpeed)
        .SetEase(engine::Ease::Linear)
        .SetOwner(*this)
        .OnComplete([self] {
            if (BallerinaController* c = self.Get()) c->OnPointReached();
        });
    // Flipped after next was chosen, so it takes effect one leg later: leaving reverser A forwards
    // she still goes to A's next point, and from there follows prevPoint.
    if (at && at->isReverser) movementReversed = !movementReversed;
    // From here currentPoint is the point ahead of her, which OnPointReached relies on when it
    // compares it with finalPoint.
    currentPoint = engine::Ref<PathPoint>(next);
}

void BallerinaController::OnPointReached() {
    if (currentPoint.Get() == finalPoint.Get()) {
        if (BallerinaDrawerView* view = main.Get()) view->OnPuzzleComplete();
        return;
    }
    GoToPoint();
}

void BallerinaController::OnSkip() {
    // Both must go before she is placed: a running leg would pull her off the final point, and a
    // pending GoToPoint would start a new one from it.
    engine::Tween::Cancel(gameObject());
    content::CancelNamed(*this, "GoToPoint");
    if (PathPoint* end = finalPoint.Get()) {
        transform().SetLocalPosition(end->transform().localPosition());
        currentPoint = engine::Ref<PathPoint>(end);
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterBallerinaController() {
    engine::ComponentRegistry::Instance()
        .Register<BallerinaController>("BallerinaController")
        .Field("main", &BallerinaController::main)
        .Field("currentPoint", &BallerinaController::currentPoint)
        .Field("finalPoint", &BallerinaController::finalPoint)
        .Field("movementReversed", &BallerinaController::movementReversed)
        .Field("moveSpeed", &BallerinaController::moveSpeed)
        .Operation("GoToPoint", &BallerinaController::GoToPoint);
}

}  // namespace game
