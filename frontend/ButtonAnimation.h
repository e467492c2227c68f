#pragma once
// Press feedback on a button: it shrinks a little while held and springs back on release.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace game {

class ButtonAnimation : public engine::Component {
public:
    static constexpr float PRESS_TIME = 0.1f;
    static constexpr float RELEASE_TIME = 0.05f;

    // ---- scene data
    float pressedScale = 0.95f;
    bool resetOnDisable = true;
    bool buttonEnabled = true;

    bool inited = false;
    glm::vec3 normalScale{1.0f};

    // Hooks the press and the release of the button's object and records its scale.
    void Init();
    void Press();
    void Release();
    void Enable(bool flag) { buttonEnabled = flag; }
    bool CanClick() const { return buttonEnabled; }

    void OnDisable() override;

private:
    engine::Subscription pressListener;
    engine::Subscription releaseListener;
};

}  // namespace game
