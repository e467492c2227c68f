#pragma once
// The in-level heads-up display as the level script sees it: its lock, its control groups, the
// back and help buttons and the hint arrow. The display lives in the front end, above the
// level framework, so the level reaches it through this interface; the display announces
// itself with SetCurrent when it initialises, and a destroyed display reads as absent.
#include "framework/Level.h"
#include "framework/LevelServices.h"

namespace engine {
class GameObject;
}

namespace game {

class LevelHud : public detail::ServiceSlot<LevelHud> {
public:
    virtual ~LevelHud() = default;

    // While locked (a cut-scene, the exit sequence) every button does nothing.
    virtual bool IsUILocked() const = 0;
    virtual void LockUI(bool flag) = 0;
    // Shows the control group of the state; the help button only while playing.
    virtual void SetControls(Level::LevelState mode) = 0;
    virtual void SetBackButton(bool flag) = 0;
    virtual bool IsBackButtonShown() const = 0;
    // The help button pulses after a while without progress.
    virtual void StartHintTimer() = 0;
    virtual void ResetHelpButton() = 0;
    virtual void HideHelpButton(bool instant) = 0;
    virtual void ShowHelpButton() = 0;
    // The help button is shown and answers (not put away).
    virtual bool IsHelpButtonShown() const = 0;
    // Points the hint arrow at a location; null hides it.
    virtual void ShowHintArrow(engine::GameObject* location, bool targetIsUI) = 0;
    virtual void HideHintArrow() = 0;
};

}  // namespace game
