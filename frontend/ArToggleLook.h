#pragma once
// The look of the AR-mode toggle that the title menu, the chapter menu and the level select
// share: the switch's picture, the AR button's icon and the toggle label's colour, each in an
// off and an on version. A menu carries these fields and calls UpdateToggleImage whenever the
// game mode may have changed.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ArToggleLook {
public:
    // ---- scene data
    engine::Ref<engine::Image> toggleImage;
    std::string toggleImageNormalSprite;
    std::string toggleImagePressedSprite;
    engine::Ref<engine::Image> arButtonImage;
    std::string arButtonIconNormalSprite;
    std::string arButtonIconPressedSprite;
    engine::Ref<engine::Text> arButtonText;
    glm::vec4 arButtonTextOffColor{1.0f};
    glm::vec4 arButtonTextOnColor{1.0f};

    // Shows the on look in AR mode, the off look otherwise.
    void UpdateToggleImage();

protected:
    ~ArToggleLook() = default;
};

}  // namespace game
