#pragma once
// The tuning puzzle of the control panel: the oscilloscope's screen shows the energy cube
// through a camera, and two knobs pan that camera (the right one sideways, the left one up and
// down) until the picture is centred. It switches itself on only once the plug, the cube and
// the oscilloscope are all in place; solved, it lights the panel.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class Rotator;

class OsosciloscopePuzzle : public Puzzle {
public:
    // Scene data.
    engine::Ref<Rotator> rotLeft;   // up and down
    engine::Ref<Rotator> rotRight;  // sideways
    float correctPosX = 1.0f;
    float correctPosY = 0.5f;
    float tolerance = 0.15f;
    engine::Ref<engine::GameObject> cubeCamera;
    std::vector<engine::Ref<engine::GameObject>> allpieces;
    engine::Ref<engine::GameObject> glass;
    engine::Ref<engine::GameObject> lightningBg;
    engine::Ref<engine::ParticleSystem> screenParticles;
    glm::vec4 activeColor{0.3f, 1.0f, 0.5f, 1.0f};

    // Run-time state.
    float prevAngleLeft = 0.0f;
    float prevAngleRight = 0.0f;
    bool plugConnected = false;
    bool cubePlaced = false;
    bool ososciloscopePlaced = false;
    bool turnedOn = false;

    void Init() override;
    void SkipPuzzle() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    // Opens the puzzle once all three parts are in; the second call and later ones do nothing.
    void TurnOn();
    // The camera's local x and y after a knob step: the step is a hundredth of the turn, held
    // inside the camera's range.
    static glm::vec2 StepCamera(glm::vec2 camera, float leftDelta, float rightDelta);
    // Whether the camera is strictly within `tolerance` of the target on both axes.
    static bool IsCentred(glm::vec2 camera, glm::vec2 target, float tolerance);

    static constexpr float MinY = -1.1f;
    static constexpr float MaxY = 1.1f;
    static constexpr float MinX = -1.0f;
    static constexpr float MaxX = 2.4f;

    // The screen keeps its last picture.
    void SwitchCameraOff();

private:
    void CheckSolved();
    void CentreCamera();
    void Finish();
    void StopKnobs();
    bool finished = false;
};

}  // namespace game
