#include "frontend/LevelSelectButton.h"

#include "core/Language.h"
#include "core/SoundEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LevelSelect.h"

namespace game {
namespace {

bool LevelSelectBusy() { return LevelSelect::instance && LevelSelect::instance->IsBusy(); }

void Show(engine::Image* image, bool flag) {
    if (image) image->gameObject().SetActive(flag);
}

}  // namespace

void LevelSelectButton::UpdateButtons(bool hideSmallButton) {
    MenuButton::UpdateButtons(hideSmallButton);
    if (engine::Text* text = buttonText.Get())
        text->SetColor(IsEnabled() ? buttonTextEnabledColor : buttonTextDisabledColor);
}

void LevelSelectButton::ClickButton() {
    if (LevelSelectBusy() || isButtonClicked) return;
    isButtonClicked = true;
    SoundEngine::PlaySound(START_SOUND, 1.0f);
    if (LevelSelect* menu = LevelSelect::instance)
        menu->LevelButtonPressed(buttonId);
    else
        isButtonClicked = false;
}

void LevelSelectButton::ClickEffect() {
    engine::Image* border = selectionBorder.Get();
    if (!border) {
        FinishButtonClicking();
        return;
    }
    selectionBorderState = border->gameObject().activeInHierarchy();
    border->gameObject().SetActive(true);
    clickEffectTweenId = CardEffects::Blink(*border, *this, [this] { OnClickEffectEnd(); });
    if (clickEffectTweenId == 0) OnClickEffectEnd();
}

void LevelSelectButton::OnClickEffectEnd() {
    clickEffectTweenId = 0;
    if (engine::Image* border = selectionBorder.Get()) border->gameObject().SetActive(selectionBorderState);
    FinishButtonClicking();
}

void LevelSelectButton::FinishButtonClicking() {
    if (LevelSelect* menu = LevelSelect::instance; menu && !menu->IsBusy() && menu->IsShown())
        menu->StartLevel();
    isButtonClicked = false;
}

void LevelSelectButton::CancelClickEffect() {
    if (clickEffectTweenId == 0) return;
    engine::Tween::Cancel(clickEffectTweenId);
    clickEffectTweenId = 0;
    if (engine::Image* border = selectionBorder.Get()) {
        border->SetColor(SELECTIONBORDERONCOLOR);
        border->gameObject().SetActive(selectionBorderState);
    }
    isButtonClicked = false;
}

void LevelSelectButton::CancelPressTween() {
    if (buttonTweenId != -1) engine::Tween::Cancel(buttonTweenId);
    buttonTweenId = -1;
}

void LevelSelectButton::OnPointerDown() {
    if (isButtonClicked || !IsEnabled()) return;
    CancelPressTween();
    buttonTweenId =
        CardEffects::PressScale(objectToAnimate.Get(), *this, DOWN_SCALE, [this] { buttonTweenId = -1; });
}

void LevelSelectButton::OnPointerUp() {
    if (isButtonClicked || !IsEnabled()) return;
    CancelPressTween();
    buttonTweenId =
        CardEffects::PressScale(objectToAnimate.Get(), *this, UP_SCALE, [this] { buttonTweenId = -1; });
}

void LevelSelectButton::SelectButton(bool flag) { Show(selectionBorder.Get(), flag); }

void LevelSelectButton::ShowSmallButton(bool flag) {
    if (engine::Button* small = smallButton.Get()) small->gameObject().SetActive(flag);
}

void LevelSelectButton::SetButtonText(const std::string& text) {
    engine::Text* label = levelName.Get();
    if (!label) return;
    label->SetText(text);
    if (Language::currentLanguage == "Russian") label->SetFontSizeMin(28);
}

void LevelSelectButton::SetLevelImage(const std::string& sprite) {
    if (engine::Image* image = levelImage.Get()) image->SetSprite(sprite);
}

void LevelSelectButton::SetGemsState(bool blueGemCollected, bool redGemCollected) {
    Show(blueGem.Get(), blueGemCollected);
    Show(redGem.Get(), redGemCollected);
}

}  // namespace game
