#pragma once
// The base of the chapter and level cards: up to three buttons (a small one, the card itself and
// its picture) that are enabled together, and a label coloured by state.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class MenuButton : public engine::Component {
public:
    // ---- scene data
    engine::Ref<engine::Button> smallButton;
    engine::Ref<engine::Button> bigButton;
    engine::Ref<engine::Button> imageButton;
    engine::Ref<engine::Text> menuButtonText;
    glm::vec4 textEnabledColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 textDisabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    bool isEnabled = true;

    bool IsEnabled() const { return isEnabled; }

    void Enable(bool flag, bool hideSmallButton);
    // Makes the buttons interactable exactly while enabled; a disabled small button hides when asked.
    virtual void UpdateButtons(bool hideSmallButton);
    void UpdateTextColor(bool flag);
    void EnableImageButton(bool flag);
};

}  // namespace game
