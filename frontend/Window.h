#pragma once
// A pop-up window of the window stack: a menu that pops open from a small scale over the dim
// background and swells slightly as it closes. The window stack is its owner and hears the ends
// of both animations.
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "frontend/Menu.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class Window : public Menu {
public:
    // The scale a window opens from.
    static inline const glm::vec3 startScale{0.2f, 0.2f, 0.2f};
    static constexpr float OPEN_TIME = 0.2f;
    static constexpr float CLOSE_TIME = 0.1f;
    static constexpr float CLOSE_SCALE = 1.1f;

    // ---- scene data
    engine::Ref<engine::Button> mainBackground;    // optional; a click around the window means back
    engine::Ref<engine::Image> contentBackground;  // optional; darkened like the menus' content

    void Init(IUIParent* parent) override;
    void Open() override;
    void Close() override;

    // The ends of the two animations.
    void Opened();
    void Closed();

    // Between Close and the end of its animation.
    bool isClosing() const { return closing; }

private:
    engine::Subscription mainBackgroundListener;
    bool closing = false;
};

}  // namespace game
