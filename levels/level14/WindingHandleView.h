#pragma once
// The piano's winding mechanism. The winding handle is put in and wound; once wound, its spring
// runs the mechanism down without end (plate, gears and handle keep turning) until the melody
// is played right, and its report makes the level uncover the activation slider.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class PianoMainView;
class Rotator;
class Touchable;

class WindingHandleView : public View {
public:
    // Scene data.
    engine::Ref<PianoMainView> pianoPuzzle;
    engine::Ref<Touchable> handleTarget;
    engine::Ref<Rotator> handleRot;  // wound toward its minAngle
    std::vector<glm::vec3> rotAxis;  // per gear
    std::vector<engine::Ref<engine::GameObject>> gears;
    engine::Ref<engine::GameObject> windingPlate;
    engine::Ref<engine::GameObject> outerRring;  // rides with the handle once it is in
    float idleSpeed = 5.0f;                      // degrees a frame while running down

    // Run-time state.
    engine::Ref<engine::GameObject> handle;  // the handle rotator's own object
    bool doRollback = false;
    bool handleWinded = false;
    bool rotSoundIsPlaying = false;
    // Whole turns taken off the handle's angles while running down, so they stay small however
    // long the mechanism runs; the plate and gears add them back.
    long long rundownTurns = 0;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void PlaceHandle();
    void OnHandlePlaced();
    void OnHandleUpdate();
    void UpdateGears();
    void UpdateRotSound();
    void StartRollBack();
    void Update() override;

    // The handle's shown angle with the turns taken off added back, in degrees.
    double UnwrappedAngle() const;

    void OnLoaded() override;

    static constexpr float WoundShare = 0.9f;
    static constexpr float GearRatio = 0.65f;
};

}  // namespace game
