/*
 * Runs a card's blink and press feedback as tweens and keeps their ids so that each can be
 * cancelled. ClickEffect ends in OnClickEffectEnd, which passes control to the derived card
 * through OnBlinkEnd; CancelClickEffect leaves by another way and skips that call. The flag behind
 * ClickedFlag is shared by a menu's cards and blocks presses while it is set.
 */
#include "frontend/CardButton.h"

#include "core/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

void CardButton::ClickEffect() {
    engine::Image* border = selectionBorder.Get();
    if (!border) {
        OnClickEffectEnd();
        return;
    }
    // The state is saved before the frame is forced visible, so that both the normal end and a
    // cancel can put it back.
    selectionBorderState = border->gameObject().activeInHierarchy();
    border->gameObject().SetActive(true);

    const Settings defaults;
    const Settings& tuning = Settings::instance ? *Settings::instance : defaults;
    engine::Ref<engine::Image> frame(border);
    // Each there-and-back cycle is two passes of the ping-pong.
    clickEffectTweenId = engine::Tween::Value(this, 1.0f, 0.0f, tuning.buttonSelectEffectDuration,
                                              [frame](float v) {
                                                  // At v = 1 the frame is opaque and at v = 0 clear. A
                                                  // repeat count of 3 would give 6 passes, and as the
                                                  // number is even the last one runs from 0 to 1.
                                                  if (engine::Image* image = frame.Get())
                                                      image->SetColor(glm::mix(SELECTIONBORDEROFFCOLOR,
                                                                               SELECTIONBORDERONCOLOR, v));
                                              })
                             .SetLoops(tuning.buttonSelectEffectRepeatCount * 2, engine::LoopType::PingPong)
                             .OnComplete([this] { OnClickEffectEnd(); })
                             .Id();
    // An id of 0 means that no tween is running, so the end is run here; otherwise the choice
    // would never reach the menu.
    if (clickEffectTweenId == 0) OnClickEffectEnd();
}

void CardButton::OnClickEffectEnd() {
    clickEffectTweenId = 0;
    if (engine::Image* border = selectionBorder.Get()) border->gameObject().SetActive(selectionBorderState);
    OnBlinkEnd();
}

void CardButton::CancelClickEffect() {
    if (clickEffectTweenId == 0) return;
    engine::Tween::Cancel(clickEffectTweenId);
    clickEffectTweenId = 0;
    if (engine::Image* border = selectionBorder.Get()) {
        border->SetColor(SELECTIONBORDERONCOLOR);
        border->gameObject().SetActive(selectionBorderState);
    }
    // OnBlinkEnd does not run on this path, so the shared flag has to be cleared here or the
    // menu's cards would stay blocked.
    ClickedFlag() = false;
}

void CardButton::SelectButton(bool flag) {
    if (engine::Image* border = selectionBorder.Get()) border->gameObject().SetActive(flag);
}

engine::GameObject* CardButton::PressTarget() { return &gameObject(); }

void CardButton::CancelPressTween() {
    if (buttonTweenId != -1) engine::Tween::Cancel(buttonTweenId);
    buttonTweenId = -1;
}

void CardButton::PressScale(const glm::vec3& to) {
    CancelPressTween();
    engine::GameObject* card = PressTarget();
    if (!card) return;
    const int id = engine::Tween::ScaleLocal(card, to, ANIMATION_TIME)
                       .SetEase(engine::Ease::OutCubic)
                       .SetOwner(*this)
                       .OnComplete([this] { buttonTweenId = -1; })
                       .Id();
    // The tween engine's "none" is 0 but buttonTweenId uses -1, which CancelPressTween tests for.
    buttonTweenId = id != 0 ? id : -1;
}

void CardButton::OnPointerDown() {
    if (ClickedFlag() || !TakesPress()) return;
    PressScale(DOWN_SCALE);
}

void CardButton::OnPointerUp() {
    if (ClickedFlag() || !TakesPress()) return;
    PressScale(UP_SCALE);
}

}  // namespace game
