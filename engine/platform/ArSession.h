#pragma once
// The platform's AR session: world tracking with horizontal planes, the camera pose and
// projection each frame, a light estimate and hit tests against the planes found. Frame
// updates and state changes are sent from Pump(), once a frame.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/Signal.h"

namespace engine {

struct ArConfig {
    bool horizontalPlaneDetection = true;
    bool pointCloud = true;
    bool lightEstimation = true;
    bool autoFocus = true;
};

struct ArPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct ArLightEstimate {
    bool ambient = true;                      // false: no estimate of the ambient kind this frame
    float ambientIntensity = 1000.0f;         // lumen; 1000 is a neutral room
    float ambientColorTemperature = 6500.0f;  // kelvin
};

// Kinds of hit a test may ask for, combined as bits.
enum ArHitType : int {
    ArHitEstimatedHorizontalPlane = 2,  // a plane the session guesses from feature points
    ArHitExistingPlaneGeometry = 32,    // inside the outline of a plane already found
};

struct ArHit {
    ArHitType type = ArHitExistingPlaneGeometry;
    ArPose pose;  // on the plane, its up along the plane normal
    float distance = 0.0f;
};

struct ArFrame {
    ArPose camera;
    glm::mat4 projection{1.0f};
    ArLightEstimate light;
};

class ArSession {
public:
    enum class State { Unsupported, Stopped, Running, Paused };

    virtual ~ArSession() = default;

    virtual bool IsSupported() const = 0;
    // Start (or resume) tracking; pausing keeps what was found.
    virtual void Run(const ArConfig& config) = 0;
    virtual void Pause() = 0;
    virtual State state() const = 0;

    virtual ArPose CameraPose() const = 0;
    virtual glm::mat4 Projection() const = 0;
    virtual ArLightEstimate LightEstimate() const = 0;
    // Hits of the asked kinds along the ray through a viewport point (0..1, origin bottom left),
    // nearest first; none while the session is not running.
    virtual std::vector<ArHit> HitTest(glm::vec2 viewportPoint, int hitTypes) const = 0;

    // Delivers state changes and, while running, one frame update.
    virtual void Pump() = 0;

    Signal<State> stateChanged;
    Signal<const ArFrame&> frameUpdated;
};

}  // namespace engine
