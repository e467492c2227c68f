#pragma once
// The cut-scene after the lever is pulled: the wooden doll appears in its glass cage and the
// mechanical wings beat and lift the cage. The animation is authored; this view shows the
// doll, starts the wings and notes when the cage is up. The level ends the cut-scene.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class WingsCutSceneView : public View {
public:
    // Scene data.
    engine::Ref<engine::GameObject> wingsContainer;  // carries the wings' animator
    engine::Ref<engine::GameObject> woodenDoll;

    bool cageLifted = false;

    void Init() override;

    // Called by the level right after it asks for this view.
    void StartCutScene();
    void StartWingsAnim();
    void OnCageLifted();
    // Once the cage is up, switches the wings' animator off (true) or on (false).
    void PauseWings(bool pause);

    static inline const char* WingsState = "wingsInitAnim";
    static constexpr float WingsDelay = 1.5f;
    static constexpr float LiftTime = 5.0f;
};

}  // namespace game
