/*
 * Runs the pointer as an endless chain of tween callbacks: place, show, act, fade out, and back to
 * placing. ActivateArrow starts the chain through OnAnimationComplete, and each step passes on the
 * activation number it was given. HideArrow or a new activation changes that number and cancels
 * the tweens, which ends the old chain. The kind of arrow decides how the start is placed and what
 * happens between showing and fading.
 */
#include "frontend/TutorialArrow.h"

#include "core/Utils.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/FrontendRegistrations.h"

namespace game {
namespace {

// The heads-up position of a world point through the open view's camera, else the main one.
glm::vec3 ViewAware(const glm::vec3& world) { return glm::vec3(Utils::WorldToCanvasPosition2(world), 0.0f); }

// Objects of the user interface are placed through their RectTransform, others through the plain
// transform.
void PlaceAt(engine::GameObject& object, const glm::vec3& pixels) {
    if (engine::RectTransform* rect = engine::RectTransform::Find(object))
        rect->SetPosition(pixels);
    else
        object.transform().SetPosition(pixels);
}

}  // namespace

engine::GameObject* TutorialArrow::PointerObject() const {
    engine::Image* image = pointer.Get();
    return image ? &image->gameObject() : nullptr;
}

void TutorialArrow::StopTweens() {
    // Every tween of the pointer's object, its scale and moves as well as its fades: a move that
    // outlived its loop would otherwise start a second one.
    if (engine::GameObject* object = PointerObject()) engine::Tween::Cancel(*object);
    // The fades run on the image rather than on its object, so they are cancelled separately.
    if (engine::Image* image = pointer.Get()) engine::Tween::Cancel(*image);
}

void TutorialArrow::ActivateArrow(const glm::vec3& start, const glm::vec3& end, ArrowType anim) {
    active = true;
    // Raised before the tweens are cancelled, so a callback that still arrives from the old loop
    // fails the Current test.
    ++activation;
    StopTweens();
    startPos = start;
    cachedStart = ViewAware(start);
    endPos = end;
    currentAnimation = anim;
    const glm::vec3 dip(0.0f, PATH_DIP, 0.0f);
    // The curve is projected once, at activation, and does not follow the camera. The two middle
    // points lie PATH_DIP below the ends, which bends the path downwards.
    path =
        engine::BezierPath({ViewAware(start), ViewAware(start - dip), ViewAware(end - dip), ViewAware(end)});
    OnAnimationComplete(activation);
}

void TutorialArrow::HideArrow() {
    active = false;
    ++activation;
    StopTweens();
    if (engine::GameObject* object = PointerObject()) object->SetActive(false);
}

void TutorialArrow::OnAnimationComplete(int cycle) {
    if (!Current(cycle)) return;
    if (engine::GameObject* object = PointerObject()) {
        switch (currentAnimation) {
            case ArrowType::UIButton:
            case ArrowType::Use:
                // These two kinds get their start in screen pixels, so it is used without
                // projection.
                PlaceAt(*object, glm::vec3(glm::vec2(startPos), 0.0f));
                break;
            case ArrowType::Swipe:
                // cachedStart was projected together with the path, so the pointer waits exactly
                // at the curve's first point.
                PlaceAt(*object, cachedStart);
                break;
            case ArrowType::Tap:
            case ArrowType::Rotate:
            case ArrowType::Slide:
                PlaceAt(*object, ViewAware(startPos));
                break;
        }
    }
    ShowArrow(cycle);
}

void TutorialArrow::ShowArrow(int cycle) {
    if (!Current(cycle)) return;
    engine::Image* image = pointer.Get();
    engine::GameObject* object = PointerObject();
    if (!image || !object) return;
    // Made transparent before it is switched on, so it does not flash at its old alpha during
    // SHOW_DELAY.
    image->SetAlpha(0.0f);
    object->SetActive(true);
    object->transform().SetLocalScale(glm::vec3(START_SCALE));
    // The shrinking from 2.6 to 1.5 drives the loop. It ends 0.8 s into the cycle, after the
    // fade-in has finished at 0.5 s, so the next step begins with the pointer fully visible.
    engine::Tween::ScaleLocal(object, glm::vec3(SHOWN_SCALE), SHOW_SCALE_TIME)
        .SetDelay(SHOW_DELAY)
        .SetOwner(*this)
        .OnComplete([this, cycle] { ArrowShown(cycle); });
    engine::Tween::Alpha(*image, 1.0f, SHOW_FADE_TIME).SetDelay(SHOW_DELAY).SetOwner(*this);
}

void TutorialArrow::ArrowShown(int cycle) {
    if (!Current(cycle)) return;
    switch (currentAnimation) {
        case ArrowType::Slide:
        case ArrowType::Use:
            SlideArrow(cycle);
            break;
        case ArrowType::Rotate:
        case ArrowType::Swipe:
            RotateArrow(cycle);
            break;
        case ArrowType::Tap:
        case ArrowType::UIButton:
            // A tap has no movement, so it fades at once; its whole cycle takes 0.2 + 0.6 + 0.15 =
            // 0.95 s.
            FadeOutThenRepeat(cycle, 0.0f);
            break;
    }
}

void TutorialArrow::SlideArrow(int cycle) {
    if (!Current(cycle)) return;
    if (engine::GameObject* object = PointerObject())
        engine::Tween::Move(object, ViewAware(endPos), animationSpeed).SetOwner(*this);
    FadeOutThenRepeat(cycle, animationSpeed);
}

void TutorialArrow::RotateArrow(int cycle) {
    if (!Current(cycle)) return;
    // Without a valid path the pointer stays where it is, but the cycle still fades and repeats.
    if (engine::GameObject* object = PointerObject(); object && path.Valid())
        engine::Tween::MovePath(object, path, animationSpeed).SetOwner(*this);
    FadeOutThenRepeat(cycle, animationSpeed);
}

// The delay equals the length of the movement, so the fade begins on arrival. Its completion
// starts the next cycle; without an image the loop ends here.
void TutorialArrow::FadeOutThenRepeat(int cycle, float delay) {
    engine::Image* image = pointer.Get();
    if (!image) return;
    engine::Tween::Alpha(*image, 0.0f, HIDE_FADE_TIME)
        .SetDelay(delay)
        .SetOwner(*this)
        .OnComplete([this, cycle] { OnAnimationComplete(cycle); });
}

void TutorialArrow::LateUpdate() {
    // Only a tap is placed anew each frame; doing so for the moving kinds would override their
    // tweens.
    if (!active || currentAnimation != ArrowType::Tap) return;
    if (engine::GameObject* object = PointerObject())
        PlaceAt(*object, glm::vec3(Utils::WorldToCanvasPosition(startPos), 0.0f));
}

// ---- registration ------------------------------------------------------------------------

void RegisterTutorialArrow() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // ---- the heads-up display and its parts
    engine::RegisterEnum<TutorialArrow::ArrowType>({
        {"Tap", TutorialArrow::ArrowType::Tap},
        {"Rotate", TutorialArrow::ArrowType::Rotate},
        {"Slide", TutorialArrow::ArrowType::Slide},
        {"Use", TutorialArrow::ArrowType::Use},
        {"Swipe", TutorialArrow::ArrowType::Swipe},
        {"UIButton", TutorialArrow::ArrowType::UIButton},
    });

    registry.Register<TutorialArrow>("TutorialArrow")
        .Field("pointer", &TutorialArrow::pointer)
        .Field("animationSpeed", &TutorialArrow::animationSpeed)
        .Operation("HideArrow", &TutorialArrow::HideArrow);
}

}  // namespace game
