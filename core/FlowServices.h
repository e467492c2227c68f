#pragma once
// What the start-up object and the game flow ask of the layers above core (hints, the
// inventory bar, the heads-up display, the window stack). The composition root fills these in
// at boot; each call does nothing while its hook is empty, as in a bare test scene.
#include <functional>

namespace game {

class FlowServices {
public:
    struct Hooks {
        std::function<void()> initHints;
        // An open window takes the back key: true when one did.
        std::function<bool()> windowTakesBack;
        std::function<void()> closeWindow;
        std::function<void()> openCameraAccessWindow;
        // The sign-in state shown by the game-service window.
        std::function<void()> showSignInState;
        std::function<void()> unlockHud;
        std::function<void()> clearInventory;
    };
    static inline Hooks hooks;

    static void InitHints() { Call(hooks.initHints); }
    static bool WindowTakesBack() { return hooks.windowTakesBack && hooks.windowTakesBack(); }
    static void CloseWindow() { Call(hooks.closeWindow); }
    static void OpenCameraAccessWindow() { Call(hooks.openCameraAccessWindow); }
    static void ShowSignInState() { Call(hooks.showSignInState); }
    static void UnlockHud() { Call(hooks.unlockHud); }
    static void ClearInventory() { Call(hooks.clearInventory); }

private:
    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};

}  // namespace game
