/*
 * Each tap flips one setting, applies it and rewrites its label. Music, sound and haptics are
 * flags in Model, and their on and off words are fetched once at Init; the quality is kept by
 * Quality, and its words are fetched at each refresh. The window also listens for quality switches
 * made elsewhere, from Init until OnDestroy.
 */
#include "frontend/SettingsWindow.h"

#include "core/Haptics.h"
#include "core/Language.h"
#include "core/Model.h"
#include "core/Quality.h"
#include "core/SaveLoad.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistrations.h"

namespace game {
namespace {

void SetLabel(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* label = text.Get()) label->SetText(value);
}

}  // namespace

// Cleared only by the window it points to, so the end of an older window leaves a newer one's
// pointer alone.
SettingsWindow::~SettingsWindow() {
    if (instance == this) instance = nullptr;
}

void SettingsWindow::OnDestroy() {
    // The listener captures this, so it has to go before the window does.
    qualityListener.Release();
    if (instance == this) instance = nullptr;
}

void SettingsWindow::Init(IUIParent* parent) {
    Window::Init(parent);
    instance = this;
    // The quality also changes behind the window's back (the frame-rate test); the label follows.
    qualityListener = Quality::qualitySwitched.Connect([this](Quality::QualityType) { UpdateQualityText(); });
    // Comes before the music, sound and haptics labels, which pick from the strings it fills;
    // after them, the first Init would show empty labels.
    SetTexts();
    UpdateQualityText();
    UpdateMusicText();
    UpdateSoundText();
    UpdateHapticsText();
}

void SettingsWindow::SetTexts() {
    musicOnText = Language::GetText("musicOn");
    musicOffText = Language::GetText("musicOff");
    soundOnText = Language::GetText("soundOn");
    soundOffText = Language::GetText("soundOff");
    hapticsOnText = Language::GetText("hapticsOn");
    hapticsOffText = Language::GetText("hapticsOff");
}

// Drops one character at most and lets an empty text through: a title ending in a line feed loses
// it, so the quality level lands on the same line of the label.
std::string SettingsWindow::WithoutLineEnd(std::string text) {
    if (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    return text;
}

void SettingsWindow::UpdateQualityText() {
    // The key numbered 1 is not used: an undetermined quality renders as High.
    const int level = Quality::currentQuality == Quality::QualityType::Low ? 0 : 2;
    // Low asks for "qualityLevel0", any other value for "qualityLevel2". The level's word follows
    // the title directly, with no space added here.
    SetLabel(qualityText, WithoutLineEnd(Language::GetText("quality")) +
                              Language::GetText("qualityLevel" + std::to_string(level)));
}

void SettingsWindow::UpdateMusicText() { SetLabel(musicText, Model::isMusicOn ? musicOnText : musicOffText); }

void SettingsWindow::UpdateSoundText() { SetLabel(soundText, Model::isSoundOn ? soundOnText : soundOffText); }

void SettingsWindow::UpdateHapticsText() {
    SetLabel(hapticsText, Model::isHapticsOn ? hapticsOnText : hapticsOffText);
}

void SettingsWindow::ButtonClicked(engine::Button* button) {
    Window::ButtonClicked(button);
    if (!button) return;
    const std::string& name = button->gameObject().name();
    if (name == QUALITY_BUTTON) {
        ToggleQuality();
    } else if (name == MUSIC_BUTTON) {
        ToggleMusic();
    } else if (name == SOUND_BUTTON) {
        ToggleSound();
    } else if (name == HAPTICS_BUTTON) {
        ToggleHaptics();
    }
}

void SettingsWindow::ToggleQuality() {
    if (Quality::instance) Quality::instance->ToggleQuality();
    UpdateQualityText();
}

// The flag is flipped before anything else, so the label and the save come after the new value is
// in place.
void SettingsWindow::ToggleMusic() {
    Model::isMusicOn = !Model::isMusicOn;
    SoundEngine::ToggleMusicMute(true);
    UpdateMusicText();
    SaveLoad::Save();
}

void SettingsWindow::ToggleSound() {
    Model::isSoundOn = !Model::isSoundOn;
    SoundEngine::ToggleSfxMute(true);
    UpdateSoundText();
    SaveLoad::Save();
}

void SettingsWindow::ToggleHaptics() {
    Model::isHapticsOn = !Model::isHapticsOn;
    Haptics::enabled = Model::isHapticsOn;
    // The pulse comes only on switching on, after Haptics::enabled has been raised, as a sample of
    // what was chosen.
    if (Model::isHapticsOn) Haptics::TriggerImpactLight();
    UpdateHapticsText();
    SaveLoad::Save();
}

// ---- registration ------------------------------------------------------------------------

void RegisterSettingsWindow() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<SettingsWindow>("SettingsWindow")
        .Inherit("Window")
        .Field("qualityText", &SettingsWindow::qualityText)
        .Field("musicText", &SettingsWindow::musicText)
        .Field("soundText", &SettingsWindow::soundText)
        .Field("hapticsText", &SettingsWindow::hapticsText);
}

}  // namespace game
