/*
 * Runs a level card: fills in its name, picture and gems, and turns a tap into a level start by
 * way of LevelSelect. ClickButton raises the click flag that the cards share and passes the button
 * id to the menu; FinishButtonClicking, called at the end of the blink, starts the level and
 * lowers the flag. Scene references are tested before use, so a card without one of these parts
 * skips that step.
 */
#include "frontend/LevelSelectButton.h"

#include "core/Language.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/LevelSelect.h"
#include "frontend/MenuFields.h"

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

// The flag is static, so one tapped card shuts out taps on the others until FinishButtonClicking
// runs.
void LevelSelectButton::ClickButton() {
    if (LevelSelectBusy() || isButtonClicked) return;
    isButtonClicked = true;
    SoundEngine::PlaySound(START_SOUND, 1.0f);
    // Without a menu there is no press to finish, so the flag drops at once; left up, it would
    // block every card.
    if (LevelSelect* menu = LevelSelect::instance)
        menu->LevelButtonPressed(buttonId);
    else
        isButtonClicked = false;
}

void LevelSelectButton::FinishButtonClicking() {
    // The menu may have closed during the blink; then no level starts, yet the flag below is
    // lowered all the same.
    if (LevelSelect* menu = LevelSelect::instance; menu && !menu->IsBusy() && menu->IsShown())
        menu->StartLevel();
    isButtonClicked = false;
}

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

// ---- registration ------------------------------------------------------------------------

void RegisterLevelSelectButton() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    auto levelCard = registry.Register<LevelSelectButton>("LevelSelectButton");
    LevelCardFields(levelCard);
}

}  // namespace game
