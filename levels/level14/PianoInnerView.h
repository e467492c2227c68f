#pragma once
// The piano's inside. Two paper sheets lie over the melody's hint and fly off when dragged far
// enough; a small cover held by two screws is unscrewed with the screwdriver and falls away;
// behind it the music cylinder goes in. Inserting the cylinder is the view's one report to the
// level; on the way it tells the pedal puzzle what the player has seen and done.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class PianoMainView;
class Slider;
class Touchable;

class PianoInnerView : public View {
public:
    // Scene data.
    engine::Ref<PianoMainView> pianoPuzzle;
    engine::Ref<Slider> sheet1;  // each sheet carries a kinematic rigid body
    engine::Ref<Slider> sheet2;
    engine::Ref<Touchable> cyllinderTarget;
    engine::Ref<Touchable> screwDriverTarget1;
    engine::Ref<Touchable> screwDriverTarget2;
    engine::Ref<engine::GameObject> screwDriver;       // the animated screwdriver, hidden when idle
    engine::Ref<engine::GameObject> musicalCillinder;  // the cylinder as placed, hidden until then
    engine::Ref<engine::GameObject> cover;             // rigid body and capsule collider
    engine::Ref<engine::GameObject> coverContainer;    // where an unscrewed screw is put back
    std::vector<engine::Ref<engine::GameObject>> screws;
    std::vector<engine::Ref<engine::GameObject>> startPositions;  // per screw
    std::vector<engine::Ref<engine::GameObject>> endPositions;    // per screw
    std::vector<glm::vec3> throwDirections;                       // per screw
    std::vector<glm::vec3> rotDirections;                         // per screw
    glm::vec3 throwDirection1{0.0f};                              // a sheet pushed below 0.25
    glm::vec3 torqueDirection1{0.0f};
    glm::vec3 throwDirection2{0.0f};  // a sheet pushed above 0.75
    glm::vec3 torqueDirection2{0.0f};
    glm::vec3 coverThrowDirection{0.0f};
    glm::vec3 coverThrowTorque{0.0f};

    // Run-time state.
    engine::Ref<Slider> currentSheet;  // the sheet last pressed
    int currentScrew = 0;
    int screwsRemoved = 0;  // removals started
    int sheetsThrown = 0;
    bool sheetThrown = false;  // a throw is in progress
    bool cyllinderPlaced = false;
    bool coverDropped = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void OnSheetUpdate();
    void ThrowSheet(Slider* sheet);
    void PrepareNextThrow();
    // Starts unscrewing screw `index`; a screw already started is left alone.
    void RemoveScrew(int index);
    void EnableScrewTaps(bool enable);
    void UnscrewBolt();
    void OnUnscrewComplete();
    void ThrowBolt();
    void OnScrewDriverHidden();
    void DropCover();
    void PlaceCyllinder();
    void OnCyllinderPlaced();

    // Whether the removal of screw `index` has been started.
    bool ScrewStarted(int index) const;
    int ScrewCount() const { return static_cast<int>(screws.size()); }

    void OnLoaded() override;

    static constexpr float LowThrow = 0.25f;
    static constexpr float HighThrow = 0.75f;
    static constexpr float ScrewLock = 8.0f;

private:
    std::vector<bool> started;  // per screw
    bool unscrewEnded = false;  // the running removal's unscrewing motion has ended
};

}  // namespace game
