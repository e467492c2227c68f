#pragma once
// The press head: two digit sliders choose the shape the press stamps, with pins and rings
// that follow them. The head is set to the shape that opens the pipe lock and locked the moment
// the level starts, so every stamped stone is the right cast.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace game {

class ConveyerLeverCoverView;
class ConveyorController;
class PressPin;
class Slider;

class PressHeadView : public Puzzle {
public:
    // Scene data.
    engine::Ref<ConveyorController> conveyorController;
    engine::Ref<ConveyerLeverCoverView> conveyerLeverView;
    engine::Ref<Slider> slider1;
    engine::Ref<Slider> slider2;
    std::vector<engine::Ref<PressPin>> pins1;
    std::vector<engine::Ref<engine::GameObject>> rotElements;
    std::vector<engine::Ref<engine::GameObject>> pressObjects;
    engine::Ref<engine::GameObject> entireMatrix;

    // Run-time state.
    std::vector<glm::vec3> rotElementsRotCache;
    std::string currentShapeIndex = "11";
    bool isShown = false;
    bool correctShapeRecorded = false;
    bool castPartPlaced = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void SkipPuzzle() override;
    void OnComplete(const Payload& data = {}) override;

    void UpdateShapeIndex();
    void ShowPuzzle(bool show);

    static constexpr const char* CorrectShape = "11";
};

}  // namespace game
