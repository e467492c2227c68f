#pragma once
// The full-screen cover as the game flow sees it. The start-up object and the game flow drive
// the cover but live below the front end that draws it, so they reach it through this base;
// the front end's Transition is the one implementation.
#include "engine/scene/Component.h"

namespace game {

class TransitionOverlay : public engine::Component {
public:
    // What the covering is for; the payload of all five transition events.
    enum class TransitionType { LoadScene = 0, LevelComplete = 1, GotoMenu = 2, AutoPlay = 3, InGame = 4 };
    // The overlay's colour.
    enum class ColorScheme { Black = 0, White = 1, Blue = 2, Red = 3 };

    // From StartTransition until the uncovering has finished.
    bool active = false;

    virtual void Init() = 0;
    virtual void StartTransition(TransitionType type, ColorScheme colors) = 0;
    virtual void TransitionOut() = 0;
    virtual void ShowLoading(bool loweredPos, float delay) = 0;
    // The level intro, once the level has initialised.
    virtual void OnLevelLoaded(int levelId) = 0;
    // The level-complete sequence for the level of this play order.
    virtual void OnLevelComplete(int playOrder) = 0;
    virtual void ShowCompleteText() = 0;

    // The live cover (the one whose Init ran last), or null.
    static TransitionOverlay* Current() { return current; }

protected:
    static inline TransitionOverlay* current = nullptr;
};

}  // namespace game
