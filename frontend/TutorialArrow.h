#pragma once
// The tutorial's animated pointer on the heads-up display: a hand that appears, shows a tap, a
// slide, a drag of an item or a swipe along a curve between two points, fades, and starts over
// until it is hidden. Points are world points, except that UIButton takes both and Use its
// start as heads-up positions (screen pixels). A tap pointer stays on its target while the
// camera moves.
//
// Each activation counts up a number that its steps carry, so a step of an earlier loop that
// comes due after a new activation or a hide does nothing: one loop runs at a time.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/BezierPath.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class TutorialArrow : public engine::Component {
public:
    enum class ArrowType { Tap = 0, Rotate = 1, Slide = 2, Use = 3, Swipe = 4, UIButton = 5 };

    static constexpr float SHOW_DELAY = 0.2f;
    static constexpr float SHOW_SCALE_TIME = 0.6f;
    static constexpr float SHOW_FADE_TIME = 0.3f;
    static constexpr float HIDE_FADE_TIME = 0.15f;
    static constexpr float START_SCALE = 2.6f;
    static constexpr float SHOWN_SCALE = 1.5f;
    // How far below its points the curve of Rotate and Swipe dips, in world units.
    static constexpr float PATH_DIP = 0.2f;

    // ---- scene data
    engine::Ref<engine::Image> pointer;
    float animationSpeed = 0.8f;  // seconds of a slide or a curve

    ArrowType currentAnimation = ArrowType::Tap;
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};
    glm::vec3 cachedStart{0.0f};
    engine::BezierPath path;
    bool active = false;
    // Counts activations and hides; the loop's steps belong to the activation they began in.
    int activation = 0;

    void ActivateArrow(const glm::vec3& start, const glm::vec3& end, ArrowType anim);
    void HideArrow();

    // The steps of one cycle, each belonging to one activation.
    void OnAnimationComplete(int cycle);
    void ShowArrow(int cycle);
    void ArrowShown(int cycle);
    void SlideArrow(int cycle);
    void RotateArrow(int cycle);

    // A tap pointer follows its world point through the main camera.
    void LateUpdate() override;

private:
    engine::GameObject* PointerObject() const;
    bool Current(int cycle) const { return active && cycle == activation; }
    void StopTweens();
    void FadeOutThenRepeat(int cycle, float delay);
};

}  // namespace game
