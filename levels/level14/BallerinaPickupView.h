#pragma once
// The gear lock that holds the ballerina figurine. Each of its three gears snaps to fixed
// stops; when none rests at its first stop the lock opens and the figurine can be taken. The
// view also holds the level's scroll, collectable once the piano's crank is wound.
#include <array>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace game {

class Rotator;
class Touchable;

class BallerinaPickupView : public Puzzle {
public:
    // Scene data.
    engine::Ref<Touchable> ballerinaPickup;
    engine::Ref<Touchable> hookTarget;  // the drawer's, may be unset
    engine::Ref<Touchable> scrollPickup;
    std::vector<engine::Ref<Rotator>> rotators;  // the three gears
    std::array<int, 3> skipAngles{75, -70, -55};

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void SkipPuzzle() override;

    void EnableScrollPickup();
    void CheckComplete();
    void OnPuzzleComplete();
};

}  // namespace game
