#pragma once
// What the two tutorials of this level show on the heads-up display, in one place: the
// instruction box, the animated pointer between two points, and the back and help buttons
// with the back button's pulse. Each call goes on to the heads-up display (its info box and
// tutorial pointer); the state the tutorials and the tests read back (the text shown, the
// pointer's kind and points, the pulse) is kept here, so it holds even in a scene without a
// display.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"

namespace game {

class TutorialHud : public engine::Component {
public:
    // The pointer's animations, numbered as the display's pointer numbers them.
    enum class ArrowType { Tap = 0, Rotate = 1, Slide = 2, Use = 3, Swipe = 4, UIButton = 5 };

    // Scene data: where the back button and the bar's first slot sit (screen pixels), for a
    // display that has neither.
    glm::vec3 backButtonPosition{0.0f};
    glm::vec3 inventoryPosition{0.0f};

    // Run-time state.
    bool shown = false;
    std::string info;
    bool arrowActive = false;
    ArrowType arrowType = ArrowType::Tap;
    glm::vec3 arrowStart{0.0f};
    glm::vec3 arrowEnd{0.0f};
    bool backPulsing = false;
    bool stopOnDisable = true;
    bool backShown = false;

    // ---- the instruction box; the tutorials pass the zero position (the box's own place)
    void Show(const std::string& text, glm::vec2 position = glm::vec2(0.0f));
    void Hide();

    // ---- the pointer: world points, except for UIButton (both) and Use (the start), which are
    // screen positions on the display
    void ShowTutorialArrow(const glm::vec3& start, const glm::vec3& end, ArrowType type);
    void HideTutorialArrow();

    // ---- the display's buttons
    void HideHelpButton(bool instant);
    void ShowHelpButton();
    void SetBackButton(bool flag);
    void AttractBackButton(bool stopOnDisableFlag);
    void StopBackButton();
    // Where the back button sits on the screen.
    glm::vec3 BackButtonPosition() const;
    // Where the picture of a held item sits on the screen; the bar's start when it is not held.
    glm::vec3 ItemImagePosition(const std::string& itemType) const;
};

}  // namespace game
