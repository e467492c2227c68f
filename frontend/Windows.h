#pragma once
// The window stack: shows at most one pop-up window at a time over a dim full-screen background.
// Opening a window while another is open first closes that one and remembers it, so back returns
// to it (a one-step history); back from a window opened directly closes the whole window layer.
// While a window is closing the stack is busy and ignores new requests. The dim background acts
// as back. Owned by the menu manager; the windows are scene objects it references by type.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "frontend/IUIParent.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class GooglePlayWindow;
class Window;

class Windows : public engine::Component, public IUIParent {
public:
    enum class WindowType {
        NONE = 0,
        OPTIONS = 1,
        NOTES = 2,
        HOWTOPLAY = 3,
        SETTINGS = 4,
        CREDITS = 5,
        HELP = 6,
        RATE = 7,
        CAMERA_ACCESS = 12,
        EXIT = 14,
        GOOGLE_PLAY = 16,
    };

    static inline Windows* instance = nullptr;
    // The alpha of the dim background while a window is shown.
    static constexpr float backgroundAlpha = 0.9f;
    static constexpr float BACKGROUND_FADE_TIME = 0.2f;

    WindowType currentWindowType = WindowType::NONE;
    WindowType oldWindowType = WindowType::NONE;     // the one-step history
    WindowType targetWindowType = WindowType::NONE;  // opens when the closing window has closed
    engine::Ref<Window> currentWindow;  // from the start of its opening to the end of its closing
    bool busy = false;                  // a window is closing

    // ---- scene data
    engine::Ref<engine::Image> background;  // the dim full-screen image; it carries a button
    engine::Ref<Window> options;
    engine::Ref<Window> notes;
    engine::Ref<Window> howToPlay;
    engine::Ref<Window> settings;
    engine::Ref<Window> credits;
    engine::Ref<Window> help;
    engine::Ref<Window> rate;
    engine::Ref<Window> cameraAccess;
    engine::Ref<Window> exitWindow;
    engine::Ref<GooglePlayWindow> googlePlayWindow;

    // Every window, in the order Init initialised them.
    std::vector<engine::Ref<Window>> menus;

    ~Windows() override;

    // Called once by the menu manager.
    void Init(IUIParent* parent);

    void OpenWindow(WindowType type, bool clearHistory);
    // Closes the open window for good, from outside the stack (a completed level dismisses any
    // window): the history and any pending switch are dropped, so no window follows it.
    void CloseWindow(bool instant);
    // The back key: false when no window is open (the menus then handle it), true otherwise.
    bool HandleBackButton();
    // The window of a type; null for NONE and any value without a window.
    Window* GetWindow(WindowType type) const;
    // True while a window is shown (opening, open or closing).
    bool IsWindowOpen() const { return currentWindow.Get() != nullptr; }
    // The dim background's alpha as shown: 0 while it is hidden.
    float BackgroundAlphaShown() const;

    // IUIParent: back inside the window layer, and the ends of the windows' animations.
    void GoBack() override;
    void ChildOpened(Menu* menu) override;
    void ChildClosed(Menu* menu) override;

    // Inner steps.
    void ShowWindow();
    void ShowBackground();
    void HideBackground();
    void SetBackgroundAlpha(float alpha);
    void BackgroundClicked();

    void OnDestroy() override;

    static const char* WindowTypeName(WindowType type);

private:
    // Starts closing the window shown; the history and the target are the caller's business.
    void CloseCurrentWindow();
    void FadeBackground(float from, float to, bool showing);

    IUIParent* owner = nullptr;
    engine::Subscription backgroundListener;
    int backgroundTween = 0;
};

}  // namespace game
