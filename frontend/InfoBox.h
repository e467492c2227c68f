#pragma once
// The framed instruction box of the heads-up display that the tutorials write into: a text
// between two brackets that slides down into place while it fades in.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class InfoBox : public engine::Component {
public:
    static constexpr float SHOW_TIME = 0.3f;
    static constexpr float SLIDE_DISTANCE = 50.0f;

    // ---- scene data
    engine::Ref<engine::Text> info;
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> topBracket;
    engine::Ref<engine::GameObject> bottomBracket;
    glm::vec3 defaultPosition{0.0f};  // local; used when Show gets the zero position

    bool shown = false;
    float bgAlpha = 1.0f;  // the background's alpha when shown, as authored

    // Called once by the heads-up display.
    void Init();
    // Shows a text at a local position (the zero vector: defaultPosition), replacing any shown.
    void Show(const std::string& text, glm::vec2 position = glm::vec2(0.0f));
    void Hide();
};

}  // namespace game
