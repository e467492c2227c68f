#pragma once
// The table a level stands on in AR mode: a platform that rises with the room, a translucent
// ghost door shown until the room appears, the exit tunnel, and the base the player drags to
// turn the room. Made per level from the stand template.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class BaseComponent;

class Stand : public engine::Component {
public:
    // Scene data (the stand template).
    engine::Ref<engine::GameObject> platform;   // the stand's top
    engine::Ref<engine::GameObject> ghostDoor;  // translucent door until the room rises
    std::vector<engine::Ref<engine::MeshRenderer>> ghostDoorRends;
    float ghostDoorDissolveSpeed = 0.5f;     // seconds of the door's dissolve
    engine::Ref<engine::GameObject> tunnel;  // the exit tunnel
    engine::Ref<BaseComponent> dragBase;     // dragged to turn the level

    // Initialises the drag base.
    void InitBase();
    // The platform's world height.
    void SetHeight(float height);
    // Turns the platform by this many degrees about its own forward axis.
    void SetRotation(float degrees);
    // Shows the platform and dissolves the ghost door away, then hides it.
    void HideGhostDoor();
    // Narrows the tunnel for play.
    void ScaleTunnel();
    // Back to the look before placement: tunnel at full size, ghost door whole, platform hidden.
    void ResetMe();

    static constexpr const char* DissolveProperty = "_DissolveAmount";
    static constexpr float TunnelTime = 0.5f;

private:
    void SetDissolve(float amount);
};

}  // namespace game
