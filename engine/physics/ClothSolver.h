#pragma once
// A small cloth: a grid of particles with distance links, moved by gravity (Verlet steps) and
// held by the ClothAttachment pins on the same object. While the component is enabled the
// cloth is simulated; disabled, it is frozen where it is. It draws itself as one thin tile per
// grid cell, children made when it starts, each following the four particles of its cell.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class ClothAttachment;

class ClothSolver : public Component {
public:
    // Scene data. The grid lies in the object's local x-y plane, row 0 along the top edge.
    int columns = 9;
    int rows = 7;
    float width = 1.0f;
    float height = 0.8f;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};  // world axes
    int iterations = 6;                     // link passes per step
    float damping = 0.03f;                  // share of the velocity lost per step
    float floorHeight = 0.0f;               // world height no particle sinks below
    float tileDepth = 0.01f;
    std::vector<glm::vec4> colors;  // tile colours by row, repeating

    // Run-time state.
    std::vector<glm::vec3> positions;  // world positions, row by row
    int ParticleIndex(int row, int column) const { return row * columns + column; }
    bool Built() const { return built; }

    // The attachments on the cloth's object, in the order they were authored.
    std::vector<ClothAttachment*> Attachments() const;
    // Lays the particles out on the grid and makes the tiles (once).
    void Build();
    // One Verlet step of dt seconds.
    void Step(float dt);

    void OnLoaded() override;
    void Start() override;
    void Update() override;

    static constexpr float StepTime = 1.0f / 60.0f;

private:
    struct Link {
        int a;
        int b;
        float rest;
    };
    void Pin(std::vector<bool>& pinned);
    void SatisfyLinks(const std::vector<bool>& pinned);
    void WriteTiles();

    bool built = false;
    std::vector<glm::vec3> previous;
    std::vector<Link> links;
    std::vector<Ref<GameObject>> tiles;
    float pending = 0.0f;  // frame time not yet stepped
};

}  // namespace engine
