#pragma once
// How a level presents a hint and carries out a puzzle skip: it turns the camera toward the
// hinted view, steps back to where the hint can be followed, pulses the hinted item, and
// points the hint arrow. The level owns one and forwards its hint operations to it.
#include <optional>

#include "framework/Hint.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BaseComponent;
class Level;

class LevelHintPresenter {
public:
    explicit LevelHintPresenter(Level& level) : level(level) {}

    void ActivateHint(const Hint& h);
    // A shown hint ends when the player follows it, but its target can also be taken from
    // them: its puzzle skipped or solved another way, its control switched off or hidden for
    // good, its view shut. Such a hint would point at nothing to do and, since only one hint
    // shows at a time, keep the next one from showing; it is taken down here. Run when the
    // player asks for help (the hints window opens, a hint is asked for) and after a skip.
    void WithdrawSpentHint();
    void HintEvent(BaseComponent* component);
    // Where the hint arrow points for a hint: none for an inventory-reaction hint.
    engine::GameObject* GetHintLocation(const std::optional<Hint>& h) const;
    // True only when a puzzle accepted the skip.
    bool SkipPuzzle();

private:
    Level& level;
};

}  // namespace game
