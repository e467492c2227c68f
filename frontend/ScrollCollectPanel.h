#pragma once
// The heads-up panel that shows a found scroll: the scroll flies from the tapped spot to the
// middle of the screen over a dimmed background, unrolls (its animator) to show the level's
// note, and waits for "HideButton", which rolls it up and fades the panel away. The animator
// sits on the panel's object and calls OnScrollUnrollComplete and OnScrollRollUpComplete at the
// ends of its two clips.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ScrollCollectPanel : public engine::Component {
public:
    static inline const std::string PICKUP_SOUND = "ui_itempickup";
    static inline const std::string OPEN_SOUND = "ui_pergamentopen";
    static inline const std::string CLOSE_SOUND = "ui_pergamentclose";
    static constexpr float PAPER_SOUND_VOLUME = 0.7f;
    static constexpr float BACKGROUND_IN_TIME = 0.4f;
    static constexpr float FLY_TIME = 0.6f;
    static constexpr float SCROLL_FADE_TIME = 0.2f;
    static constexpr float BACKGROUND_OUT_DELAY = 0.3f;
    static constexpr float BACKGROUND_OUT_TIME = 0.3f;

    // ---- scene data
    engine::Ref<engine::Text> scrollText;
    engine::Ref<engine::CanvasGroup> scrollGroup;
    engine::Ref<engine::Image> background;
    float backgroundOnAlpha = 0.625f;
    engine::Ref<engine::Button> scrollRollButton;
    engine::Ref<engine::GameObject> scroll;
    glm::vec3 scrollStartScale{0.2f, 0.2f, 0.2f};
    std::string scrollUnrollAnimId = "scrollUnroll";
    std::string scrollRollAnimId = "scrollRoll";
    engine::Ref<engine::RectTransform> scrollMidPosition;

    // ---- run-time state
    engine::Ref<engine::Animator> _anim;
    int scrollUnrollAnimHash = 0;
    int scrollRollAnimHash = 0;
    glm::vec2 scrollMidPos{0.0f};
    // The scroll is fully unrolled and waits for the player.
    bool unrolled = false;

    // Called once by the heads-up display.
    void Init();
    // startPos: the tapped scroll's heads-up position (screen pixels); scrollOrder: the play
    // order of the level.
    void StartCollectAnim(glm::vec2 startPos, int scrollOrder);
    void RollUpScroll();
    // Hidden at once with nothing pending: a new level starts with no scroll over it.
    void ResetPanel();

    // The steps; the two Complete ones are the animator's events.
    void OnScrollReachedMid();
    void OnScrollUnrollComplete();
    void OnScrollRollUpComplete();
    void UpdateScrollAlpha(float value);
    void OnScrollEndReached();

    bool IsShowing() const;

private:
    void StopAll();
    void SetRollButton(bool interactable);
};

}  // namespace game
