/*
 * Moves a pin and its connected objects between a start and an end pose by plain linear
 * interpolation. The first call to Start or UpdatePosition records the poses as they stand in the
 * scene, and later updates compute from those records, not from where the objects are now. Running
 * the progress back and forth therefore adds up no drift.
 */
#include "levels/level01/PressPin.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "levels/level01/Level1Registrations.h"

namespace game {

void PressPin::Start() { TakePoses(); }

void PressPin::TakePoses() {
    // The poses are taken once: a second run would record already moved objects as the start and
    // append duplicate entries to the lists.
    if (posesKnown) return;
    posesKnown = true;
    startPos = transform().localPosition();
    // A linked end object overrides the endPos given in the scene data; without one that value
    // stays.
    if (const engine::GameObject* end = endPosTransform.Get()) endPos = end->transform().localPosition();
    // Elements without a partner in the other list are left out, so an index below n is valid in
    // both.
    const size_t n = std::min(connectedElements.size(), connectedElementsEndState.size());
    for (size_t i = 0; i < n; ++i) {
        const engine::GameObject* e = connectedElements[i].Get();
        const engine::GameObject* to = connectedElementsEndState[i].Get();
        connectedElementsStartPos.push_back(e ? e->transform().localPosition() : glm::vec3(0.0f));
        connectedElementsStartRot.push_back(e ? e->transform().localEulerAngles() : glm::vec3(0.0f));
        connectedElementsEndPos.push_back(to ? to->transform().localPosition() : glm::vec3(0.0f));
        connectedElementsEndRot.push_back(to ? to->transform().localEulerAngles() : glm::vec3(0.0f));
    }
}

void PressPin::UpdatePosition(float p) {
    TakePoses();
    transform().SetLocalPosition(startPos + (endPos - startPos) * p);
    for (size_t i = 0; i < connectedElementsStartPos.size(); ++i) {
        engine::GameObject* e = connectedElements[i].Get();
        if (!e) continue;
        const glm::vec3 a = connectedElementsStartPos[i], b = connectedElementsEndPos[i];
        e->transform().SetLocalPosition(a + (b - a) * p);
        const glm::vec3 ra = connectedElementsStartRot[i], rb = connectedElementsEndRot[i];
        // This element turns about z from 0 to -43 degrees whatever its recorded angles; at p =
        // 0.5 it stands at -21.5.
        if (e->name() == "ElementstMatrix015")
            e->transform().SetLocalEulerAngles({ra.x, ra.y, -43.0f * p});
        else
            e->transform().SetLocalEulerAngles(ra + (rb - ra) * p);
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterPressPin() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<PressPin>("PressPin")
        .Field("endPosTransform", &PressPin::endPosTransform)
        .Field("connectedElements", &PressPin::connectedElements)
        .Field("connectedElementsEndState", &PressPin::connectedElementsEndState)
        .Field("endPos", &PressPin::endPos);
}

}  // namespace game
