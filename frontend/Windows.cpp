/*
 * Runs the pop-up windows as a small state machine over three types: the current one, the one to
 * return to and the one to open next. A switch or back step only records the target and starts the
 * close; the next window opens when the closing one reports through ChildClosed. `busy` turns
 * requests away during that gap. The background fades on a tween of its own and stays up while one
 * window gives way to another.
 */
#include "frontend/Windows.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/GooglePlayWindow.h"
#include "frontend/Window.h"

namespace game {

Windows::~Windows() {
    if (instance == this) instance = nullptr;
}

void Windows::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Windows::Init(IUIParent* parent) {
    instance = this;
    owner = parent;
    oldWindowType = currentWindowType = WindowType::NONE;
    // The Google Play reference has a type of its own, so it is rewrapped as a Window reference to
    // fit the list.
    menus = {options,  notes, howToPlay,    credits,    help,
             settings, rate,  cameraAccess, exitWindow, engine::Ref<Window>(googlePlayWindow.Get())};
    for (const auto& ref : menus)
        if (Window* window = ref.Get()) window->Init(this);
    SetBackgroundAlpha(0.0f);
    if (engine::Image* image = background.Get())
        if (auto* button = image->gameObject().GetComponent<engine::Button>())
            backgroundListener = button->onClick.AddListener([this] { BackgroundClicked(); });
}

// With OPTIONS open, a request for NOTES sets the target to NOTES and the history to OPTIONS. The
// next GoBack makes OPTIONS the target and empties the history, so the GoBack after that closes
// the whole layer.
void Windows::OpenWindow(WindowType type, bool clearHistory) {
    if (busy) return;
    if (!currentWindow) {
        oldWindowType = WindowType::NONE;
        currentWindowType = type;
        SetBackgroundAlpha(0.0f);
        ShowBackground();
        ShowWindow();
    } else {
        targetWindowType = type;
        oldWindowType = currentWindowType;
        CloseCurrentWindow();
    }
    // Comes after the branch because a switch has just stored the window being left; dropping it
    // here means back from the new window closes the layer.
    if (clearHistory) oldWindowType = WindowType::NONE;
    gameObject().SetActive(true);
}

void Windows::ShowWindow() {
    Window* window = GetWindow(currentWindowType);
    currentWindow = engine::Ref<Window>(window);
    if (window) window->Open();
}

void Windows::CloseCurrentWindow() {
    Window* window = currentWindow.Get();
    if (busy || !window) {
        engine::Log::Info(std::string("Reason to exiting CloseWindow early: busy? ") +
                          (busy ? "True" : "False") + ", current window null? " +
                          (window ? "False (" + window->gameObject().name() + ", " + window->typeName() + ")"
                                  : std::string("True")));
        return;
    }
    // Raised before the window starts closing and lowered in ChildClosed, once the closing tween
    // has ended.
    busy = true;
    window->Close();
}

void Windows::CloseWindow(bool /*instant*/) {
    // From outside the stack nothing may follow this window: a switch or back step still
    // pending would otherwise reopen a window over whatever the caller shows next.
    if (currentWindow) {
        targetWindowType = WindowType::NONE;
        oldWindowType = WindowType::NONE;
        HideBackground();
    }
    // If a close is already running this only logs and returns, yet the emptied target still
    // counts: ChildClosed then ends the layer instead of opening the window that was pending.
    CloseCurrentWindow();
}

void Windows::GoBack() {
    if (busy) {
        engine::Log::Info("Reason for exiting GoBack early: busy? True");
        return;
    }
    targetWindowType = oldWindowType;
    oldWindowType = WindowType::NONE;
    // The background goes only when no window follows; on a return to the remembered window it
    // stays dimmed throughout.
    if (targetWindowType == WindowType::NONE) HideBackground();
    CloseCurrentWindow();
}

void Windows::BackgroundClicked() { GoBack(); }

bool Windows::HandleBackButton() {
    if (!currentWindow) return false;
    // During a close the key press is still answered with true, so the menus underneath do not act
    // on it.
    if (!busy) GoBack();
    return true;
}

void Windows::ChildOpened(Menu* menu) {
    // Only the end of the pop of the window shown counts; a stale one would clear the guard
    // while that window is closing.
    Window* window = currentWindow.Get();
    if (!window || menu != window || window->isClosing()) return;
    busy = false;
}

void Windows::ChildClosed(Menu* menu) {
    // A report from a window other than the current one is dropped, as it would otherwise lower
    // the guard and release a window that is still shown.
    if (menu != currentWindow.Get()) return;
    busy = false;
    currentWindow.Reset();
    if (targetWindowType == WindowType::NONE) {
        gameObject().SetActive(false);
        return;
    }
    // The target is left as it is after the switch; GoBack, CloseWindow and a switching OpenWindow
    // each set it anew before they start a close.
    currentWindowType = targetWindowType;
    ShowWindow();
}

Window* Windows::GetWindow(WindowType type) const {
    switch (type) {
        case WindowType::OPTIONS:
            return options.Get();
        case WindowType::NOTES:
            return notes.Get();
        case WindowType::HOWTOPLAY:
            return howToPlay.Get();
        case WindowType::SETTINGS:
            return settings.Get();
        case WindowType::CREDITS:
            return credits.Get();
        case WindowType::HELP:
            return help.Get();
        case WindowType::RATE:
            return rate.Get();
        case WindowType::CAMERA_ACCESS:
            return cameraAccess.Get();
        case WindowType::EXIT:
            return exitWindow.Get();
        case WindowType::GOOGLE_PLAY:
            return googlePlayWindow.Get();
        default:
            return nullptr;
    }
}

void Windows::SetBackgroundAlpha(float alpha) {
    engine::Image* image = background.Get();
    if (!image) return;
    image->SetAlpha(alpha);
    // At exactly 0 the image's object is switched off as well, rather than left in place as a
    // transparent full-screen button.
    image->gameObject().SetActive(alpha != 0.0f);
}

float Windows::BackgroundAlphaShown() const {
    const engine::Image* image = background.Get();
    // The image may be switched on while an object above it is off, so the whole hierarchy decides
    // whether its alpha counts.
    return image && image->gameObject().activeInHierarchy() ? image->alpha() : 0.0f;
}

void Windows::ShowBackground() { FadeBackground(0.0f, backgroundAlpha, true); }

void Windows::HideBackground() {
    // The fade-out starts from the alpha of this moment: interrupting a fade-in at 0.4 runs from
    // 0.4 to 0, without first jumping to 0.9.
    engine::Image* image = background.Get();
    FadeBackground(image ? image->alpha() : 0.0f, 0.0f, false);
}

void Windows::FadeBackground(float from, float to, bool showing) {
    // One fade at a time: a fade-in still running must not darken the screen after a fade-out.
    if (backgroundTween) engine::Tween::Cancel(backgroundTween);
    // The id is kept so that the next fade can cancel this one; 0 stands for no fade running,
    // which is why completion resets it.
    backgroundTween =
        engine::Tween::Value(this, from, to, BACKGROUND_FADE_TIME, [this](float v) { SetBackgroundAlpha(v); })
            .SetEase(showing ? engine::Ease::InCubic : engine::Ease::OutCubic)
            .OnComplete([this] { backgroundTween = 0; })
            .Id();
}

const char* Windows::WindowTypeName(WindowType type) {
    switch (type) {
        case WindowType::NONE:
            return "NONE";
        case WindowType::OPTIONS:
            return "OPTIONS";
        case WindowType::NOTES:
            return "NOTES";
        case WindowType::HOWTOPLAY:
            return "HOWTOPLAY";
        case WindowType::SETTINGS:
            return "SETTINGS";
        case WindowType::CREDITS:
            return "CREDITS";
        case WindowType::HELP:
            return "HELP";
        case WindowType::RATE:
            return "RATE";
        case WindowType::CAMERA_ACCESS:
            return "CAMERA_ACCESS";
        case WindowType::EXIT:
            return "EXIT";
        case WindowType::GOOGLE_PLAY:
            return "GOOGLE_PLAY";
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can warn
    // when a new type has no name.
    return "?";
}

// ---- registration ------------------------------------------------------------------------

void RegisterWindows() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // Only the scene references are registered as fields; the current window, the history and the
    // target are run-time state that starts from their initialisers and Init.
    registry.Register<Windows>("Windows")
        .Field("background", &Windows::background)
        .Field("options", &Windows::options)
        .Field("notes", &Windows::notes)
        .Field("howToPlay", &Windows::howToPlay)
        .Field("settings", &Windows::settings)
        .Field("credits", &Windows::credits)
        .Field("help", &Windows::help)
        .Field("rate", &Windows::rate)
        .Field("cameraAccess", &Windows::cameraAccess)
        .Field("exitWindow", &Windows::exitWindow)
        .Field("googlePlayWindow", &Windows::googlePlayWindow)
        .Operation("GoBack", &Windows::GoBack);
}

}  // namespace game
