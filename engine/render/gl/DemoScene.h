#pragma once
// A small scene of every thing the renderer draws (lit primitives, a see-through box, a
// glowing sphere with bloom, a dissolving box, sparks, a line loop and a canvas with a title,
// a filled bar and a radial wipe), built in code. The benchmark measures it and the window
// shows it until the game has a title menu; dragging orbits the camera, the wheel zooms.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Scene;

// Keeps its camera on a circle around a target; the primary pointer's drag turns it.
class DemoOrbit : public Component {
public:
    glm::vec3 target{0.0f, 0.8f, 0.0f};
    float distance = 9.0f;
    float yaw = 0.0f;     // degrees about y
    float pitch = 22.0f;  // degrees down towards the target
    float spin = 0.0f;    // degrees a second of turning on its own
    float degreesPerPixel = 0.25f;

    void Start() override { Place(); }
    void Update() override;
    void Place();
};

// Fills `scene` with the demo's objects; returns the camera's object orbit.
DemoOrbit& BuildDemoScene(Scene& scene);

}  // namespace engine
