#pragma once
// The bottom button row of the chapter menu and the level select: without AR support the AR
// button goes away and the back and options buttons take its room.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class BottomBracket : public engine::Component {
public:
    // ---- scene data
    engine::Ref<engine::RectTransform> arButton;
    engine::Ref<engine::RectTransform> backButton;
    engine::Ref<engine::RectTransform> optionsButton;
    glm::vec2 androidBackButtonPos{0.0f};
    glm::vec2 androidOptionsButtonPos{0.0f};

    void Init();
    void SetNoARView();
};

}  // namespace game
