/*
 * Simulates a rope as a chain of points. Build lays the points out once, Update cuts frame time
 * into fixed steps, and each Step moves the points, puts the ends back on their anchors and then
 * pulls the links towards their rest length. The chain is copied to the renderer after building
 * and after each update.
 */
#include "engine/physics/RopeSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RopeRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

glm::vec3 RopeSolver::StartPoint() const {
    if (const GameObject* anchor = startAnchor.Get()) return anchor->transform().position();
    return transform().position();
}

glm::vec3 RopeSolver::EndPoint() const {
    if (const GameObject* anchor = endAnchor.Get()) return anchor->transform().position();
    return StartPoint() + glm::vec3(0.0f, -std::max(length, 0.0f), 0.0f);
}

float RopeSolver::CurrentLength() const {
    float total = 0.0f;
    for (size_t i = 1; i < positions.size(); ++i) total += glm::distance(positions[i - 1], positions[i]);
    return total;
}

// Runs once, so later changes to length or segments do not alter the chain. With length 1 and 12
// segments it makes 13 points and a rest length of about 0.083.
void RopeSolver::Build() {
    if (built) return;
    built = true;
    const int count = std::clamp(segments, 1, MaxSegments);
    rest = std::max(length, 0.0f) / static_cast<float>(count);
    const glm::vec3 a = StartPoint();
    const glm::vec3 b = EndPoint();
    positions.clear();
    for (int i = 0; i <= count; ++i)
        positions.push_back(glm::mix(a, b, static_cast<float>(i) / static_cast<float>(count)));
    // Equal current and previous positions mean the rope starts with no velocity.
    previous = positions;
    Publish();
}

void RopeSolver::Pin() {
    positions.front() = StartPoint();
    if (HasEnd()) positions.back() = EndPoint();
}

void RopeSolver::Step(float dt) {
    if (!built || positions.size() < 2) return;
    for (size_t i = 0; i < positions.size(); ++i) {
        const glm::vec3 current = positions[i];
        // Velocity is not stored: it is the distance moved since the previous step, less the
        // damping share.
        positions[i] += (current - previous[i]) * (1.0f - damping) + gravity * dt * dt;
        previous[i] = current;
    }
    // The loop above moved the ends too, so they are reset before the links are solved.
    Pin();
    const size_t last = positions.size() - 1;
    for (int pass = 0; pass < iterations; ++pass) {
        for (size_t i = 0; i < last; ++i) {
            glm::vec3& a = positions[i];
            glm::vec3& b = positions[i + 1];
            const glm::vec3 delta = b - a;
            const float d = glm::length(delta);
            // Coinciding points give no direction to push in, and d is a divisor below.
            if (d < 1e-6f) continue;
            // The pinned ends do not give; the free particles take the whole correction.
            const float wa = i == 0 ? 0.0f : 1.0f;
            const float wb = (i + 1 == last && HasEnd()) ? 0.0f : 1.0f;
            // A single link between two anchors has both ends pinned; without this test the next
            // line would divide by zero.
            if (wa + wb == 0.0f) continue;
            // With rest 1 and d 1.2, two free points move 0.1 each; beside a pinned end the free
            // one moves 0.2.
            const glm::vec3 correction = delta * ((d - rest) / d / (wa + wb));
            a += correction * wa;
            b -= correction * wb;
        }
    }
}

void RopeSolver::Publish() {
    if (auto* renderer = gameObject().GetComponent<RopeRenderer>()) renderer->points = positions;
}

void RopeSolver::Start() { Build(); }

void RopeSolver::Update() {
    if (!built) Build();
    pending += Time::Current().deltaTime;
    // Fixed steps keep the rope the same at any frame rate; a long frame is not caught up.
    pending = std::min(pending, StepTime * 4.0f);
    // The small tolerance lets a frame that rounds just under 1/60 s still run its step; pending
    // may then dip slightly below zero and carry over.
    while (pending >= StepTime * 0.999f) {
        Step(StepTime);
        pending -= StepTime;
    }
    Publish();
}

}  // namespace engine
