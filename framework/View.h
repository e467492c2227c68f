#pragma once
// One close-up of a level: a spot in the room with one or more camera poses, the interaction
// components that work there, and the room tap target that opens it. The level opens and
// closes views; a view switches its components on and off, selects the pose the camera rig
// flies to, hears its components' events and reports its progress as view events: Action
// when a step of its own is done (Complete comes from a solved puzzle).
#include <vector>

#include "core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/IComponentEventReceiver.h"

namespace engine {
class Camera;
}

namespace game {

class BaseComponent;
class Interactable;
struct CameraViewPose;
class Level;

class View : public engine::Component, public IComponentEventReceiver {
public:
    // Scene data.
    int id = 0;                                          // its index in the level's views
    std::vector<engine::Ref<BaseComponent>> components;  // may hold empty entries
    engine::Ref<Interactable> interactable;              // the room target that opens it, or none
    engine::Ref<View> parent;                            // where GoBack returns, or none (the room)
    engine::Ref<View> targetView;                        // a cut-scene's successor; content may change it
    bool isEnabled = true;                               // a disabled view cannot be opened
    bool hintEnabled = true;
    bool disableBlockerOnOpen = false;
    bool disableInteractables = true;  // opening deactivates every room target, else only its own
    bool isCutScene = false;
    float duration = 0.0f;          // a cut-scene's length, seconds
    float arriveSensitivty = 1.0f;  // multiplies the rig's zoom time into this view
    float cameraAdjust = 1.0f;      // multiplies the rig's back-off distance from the pose

    // Run-time state.
    std::vector<engine::Ref<engine::Camera>> cameras;  // the poses, collected by InitCameras
    engine::Ref<engine::Camera> camera;                // the selected pose the rig flies to
    bool arMode = false;
    bool isOpened = false;     // open now: set by Open, cleared by Close
    bool wasOpened = false;    // opened since the hint code last cleared it
    engine::Ref<Level> level;  // the live level, taken at Init
    // What the camera rig flies to when this view opens: the selected pose camera's world pose,
    // this view's position as the point looked at, and the view's two factors. Without a pose
    // the eye sits on the view itself (the rig reports such a pose as unusable).
    CameraViewPose CameraPose() const;

    // Virtual slots, in the order content overrides them.
    // Initialises every listed component, then closes the view.
    virtual void Init();
    // Collects the pose cameras (the view object and its active descendants, in hierarchy
    // order), switches their objects off and selects pose 0.
    virtual void InitCameras();
    virtual void ActivateARMode();
    virtual void Open();
    virtual void OpenComplete();
    virtual void Close();
    virtual void ActivateComponents(bool flag);
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    // isEnabled = flag; in AR mode the components follow. The second argument is unused.
    virtual void Enable(bool flag, bool shouldDisableInteractable = true);
    // Reports a finished step: the view event Action with this view and the data.
    virtual void OnAction(const Payload& data = {});

    // Selects pose n; false (with an error line, pose unchanged) when there is no such pose.
    bool SetCamera(int n);
    // Only `component` answers taps; with null every component does.
    void FocusOn(BaseComponent* component);

private:
    bool posesCollected = false;
};

}  // namespace game
