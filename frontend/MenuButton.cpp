#include "frontend/MenuButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void MenuButton::Enable(bool flag, bool hideSmallButton) {
    isEnabled = flag;
    UpdateButtons(hideSmallButton);
}

void MenuButton::UpdateButtons(bool hideSmallButton) {
    if (engine::Button* small = smallButton.Get()) {
        small->SetInteractable(isEnabled);
        small->gameObject().SetActive(isEnabled || !hideSmallButton);
    }
    if (engine::Button* big = bigButton.Get()) big->SetInteractable(isEnabled);
    if (engine::Button* image = imageButton.Get()) image->SetInteractable(isEnabled);
}

void MenuButton::UpdateTextColor(bool flag) {
    if (engine::Text* text = menuButtonText.Get())
        text->SetColor(flag ? textEnabledColor : textDisabledColor);
}

void MenuButton::EnableImageButton(bool flag) {
    if (engine::Button* image = imageButton.Get()) image->SetInteractable(flag);
}

}  // namespace game
