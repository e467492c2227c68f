#pragma once
// The heads-up banner that celebrates a gem: the small gem flies from the tapped spot into the
// banner, the big gem pops up, the caption slides in, a shine streak sweeps the gem now and
// then, and the banner hides by itself after 3.5 s (or when "GemHideButton" is pressed, from
// 2 s on). Index 0 of the image lists is the red gem, index 1 the blue one.
//
// A new gem while the banner shows starts it over cleanly: the pending hide, the running
// animations and the shine are dropped first.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class GemCollectPanel : public engine::Component {
public:
    static inline const std::string COLLECT_SOUND = "ui_gemcollected";
    static constexpr float COLLECT_SOUND_VOLUME = 0.6f;
    static constexpr float HIDE_DELAY = 3.5f;
    static constexpr float SMALL_GEM_TIME = 0.4f;
    static constexpr float SMALL_GEM_SCALE = 1.5f;
    static constexpr float BIG_GEM_TIME = 0.4f;
    static constexpr float POP_TIME = 0.3f;
    static constexpr float TEXT_DELAY = 0.3f;
    static constexpr float TEXT_TIME = 0.6f;

    // ---- scene data
    std::vector<std::string> gemIds{"gemRed", "gemBlue"};
    std::vector<engine::Ref<engine::GameObject>> gemImages;       // the banner's big gems
    std::vector<engine::Ref<engine::GameObject>> gemSmallImages;  // the gems that fly in
    engine::Ref<engine::RectTransform> whiteStreak;
    engine::Ref<engine::RectTransform> gemTextContainer;
    engine::Ref<engine::RectTransform> gemTextContainersStartLocation;
    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::Button> panelHideButton;
    float alphaOpenAnimateTime = 0.3f;
    float alphaCloseAnimateTime = 0.1f;
    glm::vec3 gemStartScale{0.1f, 0.1f, 0.1f};
    glm::vec3 gemPopScale{1.2f, 1.2f, 1.2f};
    engine::Ref<engine::CanvasGroup> canvasGroup;  // found on the object when not set
    glm::vec2 whiteMaskStartPos{-100.0f, 100.0f};
    glm::vec2 whiteMaskEndPos{100.0f, -100.0f};

    // ---- run-time state
    glm::vec2 gemEndPos{0.0f};
    glm::vec2 gemTextStartPos{0.0f};
    glm::vec2 gemTextEndPos{0.0f};
    engine::Ref<engine::GameObject> gem;
    engine::Ref<engine::GameObject> gemSmall;
    bool canShine = false;
    int whiteMaskTweenId = -1;
    float whiteMaskAnimationSpeed = 0.4f;
    float whiteMaskCooldown = 0.9f;

    // Called once by the heads-up display.
    void Init();
    // startPosition: the tapped gem's heads-up position (screen pixels).
    void StartGemCollectAnimation(glm::vec2 startPosition, const std::string& gemId);
    void HideGemPanel();
    // Hidden at once with nothing pending: a new level starts with no banner.
    void ResetPanel();

    // The steps.
    void OnSmallGemReach();
    void OnBigGemScaleComplete();
    void StartShining();
    void StartMaskCooldown();
    void OnTextOpen();
    void OnGemPanelHidden();

    bool IsShowing() const;

private:
    // Stops everything pending and running; the banner's objects stay as they are.
    void StopAll();
    void SetHideButton(bool interactable);
    int GemIndex(const std::string& gemId) const;
};

}  // namespace game
