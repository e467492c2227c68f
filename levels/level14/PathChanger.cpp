/*
 * Turns a plate of the track between two positions and relinks the points at its entrances to
 * match. Start and a press both go through Rotate, which switches pos, starts the turn and
 * rewrites the links at once; busy alone waits for the turn to end. The trigger calls keep
 * ballerinaIsOnTop, which makes the plate ignore presses while the figurine is on it.
 */
#include "levels/level14/PathChanger.h"

#include "core/SoundEngine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/LevelServices.h"
#include "levels/level14/Level14Registrations.h"
#include "levels/level14/PathPoint.h"

namespace game {

void PathChanger::Start() {
    // pos is how the scene has the plate, startPos how it should begin. When they agree nothing
    // runs here, so the links set on the points must already fit pos.
    if (startPos != pos) Rotate(true);
}

void PathChanger::OnPointerDown(const engine::PointerEvent&) {
    if (busy || ballerinaIsOnTop) return;
    if (const LevelServices* l = LevelServices::Current(); l && l->IsPointerOverUIObject()) return;
    Rotate(false);
}

// More than a getter: each call switches pos, then returns the angle of the new position, or 0 if
// rotAngles has none. From pos 0 with angles 0 and 90 it leaves pos at 1 and returns 90.
int PathChanger::GetAngle() {
    pos = pos == 1 ? 0 : 1;
    const size_t p = static_cast<size_t>(pos);
    return p < rotAngles.size() ? rotAngles[p] : 0;
}

void PathChanger::Rotate(bool isInitialSetup) {
    busy = true;
    // Must come before UpdateConnectors, which links by the pos that GetAngle has just switched.
    const float angle = static_cast<float>(GetAngle());
    engine::Ref<PathChanger> self(this);
    engine::Tween::RotateLocal(&gameObject(), {0.0f, 0.0f, angle}, 0.35f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (PathChanger* p = self.Get()) p->OnRotComplete();
        });
    if (!isInitialSetup) SoundEngine::PlaySound("LVL14_puzzlerotateplate");
    UpdateConnectors();
}

void PathChanger::UpdateConnectors() {
    const size_t p = pos == 1 ? 1 : 0;
    PathPoint* first = entrancePoint1.Get();
    PathPoint* second = entrancePoint2.Get();
    auto link = [p](const std::vector<engine::Ref<PathPoint>>& list) {
        return p < list.size() ? list[p] : engine::Ref<PathPoint>();
    };
    if (second) second->isReverser = p == 1;
    // At pos 1 a right-side plate takes the first point's prevPoint from switchConnectors[1] and
    // the second's nextPoint from switchConnectors2[1]; on the other side next and prev change
    // places. A list that is too short yields an empty reference, which clears the link.
    if (isOnRightSide) {
        if (first) first->prevPoint = link(switchConnectors);
        if (second) second->nextPoint = link(switchConnectors2);
    } else {
        if (first) first->nextPoint = link(switchConnectors);
        if (second) second->prevPoint = link(switchConnectors2);
    }
}

void PathChanger::OnRotComplete() { busy = false; }

void PathChanger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag == FigurineTag) ballerinaIsOnTop = true;
}

void PathChanger::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().tag == FigurineTag) ballerinaIsOnTop = false;
}

// ---- registration ------------------------------------------------------------------------

void RegisterPathChanger() {
    engine::ComponentRegistry::Instance()
        .Register<PathChanger>("PathChanger")
        .Field("entrancePoint1", &PathChanger::entrancePoint1)
        .Field("entrancePoint2", &PathChanger::entrancePoint2)
        .Field("switchConnectors", &PathChanger::switchConnectors)
        .Field("switchConnectors2", &PathChanger::switchConnectors2)
        .Field("rotAngles", &PathChanger::rotAngles)
        .Field("startPos", &PathChanger::startPos)
        .Field("pos", &PathChanger::pos)
        .Field("isOnRightSide", &PathChanger::isOnRightSide);
}

}  // namespace game
