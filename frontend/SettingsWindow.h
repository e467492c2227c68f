#pragma once
// The settings window: switches graphics quality, music, sound effects and haptics, shows each
// state in words and saves after every change.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "frontend/Window.h"

namespace engine {
class Text;
}

namespace game {

class SettingsWindow : public Window {
public:
    static inline const std::string QUALITY_BUTTON = "Quality";
    static inline const std::string MUSIC_BUTTON = "Music";
    static inline const std::string SOUND_BUTTON = "Sound";
    static inline const std::string HAPTICS_BUTTON = "Haptics";

    static inline SettingsWindow* instance = nullptr;

    // ---- scene data
    engine::Ref<engine::Text> qualityText;
    engine::Ref<engine::Text> musicText;
    engine::Ref<engine::Text> soundText;
    engine::Ref<engine::Text> hapticsText;

    // Read from the language at Init.
    std::string musicOnText, musicOffText;
    std::string soundOnText, soundOffText;
    std::string hapticsOnText, hapticsOffText;

    ~SettingsWindow() override;

    void Init(IUIParent* parent) override;
    void ButtonClicked(engine::Button* button) override;

    void SetTexts();
    void UpdateQualityText();
    void UpdateMusicText();
    void UpdateSoundText();
    void UpdateHapticsText();
    void ToggleQuality();
    void ToggleMusic();
    void ToggleSound();
    void ToggleHaptics();

    // A language text without the line end a language file may leave at its end.
    static std::string WithoutLineEnd(std::string text);

    void OnDestroy() override;

private:
    engine::Subscription qualityListener;
};

}  // namespace game
