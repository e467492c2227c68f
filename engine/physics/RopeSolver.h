#pragma once
// A rope as a chain of particles with distance links (Verlet steps under gravity) hung between
// two anchors. The first particle sits on `startAnchor` (the rope's own object when unset), the
// last on `endAnchor` (hanging free when unset). While the component is enabled the rope is
// simulated; disabled, it is frozen where it is. Each frame it hands its chain to the
// RopeRenderer on the same object.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

class RopeSolver : public Component {
public:
    // Scene data.
    Ref<GameObject> startAnchor;
    Ref<GameObject> endAnchor;
    float length = 1.0f;
    int segments = 12;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    int iterations = 10;    // link passes per step
    float damping = 0.02f;  // share of the velocity lost per step

    // Run-time state: segments + 1 world positions from the start anchor.
    std::vector<glm::vec3> positions;
    bool Built() const { return built; }
    // The rope's length as it hangs now, along the chain.
    float CurrentLength() const;
    glm::vec3 StartPoint() const;
    bool HasEnd() const { return endAnchor.Get() != nullptr; }
    glm::vec3 EndPoint() const;

    // Lays the chain out (once): straight from start to end, or straight down without an end.
    void Build();
    void Step(float dt);

    void Start() override;
    void Update() override;

    static constexpr float StepTime = 1.0f / 60.0f;
    static constexpr int MaxSegments = 512;

private:
    void Pin();
    void Publish();

    bool built = false;
    std::vector<glm::vec3> previous;
    float rest = 0.0f;
    float pending = 0.0f;
};

}  // namespace engine
