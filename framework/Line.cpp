/*
 * Answers nearest-point questions on a rail from two cached marker positions, which stay as they
 * were until UpdateLinePoints runs again.
 */
#include "framework/Line.h"

#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/FrameworkRegistrations.h"

namespace game {

void Line::UpdateLinePoints() {
    if (engine::GameObject* a = p0.Get()) points[0] = a->transform().position();
    if (engine::GameObject* b = p1.Get()) points[1] = b->transform().position();
}

glm::vec3 Line::GetPoint(const glm::vec3& position) const {
    const glm::vec3& s = points[0];
    const glm::vec3& e = points[1];
    // Project gives zero onto a rail without length, so q is the start then and stays it.
    const glm::vec3 q = s + engine::Project(position - s, e - s);
    const glm::vec3 qsV = q - s, qeV = q - e, seV = s - e;
    const float qs = glm::dot(qsV, qsV);
    const float qe = glm::dot(qeV, qeV);
    const float se = glm::dot(seV, seV);
    // Compares squared lengths to see whether q lies past an end. On a rail from 0 to 10, q at 13
    // gives qs 169 over se 100 and answers the end, while q at -2 gives qe 144 and answers the
    // start.
    if (se < qs || qe > se) return qe < qs ? e : s;
    return q;
}

// ---- registration ------------------------------------------------------------------------

void RegisterLine() { engine::RegisterRecord<Line>().Field("p0", &Line::p0).Field("p1", &Line::p1); }

}  // namespace game
