/*
 * Plays an AR session from values set by the caller. Run and Pause queue state changes; Pump emits
 * them and then, while running, one frame made of the simulated camera, projection and light.
 * HitTest casts a ray from that same camera and projection onto a single horizontal floor
 * rectangle, and finds nothing until a pump has delivered the running state.
 */
#include "engine/platform/SimulatedArSession.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/World.h"

namespace engine {

SimulatedArSession::SimulatedArSession() { SetProjection(60.0f, 1125.0f / 2436.0f, 0.05f, 100.0f); }

void SimulatedArSession::SetFloor(float height, glm::vec2 center, glm::vec2 halfExtents) {
    // The extents are compared with absolute distances from the center, so a negative one has to
    // lose its sign to describe the same rectangle.
    floor = Floor{height, center, glm::abs(halfExtents)};
}

void SimulatedArSession::SetProjection(float verticalFovDegrees, float aspect, float nearPlane,
                                       float farPlane) {
    projection = PerspectiveLH(verticalFovDegrees, aspect, nearPlane, farPlane);
}

void SimulatedArSession::Request(State next) {
    // Compares with the state the queue will end in, not the current one. On a session that is not
    // running, Run twice before a pump queues one change, while Run, Pause, Run queues three.
    State last = requested.empty() ? current : requested.back();
    if (next != last) requested.push_back(next);
}

void SimulatedArSession::Run(const ArConfig& runConfig) {
    if (!isSupported) {
        Log::Warning("AR session: Run on a session that is not supported");
        return;
    }
    // Taken over even when the session already runs, so a new configuration shows in the next
    // frame without a state change.
    config = runConfig;
    ++runs;
    Request(State::Running);
}

void SimulatedArSession::Pause() {
    if (!isSupported) return;
    State last = requested.empty() ? current : requested.back();
    if (last == State::Running) Request(State::Paused);
}

void SimulatedArSession::Pump() {
    // A handler that calls Run or Pause fills the fresh queue, and its change is delivered on the
    // next pump.
    std::vector<State> changes = std::exchange(requested, {});
    for (State s : changes) {
        current = s;
        World::Guard("AR state change", [&] { stateChanged.Emit(s); });
    }
    // Judged after all the changes: Run and Pause before the same pump emit two states and no
    // frame.
    if (current != State::Running) return;
    ArFrame frame{camera, projection, config.lightEstimation ? light : ArLightEstimate{false, 0.0f, 0.0f}};
    World::Guard("AR frame", [&] { frameUpdated.Emit(frame); });
}

std::vector<ArHit> SimulatedArSession::HitTest(glm::vec2 viewportPoint, int hitTypes) const {
    std::vector<ArHit> hits;
    if (current != State::Running || !floor) return hits;

    // The ray from the near to the far plane through the point, in session space.
    const glm::mat4 cameraToWorld = TRS(camera.position, camera.rotation, glm::vec3(1.0f));
    const glm::mat4 clipToWorld = cameraToWorld * glm::inverse(projection);
    // Maps the viewport's 0 to 1 onto -1 to 1: 0.5 gives 0, and 0.75 gives 0.5.
    const glm::vec2 ndc = viewportPoint * 2.0f - 1.0f;
    glm::vec4 nearPoint = clipToWorld * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = clipToWorld * glm::vec4(ndc, 1.0f, 1.0f);
    // Unprojected points are homogeneous and get divided by w below, so a zero w has no usable
    // point.
    if (nearPoint.w == 0.0f || farPoint.w == 0.0f) return hits;
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 direction = NormalizeSafe(glm::vec3(farPoint) / farPoint.w - origin);

    // Only the plane's top side is a floor: the ray must come down onto it.
    if (!(direction.y < 0.0f) || origin.y < floor->height) return hits;
    // From a height of 1.5 over a floor at 0, a direction.y of -0.5 gives t = 3. The check above
    // rules out a division by zero and, being negated, a NaN direction as well.
    const float t = (floor->height - origin.y) / direction.y;
    if (!std::isfinite(t) || t < 0.0f) return hits;
    const glm::vec3 point = origin + direction * t;
    // Measured from the camera, not from the near plane where the ray starts.
    const float distance = glm::length(point - camera.position);

    const glm::vec2 offset = glm::abs(glm::vec2(point.x, point.z) - floor->center);
    const bool insideOutline = offset.x <= floor->halfExtents.x && offset.y <= floor->halfExtents.y;
    const ArPose onPlane{point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    if ((hitTypes & ArHitExistingPlaneGeometry) && insideOutline)
        hits.push_back({ArHitExistingPlaneGeometry, onPlane, distance});
    // The outline does not limit this type, so a point beyond the floor's extents still hits.
    // Inside it, asking for both types gives two hits with the same pose, the plane geometry
    // first.
    if (hitTypes & ArHitEstimatedHorizontalPlane)
        hits.push_back({ArHitEstimatedHorizontalPlane, onPlane, distance});
    return hits;
}

}  // namespace engine
