#pragma once
// The desktop has no AR camera: the session says so, and the game hides its AR controls.
#include "engine/platform/ArSession.h"

namespace engine {

class UnsupportedArSession : public ArSession {
public:
    bool IsSupported() const override { return false; }
    void Run(const ArConfig& config) override;
    void Pause() override {}
    State state() const override { return State::Unsupported; }
    ArPose CameraPose() const override { return {}; }
    glm::mat4 Projection() const override { return glm::mat4(1.0f); }
    ArLightEstimate LightEstimate() const override { return {}; }
    std::vector<ArHit> HitTest(glm::vec2, int) const override { return {}; }
    void Pump() override {}
};

}  // namespace engine
