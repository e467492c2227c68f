#pragma once
// The reactor's pull lever, under two locks and a cover that hides three dials. The locks
// open a while after the fuse board is solved; the lever then goes only as far as the dials
// that are turned home allow, and engages only with all three home.
#include <array>
#include <vector>

#include "core/EventManager.h"
#include "core/HandlerList.h"
#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace engine {
class GameObject;
}

namespace game {

class DragRotator;
class Slider;
class SliderCustom;
class Touchable;

class LeverView : public Puzzle {
public:
    // Scene data.
    engine::Ref<SliderCustom> handle;
    std::vector<engine::Ref<DragRotator>> rotators;  // the dials; home at snap 0 or 4
    engine::Ref<engine::GameObject> leftLeverLock;
    engine::Ref<engine::GameObject> rightLeverLock;
    engine::Ref<engine::GameObject> rotatorsCover;
    std::vector<float> handleMaxLimits{0.14f, 0.34f, 0.56f, 1.0f};
    std::vector<int> shufflePositions{2, 2, 1};
    int fusesPuzzleViewId = 3;
    engine::Ref<Touchable> couvettePickup;
    engine::Ref<Touchable> pinchPickup;
    engine::Ref<Slider> barrelCover;

    // Run-time state.
    bool unlocked = false;

    void Init() override;
    void ActivateARMode() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void SkipPuzzle() override;

    void UnlockLever();
    void AllowSkip();
    void FinishSkip();
    // How many dials, in list order, are home before the first that is not.
    int LeadingHomeDials() const;
    // The angle a skip turns a dial to: the next home stop forward, or where it stands when it
    // is home already, never past its limit.
    static float SkipAngle(float angle, float minAngle, float maxAngle);

private:
    void HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data);
    void UpdateHandleLimit();
    void Solve();
    bool solved = false;
    EventSubscription viewEvents;
};

}  // namespace game
