#include "frontend/ChapterButton.h"

#include "core/Language.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/Menu.h"
#include "frontend/MenuFields.h"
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

void ChapterButton::OnBlinkEnd() {
    // The chapter menu may have been left during the blink (back key, options): then nothing
    // follows.
    if (Shop* menu = Shop::instance; menu && ChapterMenuShown(*menu)) menu->OnChapterButtonSelect(buttonId);
    isButtonClicked = false;
}

// ---- registration ------------------------------------------------------------------------

void RegisterChapterButton() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    auto chapterCard = registry.Register<ChapterButton>("ChapterButton");
    ChapterCardFields(chapterCard);
}

}  // namespace game
