#pragma once
// One of the piano's six bellows. Its pedal raises or lowers it; when its note comes it folds,
// dipping its key, and its fold tells the melody the note has sounded.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class PianoMainView;

class Bellow : public engine::Component {
public:
    // Scene data.
    engine::Ref<PianoMainView> main;
    engine::Ref<engine::GameObject> connectedKey;
    engine::Ref<engine::GameObject> bellow;             // the squeezed part
    std::vector<engine::Ref<engine::GameObject>> caps;  // the two end caps
    bool isUp = false;                                  // raised by its pedal; must agree with the pose
    int keyRotAngle = 0;                                // degrees

    // Run-time state.
    bool isFolded = false;

    void Fold(bool fold);
    void OnFoldComplete();
    void TogglePos();

    static constexpr float FoldTime = 0.65f;
};

}  // namespace game
