#pragma once
// An AR session without a camera, for tests of the AR path: a horizontal floor plane at a
// settable height, a camera pose and projection set by the test, a settable light estimate,
// and hit tests computed against the plane.
#include <optional>
#include <vector>

#include "engine/platform/ArSession.h"

namespace engine {

class SimulatedArSession : public ArSession {
public:
    SimulatedArSession();

    // The plane found on the floor: its height and the outline (centre and half extents on x, z)
    // that hits of the existing-plane kind must fall in. Without a floor nothing is hit.
    void SetFloor(float height, glm::vec2 center = {0.0f, 0.0f}, glm::vec2 halfExtents = {1.0f, 1.0f});
    void ClearFloor() { floor.reset(); }
    void SetCameraPose(const ArPose& pose) { camera = pose; }
    void SetProjection(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
    void SetLightEstimate(const ArLightEstimate& estimate) { light = estimate; }
    void SetSupported(bool supported) { isSupported = supported; }

    bool IsSupported() const override { return isSupported; }
    void Run(const ArConfig& config) override;
    void Pause() override;
    State state() const override { return current; }
    ArPose CameraPose() const override { return camera; }
    glm::mat4 Projection() const override { return projection; }
    ArLightEstimate LightEstimate() const override { return light; }
    std::vector<ArHit> HitTest(glm::vec2 viewportPoint, int hitTypes) const override;
    void Pump() override;

    const ArConfig& lastConfig() const { return config; }
    int runCount() const { return runs; }

private:
    struct Floor {
        float height;
        glm::vec2 center;
        glm::vec2 halfExtents;
    };
    void Request(State next);

    bool isSupported = true;
    State current = State::Stopped;
    std::vector<State> requested;
    ArConfig config;
    int runs = 0;
    ArPose camera;
    glm::mat4 projection{1.0f};
    ArLightEstimate light;
    std::optional<Floor> floor;
};

}  // namespace engine
