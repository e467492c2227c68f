/*
 * Gives every screen its shared wiring and look. Init stores the owner, connects the listed
 * buttons to the virtual ButtonClicked, then colours the backgrounds and shifts the edge rows.
 * Open and Close switch the object and connect or drop the back button, whose click travels
 * through GoBack to the owner. Init is meant to run once: its vertical shift is added to the
 * current position, so a second call would move the rows again.
 */
#include "frontend/Menu.h"

#include <algorithm>

#include "core/AR.h"
#include "core/ScreenManager.h"
#include "core/Settings.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/ButtonAnimation.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/IUIParent.h"

namespace game {
namespace {

// Without a Settings instance the menus use a default-constructed one; the choice is made anew on
// each call, so an instance that appears later is picked up.
const Settings& Tuning() {
    static const Settings defaults;
    return Settings::instance ? *Settings::instance : defaults;
}

// Moves an element up or down in its parent's canvas units (a plain object in its own space).
void ShiftVertically(engine::GameObject& object, float dy) {
    if (auto* rect = engine::RectTransform::Find(object)) {
        rect->SetLocalPosition(rect->localPosition() + glm::vec3(0.0f, dy, 0.0f));
    } else {
        object.transform().SetLocalPosition(object.transform().localPosition() + glm::vec3(0.0f, dy, 0.0f));
    }
}

}  // namespace

glm::vec3 Menu::scale() { return ScreenManager::MenuScale(); }

void Menu::Init(IUIParent* parent) {
    parentMenu = parent;
    // A cross-cast that tells whether the owner is also a scene object; a null or plain owner
    // gives null. The result is kept in parentIsObject because an empty parentLife alone could
    // mean either "never an object" or "object gone".
    auto* object = dynamic_cast<engine::Object*>(parent);
    parentIsObject = object != nullptr;
    parentLife = engine::Ref<engine::Object>(object);

    buttonListeners.clear();
    for (const auto& ref : buttons) {
        engine::Button* button = ref.Get();
        if (!button) continue;
        // The listener holds a Ref, not the raw pointer, so a click that comes after the button
        // has gone does nothing.
        engine::Ref<engine::Button> clicked(button);
        buttonListeners.push_back(button->onClick.AddListener([this, clicked] {
            if (engine::Button* b = clicked.Get()) ButtonClicked(b);
        }));
        if (auto* animation = button->gameObject().GetComponent<ButtonAnimation>()) animation->Init();
    }
    SetBackgroundsAlpha();
    HandleScreenRatio();
}

void Menu::Open() {
    gameObject().SetActive(true);
    engine::RectTransform::Of(gameObject()).SetLocalPosition(glm::vec3(0.0f));
    if (engine::Button* back = backButton.Get())
        backListener = back->onClick.AddListener([this] { GoBack(); });
}

void Menu::Close() {
    gameObject().SetActive(false);
    if (engine::Button* back = backButton.Get()) back->onClick.RemoveAllListeners();
    backListener.Release();
}

void Menu::ButtonClicked(engine::Button* button) {
    // A null button counts as unmuted and still plays the sound.
    if (!button || !IsMuted(button->gameObject().name())) PlayTapSound();
}

void Menu::GoBack() {
    IUIParent* owner = parent();
    if (!owner) return;
    owner->GoBack();
    PlayTapSound();
}

void Menu::SetBackgroundsAlpha() {
    // Replaces the whole colour, not just the alpha: a tint set in the scene becomes black.
    if (engine::Image* main = menuMainBackground.Get())
        main->SetColor({0.0f, 0.0f, 0.0f, Tuning().menuBackgroundAlpha});
    for (const auto& ref : menuContentBackgrounds)
        if (engine::Image* image = ref.Get())
            image->SetColor({0.0f, 0.0f, 0.0f, Tuning().menuContentBackgroundAlpha});
}

// Both rows add their offset, so the direction comes from the sign of the ScreenManager value. An
// adjust of 40 with a multiplier of 0.5 moves an object by 20 units, and a multiplier of 0 leaves
// it in place.
void Menu::HandleScreenRatio() {
    for (const auto& ref : bottomObjects)
        if (engine::GameObject* object = ref.Get())
            ShiftVertically(*object, ScreenManager::bottomUIAdjust * bottomUIAdjustMultiplier);
    for (const auto& ref : topObjects)
        if (engine::GameObject* object = ref.Get())
            ShiftVertically(*object, ScreenManager::topUIAdjust * topUIAdjustMultiplier);
}

// Checks the life of a scene-object owner before handing out the raw pointer, which would
// otherwise dangle; a plain owner can't be checked and has to outlive the menu.
IUIParent* Menu::parent() const {
    if (parentIsObject && !parentLife) return nullptr;
    return parentMenu;
}

// Compares whole names, case included: "Play" in the list does not mute "PlayButton".
bool Menu::IsMuted(const std::string& buttonName) const {
    return std::find(mutedButtons.begin(), mutedButtons.end(), buttonName) != mutedButtons.end();
}

void Menu::PlayTapSound() { SoundEngine::PlaySound(TAP_SOUND, TAP_SOUND_VOLUME); }

bool Menu::ArSupported() { return AR::isSupported; }

// ---- registration ------------------------------------------------------------------------

void RegisterMenu() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // A plain Menu stands in for a full-screen menu that has no behaviour of its own yet.
    registry.Register<Menu>("Menu")
        .Field("backButton", &Menu::backButton)
        .Field("topObjects", &Menu::topObjects)
        .Field("bottomObjects", &Menu::bottomObjects)
        .Field("buttons", &Menu::buttons)
        .Field("menuMainBackground", &Menu::menuMainBackground)
        .Field("menuContentBackgrounds", &Menu::menuContentBackgrounds)
        .Field("topUIAdjustMultiplier", &Menu::topUIAdjustMultiplier)
        .Field("bottomUIAdjustMultiplier", &Menu::bottomUIAdjustMultiplier)
        .Field("mutedButtons", &Menu::mutedButtons)
        .Operation("GoBack", &Menu::GoBack);
}

}  // namespace game
