#include "frontend/ChapterButton.h"

#include "core/Language.h"
#include "core/SoundEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Menu.h"
#include "frontend/Shop.h"
#include "frontend/Transition.h"
#include "frontend/UIManager.h"

namespace game {
namespace {

bool ChapterMenuBusy() { return Shop::instance && Shop::instance->IsBusy(); }

// The chapter menu is still what the player sees: no other menu was opened and no cover is on
// its way to one (the back key or the options window may have left it during a blink).
bool ChapterMenuShown(const Shop& menu) {
    if (const UIManager* ui = UIManager::instance; ui && ui->currentMenu.Get() != &menu) return false;
    return !(Transition::instance && Transition::instance->active);
}

}  // namespace

void ChapterButton::Init() {
    if (engine::Text* header = buttonHeader.Get()) {
        header->SetText(Language::GetText("chapterName" + std::to_string(buttonId + 1)));
        if (Language::currentLanguage == "Russian") header->SetFontSizeMin(28);
    }
    smallButtonPlayText = Language::GetText("playButton");
}

void ChapterButton::ClickButton() {
    if (ChapterMenuBusy() || isButtonClicked) return;
    isButtonClicked = true;
    SoundEngine::PlaySound(Menu::TAP_SOUND, Menu::TAP_SOUND_VOLUME);
    ClickEffect();
}

void ChapterButton::ClickEffect() {
    engine::Image* border = selectionBorder.Get();
    if (!border) {
        OnClickEffectEnd();
        return;
    }
    selectionBorderState = border->gameObject().activeInHierarchy();
    border->gameObject().SetActive(true);
    clickEffectTweenId = CardEffects::Blink(*border, *this, [this] { OnClickEffectEnd(); });
    if (clickEffectTweenId == 0) OnClickEffectEnd();
}

void ChapterButton::OnClickEffectEnd() {
    clickEffectTweenId = 0;
    if (engine::Image* border = selectionBorder.Get()) border->gameObject().SetActive(selectionBorderState);
    // The chapter menu may have been left during the blink (back key, options): then nothing
    // follows.
    if (Shop* menu = Shop::instance; menu && ChapterMenuShown(*menu)) menu->OnChapterButtonSelect(buttonId);
    isButtonClicked = false;
}

void ChapterButton::CancelClickEffect() {
    if (clickEffectTweenId == 0) return;
    engine::Tween::Cancel(clickEffectTweenId);
    clickEffectTweenId = 0;
    if (engine::Image* border = selectionBorder.Get()) {
        border->SetColor(SELECTIONBORDERONCOLOR);
        border->gameObject().SetActive(selectionBorderState);
    }
    isButtonClicked = false;
}

void ChapterButton::SelectButton(bool flag) {
    if (engine::Image* border = selectionBorder.Get()) border->gameObject().SetActive(flag);
}

void ChapterButton::CancelAnimation() {
    if (buttonTweenId != -1) engine::Tween::Cancel(buttonTweenId);
    buttonTweenId = -1;
}

void ChapterButton::OnPointerDown() {
    if (isButtonClicked) return;
    CancelAnimation();
    buttonTweenId = CardEffects::PressScale(&gameObject(), *this, DOWN_SCALE, [this] { buttonTweenId = -1; });
}

void ChapterButton::OnPointerUp() {
    if (isButtonClicked) return;
    CancelAnimation();
    buttonTweenId = CardEffects::PressScale(&gameObject(), *this, UP_SCALE, [this] { buttonTweenId = -1; });
}

}  // namespace game
