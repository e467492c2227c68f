#include "core/TouchControls.h"

#include <algorithm>

#include "core/CoreRegistrations.h"
#include "core/EventManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasRaycaster.h"

namespace game {

void TouchControls::Init() {
    // An authored collider wins; otherwise the one on this object is taken. With neither,
    // FilterSelectable accepts every finger.
    if (!RequiredSelectable)
        RequiredSelectable = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
    isEnabled = true;
}

bool TouchControls::FilterSelectable(const engine::Finger& finger) {
    engine::Collider* selectable = RequiredSelectable.Get();
    if (!selectable) return true;
    // A finger selects what it went down on; decided once, in the frame it appears.
    if (finger.age == 0.0f) {
        // Ids come back, as the mouse's does with each press, so the old answer goes first.
        // Otherwise a press that misses the collider would inherit an earlier hit.
        selectingFingers.erase(finger.id);
        engine::Camera* camera = engine::Camera::main();
        engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
        if (camera && physics) {
            const engine::Ray ray = camera->ScreenPointToRay(finger.startScreenPosition);
            const auto hit = physics->Raycast(ray.origin, ray.direction, camera->farClipPlane);
            if (hit && hit->collider == selectable) selectingFingers.insert(finger.id);
        }
    }
    // A finger whose first frame had no camera or physics world is not in the set and stays
    // refused until it goes down again.
    return selectingFingers.count(finger.id) != 0;
}

std::vector<const engine::Finger*> TouchControls::GetFingers(const engine::Input& input) {
    std::vector<const engine::Finger*> fingers =
        input.GetFingers(IgnoreStartedOverGui, IgnoreIsOverGui, RequiredFingerCount);
    if (RequiredSelectable) {
        std::erase_if(fingers, [this](const engine::Finger* f) { return !FilterSelectable(*f); });
        // Forget fingers that have lifted.
        std::erase_if(selectingFingers, [&input](int id) {
            return std::none_of(input.fingers().begin(), input.fingers().end(),
                                [id](const engine::Finger& f) { return f.id == id; });
        });
    }
    // A turn of the mouse wheel with no button held pinches as if the mouse were a finger that
    // is not moving; the filters treat it like any other finger that went down just now.
    if (fingers.empty() && input.fingers().empty() && input.wheelDelta() != 0.0f) {
        // A member rather than a local, because the returned list holds its address after this
        // function ends.
        wheelFinger = engine::Finger{};
        wheelFinger.id = engine::Input::kMouseFinger;
        wheelFinger.isMouse = true;
        wheelFinger.screenPosition = wheelFinger.lastScreenPosition = wheelFinger.startScreenPosition =
            input.pointerPosition();
        wheelFinger.isOverGui = wheelFinger.startedOverGui =
            engine::IsPointerOverCanvas(input.pointerPosition());
        // This finger did not come from the input's own filtering, so the same conditions are
        // tested here. It counts as one finger: a RequiredFingerCount of 0 or 1 admits it, 2
        // refuses it.
        const bool filtered = (IgnoreStartedOverGui && wheelFinger.startedOverGui) ||
                              (IgnoreIsOverGui && wheelFinger.isOverGui) ||
                              (RequiredFingerCount > 0 && RequiredFingerCount != 1) ||
                              (RequiredSelectable && !FilterSelectable(wheelFinger));
        if (!filtered) fingers.push_back(&wheelFinger);
    }
    return fingers;
}

void TouchControls::Update() {
    if (!isEnabled) return;
    engine::World* world = engine::World::Current();
    engine::Input* input = world ? world->GetService<engine::Input>() : nullptr;
    if (!input) return;

    const std::vector<const engine::Finger*> fingers = GetFingers(*input);
    if (fingers.empty()) return;

    glm::vec2 delta = engine::Input::ScreenDelta(fingers);
    if (delta != glm::vec2(0.0f)) {
        // Scaling comes before the threshold test, so in Scaled mode swipeThreshold is measured in
        // scaled units.
        if (DeltaCoordinates == DeltaCoordinatesType::Scaled) delta *= input->ScalingFactor();
        // With the default threshold of 4, a delta of (2, 0) gives 4 and is not published, while
        // (2, 1) gives 5 and is.
        const float squared = delta.x * delta.x + delta.y * delta.y;
        if (squared > swipeThreshold)
            EventManager::FireTouchEvent(EventManager::TouchEventType::Swipe, delta);
    }

    // PinchShift is measured as a PinchScale and converted below. A result of exactly 1 means the
    // spread did not change.
    const float pinch = Scale == ScaleType::PinchRatio ? input->PinchRatio(fingers, WheelSensitivity)
                                                       : input->PinchScale(fingers, WheelSensitivity);
    if (pinch != 1.0f) {
        // A shift is published relative to 0 instead of 1: a scale of 1.25 goes out as 0.25.
        const float value = Scale == ScaleType::PinchShift ? pinch - 1.0f : pinch;
        EventManager::FireTouchEvent(EventManager::TouchEventType::Pinch, value);
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterTouchControls() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    using engine::RegisterEnum;
    RegisterEnum<TouchControls::DeltaCoordinatesType>(
        {{"Screen", TouchControls::DeltaCoordinatesType::Screen},
         {"Scaled", TouchControls::DeltaCoordinatesType::Scaled}});
    RegisterEnum<TouchControls::ScaleType>({{"PinchScale", TouchControls::ScaleType::PinchScale},
                                            {"PinchRatio", TouchControls::ScaleType::PinchRatio},
                                            {"PinchShift", TouchControls::ScaleType::PinchShift}});

    registry.Register<TouchControls>("TouchControls")
        .Field("IgnoreStartedOverGui", &TouchControls::IgnoreStartedOverGui)
        .Field("IgnoreIsOverGui", &TouchControls::IgnoreIsOverGui)
        .Field("RequiredFingerCount", &TouchControls::RequiredFingerCount)
        .Field("RequiredSelectable", &TouchControls::RequiredSelectable)
        .Field("DeltaCoordinates", &TouchControls::DeltaCoordinates)
        .Field("Scale", &TouchControls::Scale)
        .Field("WheelSensitivity", &TouchControls::WheelSensitivity)
        .Field("swipeThreshold", &TouchControls::swipeThreshold);
}

}  // namespace game
