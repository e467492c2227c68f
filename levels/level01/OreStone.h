#pragma once
// One ore stone of the foundry line, made from the stone template each time the arm fetches one.
// It melts as it passes the burners, takes the press's shape (or breaks apart under a cold
// press), and once stamped a tap collects it as a cast: the player holds at most one cast.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/BaseComponent.h"

namespace game {

class ConveyorController;

class OreStone : public BaseComponent {
public:
    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> pieces;  // the raw stone's parts
    glm::vec4 meltedColor{1.0f, 0.45f, 0.1f, 1.0f};
    glm::vec4 meltedSpecColor{1.0f, 0.8f, 0.3f, 1.0f};
    std::string correctPart = "11";

    // Run-time state.
    engine::Ref<ConveyorController> conveyorController;  // set when the stone is spawned
    bool isMelted = false;
    bool scaleKnown = false;
    glm::vec3 scaleCache{1.0f};
    std::string currentShape;
    bool canCollect = false;

    void Melt(engine::GameObject* meltedStone);
    // Shows the shape child named shapeIndex; without such a child the raw stone stays as it is
    // and nothing can be collected from it.
    void StampShape(const std::string& shapeIndex);
    void BreakInPieces();
    // Collects the stamped stone as "shape" + currentShape, replacing any cast held.
    void Collect();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void Start() override;

    // Seconds from the break to the stone's removal.
    static constexpr float BreakLifetime = 2.0f;
};

}  // namespace game
