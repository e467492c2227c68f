#pragma once
// An item put in its place after the player drops it on its target: the item's object appears
// a little away from its authored place, glides there, plays its sound and switches on what
// comes next. The place, the offsets, the time and the sound are scene data, so a room authors
// one per place an item goes and its view only says when (Place).
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace game {

class BaseComponent;

class ItemPlacement : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> item;  // hidden until placed (default: this object)
    glm::vec3 appearOffset{0.0f};          // local, from where the item stands, where it appears
    glm::vec3 restOffset{0.0f};            // local, from where it stands, where it comes to rest
    float moveTime = 0.65f;
    engine::Ease ease = engine::Ease::InQuad;
    std::string sound;                                       // played as it appears; none when empty
    std::vector<engine::Ref<BaseComponent>> enableOnPlaced;  // switched on once it is at rest

    // Run-time state.
    bool placed = false;
    bool homeKnown = false;
    glm::vec3 home{0.0f};  // where the item stood when it was first placed

    // Shows the item and moves it to rest; `onPlaced` runs after what enableOnPlaced names is on.
    void Place(std::function<void()> onPlaced = {});

private:
    void Arrived(const std::function<void()>& onPlaced);
};

}  // namespace game
