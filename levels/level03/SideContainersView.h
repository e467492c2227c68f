#pragma once
// The two side containers of the engine, each closed by a screw cover. The hexagram tool set
// into a container turns its cover, which rises as it turns and flies off near the end of its
// turn, uncovering a cog. The tool of the first container opened comes back to the inventory;
// the second leaves with its cover.
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Rotator;
class Touchable;

class SideContainersView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> hexagramTarget1;
    engine::Ref<Touchable> hexagramTarget2;
    engine::Ref<Touchable> cogPickup1;
    engine::Ref<Touchable> cogPickup2;
    engine::Ref<Rotator> coverRot1;
    engine::Ref<Rotator> coverRot2;
    engine::Ref<engine::GameObject> hexagramTool1;
    engine::Ref<engine::GameObject> hexagramTool2;
    glm::vec3 throwDirection1{-1.0f, 1.5f, 0.0f};
    glm::vec3 throwDirection2{1.0f, 1.5f, 0.0f};

    // Run-time state.
    engine::Ref<engine::GameObject> currentTool;
    glm::vec3 coverPosCache1{0.0f};
    glm::vec3 coverPosCache2{0.0f};
    glm::vec3 toolPosCache1{0.0f};
    glm::vec3 toolPosCache2{0.0f};
    bool cover1Open = false;
    bool cover2Open = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnLoaded() override;

    void InsertTool(int container);
    void OnCoverTurned(int container);
    void PickupTool();
    void DisableCover();
    void EnableHexagramHints();

    static constexpr float ToolDrop = 0.4f;
    static constexpr float CoverRise = 0.1f;
    static constexpr float OpenShare = 0.8f;
    static constexpr const char* ToolItem = "Hexagram03";
};

}  // namespace game
