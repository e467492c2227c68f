#pragma once
// A button of the pipe lock: each press shifts the pipe pieces lying at it one place around its
// ring of four and turns its gear.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class BulbLockPuzzle;
class LockPuzzleView;

class ButtonLockPuzzle : public engine::Component {
public:
    // Scene data.
    engine::Ref<LockPuzzleView> main;
    int id = 0;
    std::vector<engine::Ref<BulbLockPuzzle>> connectedBulbs;
    engine::Ref<engine::GameObject> connectedGear;
    std::vector<engine::Ref<engine::GameObject>> pipesPositions;  // the ring of four places

    // Run-time state.
    bool busy = false;

    // Switches the button's collider.
    void Enable(bool flag);
    void Press();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;

    static constexpr float MoveTime = 0.35f;
};

}  // namespace game
