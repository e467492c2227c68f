#pragma once
// A jagged electric arc between two ends, each an object followed every frame (or a point
// local to the bolt's own object when no object is given). Played and stopped by scripts.
// The arc's shape is a set of sideways offsets of its inner joints, kept in the arc's own
// frame so it stretches and turns with the ends: the static type rolls the shape once per
// Play, the dynamic type rolls a new one every `refreshInterval` seconds, so the arc crackles.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

enum class LightningAnimationType { Static, Dynamic };

class LightningBolt : public Component {
public:
    // Scene data.
    Ref<GameObject> startObject;
    Ref<GameObject> endObject;
    glm::vec3 start{0.0f};  // local to the bolt's object, used while startObject is unset
    glm::vec3 end{0.0f, 1.0f, 0.0f};
    int segments = 8;
    float jitter = 0.2f;  // largest sideways offset of a joint, world units
    float width = 0.05f;
    glm::vec4 color{0.6f, 0.8f, 1.0f, 1.0f};
    LightningAnimationType animationType = LightningAnimationType::Static;
    float refreshInterval = 0.05f;  // dynamic type: seconds between shapes
    bool playOnAwake = false;
    uint32_t seed = 1;

    void Play();
    void Stop();
    bool isPlaying() const { return playing; }
    void SetAnimationType(LightningAnimationType type) { animationType = type; }
    // By name from scene data and scripts: true for the dynamic type.
    void SetDynamic(bool dynamic);

    // The ends in world space as they are now.
    glm::vec3 StartPoint() const;
    glm::vec3 EndPoint() const;
    // The arc as last laid out (world space, segments + 1 points); empty while stopped.
    const std::vector<glm::vec3>& points() const { return joints; }
    // How many shapes have been rolled since the component woke.
    int shapeCount() const { return shapes; }
    // Lays the arc out along the current ends (the renderer's late call, also run each frame).
    void Refresh();

    void Start() override;
    void LateUpdate() override;

private:
    void Roll();

    bool playing = false;
    bool seeded = false;
    int shapes = 0;
    float sinceRoll = 0.0f;
    Random random;
    std::vector<glm::vec2> offsets;  // per joint, along the arc's two sideways axes
    std::vector<glm::vec3> joints;
};

}  // namespace engine
