#include "frontend/ArToggleLook.h"

#include "core/Game.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// Shows a sprite at its own size; a look without pictures keeps the authored rect.
void ShowSprite(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    if (!sprite.empty()) image->SetNativeSize();
}

}  // namespace

void ArToggleLook::UpdateToggleImage() {
    const bool ar = Game::instance && Game::instance->mode == Game::GameMode::AR;
    ShowSprite(toggleImage.Get(), ar ? toggleImagePressedSprite : toggleImageNormalSprite);
    ShowSprite(arButtonImage.Get(), ar ? arButtonIconPressedSprite : arButtonIconNormalSprite);
    if (engine::Text* text = arButtonText.Get())
        text->SetColor(ar ? arButtonTextOnColor : arButtonTextOffColor);
}

}  // namespace game
