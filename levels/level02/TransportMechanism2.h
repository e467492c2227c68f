#pragma once
// The transporter of the energy cube puzzle: the button turns about, the lifting arm dips and
// the carrying arm turns the two middle cells over to the other row. Its end tells the puzzle
// that the switch is done.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class EnergyCubePuzzle;

class TransportMechanism2 : public engine::Component {
public:
    // Scene data.
    engine::Ref<EnergyCubePuzzle> main;
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> arm1;
    engine::Ref<engine::GameObject> arm2;
    engine::Ref<engine::GameObject> arm2Inner;

    // Run-time state.
    float position = 0.0f;  // the row last switched to

    // Turns the carrying arm over to `row`; the puzzle's SwitchComplete follows 1.8 s later.
    void DoSwitch(int row);
    // Swings the arms clear so the cube can rise.
    void GetOutOfTheWay();

    static constexpr float SwitchTime = 1.8f;
};

}  // namespace game
