#pragma once
// One screen of the front end: a full-screen menu (title, chapter menu, level select, heads-up
// display) or a pop-up window. It wires its buttons to one click handler that dispatches on the
// name of the button's object, plays the general tap sound unless that name is muted, darkens
// its backgrounds, shifts its top and bottom rows on tall screens and routes its back button to
// its owner.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class IUIParent;

class Menu : public engine::Component {
public:
    static inline const std::string TAP_SOUND = "ui_tapgeneral";
    static constexpr float TAP_SOUND_VOLUME = 0.75f;

    // ---- scene data
    engine::Ref<engine::Button> backButton;                      // optional; while open its click means back
    std::vector<engine::Ref<engine::GameObject>> topObjects;     // shifted up on tall screens
    std::vector<engine::Ref<engine::GameObject>> bottomObjects;  // shifted down on tall screens
    std::vector<engine::Ref<engine::Button>> buttons;            // clicks go to ButtonClicked
    engine::Ref<engine::Image> menuMainBackground;
    std::vector<engine::Ref<engine::Image>> menuContentBackgrounds;
    float topUIAdjustMultiplier = 1.0f;
    float bottomUIAdjustMultiplier = 1.0f;
    std::vector<std::string> mutedButtons = {"Play",        "Back",        "HideButton", "GemHideButton",
                                             "RateUsPopup", "LevelSelect", "MainMenu"};

    // The common scale of menus and windows: the screen's UI scale on every axis.
    static glm::vec3 scale();

    // Called once by the owner right after start-up.
    virtual void Init(IUIParent* parent);
    // Called by the owner only.
    virtual void Open();
    virtual void Close();
    // A click on one of `buttons`; overrides call this first, then dispatch on the name.
    virtual void ButtonClicked(engine::Button* button);

    // Asks the owner to go back, then plays the tap sound; nothing without an owner.
    void GoBack();
    void SetBackgroundsAlpha();
    void HandleScreenRatio();

    // The owner given to Init, or null (also once an owner that is a scene object has gone).
    IUIParent* parent() const;
    bool IsMuted(const std::string& buttonName) const;

    // Plays the general tap sound at its menu volume.
    static void PlayTapSound();
    // Whether the platform offers an AR session (the AR buttons hide when it does not).
    static bool ArSupported();

private:
    IUIParent* parentMenu = nullptr;
    engine::Ref<engine::Object> parentLife;  // set when the owner is a scene object
    bool parentIsObject = false;
    std::vector<engine::Subscription> buttonListeners;
    engine::Subscription backListener;
};

}  // namespace game
