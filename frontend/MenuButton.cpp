/*
 * Spreads one enabled flag over up to three buttons, each of which may be absent. The label colour
 * and the picture button can also be set on their own, and those calls leave isEnabled as it was.
 */
#include "frontend/MenuButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistrations.h"

namespace game {

void MenuButton::Enable(bool flag, bool hideSmallButton) {
    // Stored first because UpdateButtons reads the field; being virtual, that call also reaches a
    // derived card's version.
    isEnabled = flag;
    UpdateButtons(hideSmallButton);
}

void MenuButton::UpdateButtons(bool hideSmallButton) {
    if (engine::Button* small = smallButton.Get()) {
        small->SetInteractable(isEnabled);
        // Hidden only when disabled and asked to hide; disabled with hideSmallButton false, it
        // stays visible but inert.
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
    // Lasts until the next UpdateButtons, which sets the picture button from isEnabled again.
    if (engine::Button* image = imageButton.Get()) image->SetInteractable(flag);
}

// ---- registration ------------------------------------------------------------------------

void RegisterMenuButton() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<MenuButton>("MenuButton")
        .Field("smallButton", &MenuButton::smallButton)
        .Field("bigButton", &MenuButton::bigButton)
        .Field("imageButton", &MenuButton::imageButton)
        .Field("menuButtonText", &MenuButton::menuButtonText)
        .Field("textEnabledColor", &MenuButton::textEnabledColor)
        .Field("textDisabledColor", &MenuButton::textDisabledColor)
        .Field("isEnabled", &MenuButton::isEnabled);
}

}  // namespace game
