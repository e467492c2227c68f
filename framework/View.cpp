/*
 * Drives one view through its life: Init prepares the components and closes, InitCameras collects
 * the poses, and Open and Close switch the components on and off through ActivateComponents.
 * SetCamera picks the pose that CameraPose later hands out. arMode changes the rules: after
 * ActivateARMode, Close leaves the components active and Enable is what switches them.
 */
#include "framework/View.h"

#include <string>

#include "core/EventManager.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/BaseComponent.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/GameCamera.h"
#include "framework/Interactable.h"
#include "framework/Level.h"  // the type a view keeps its level as
#include "framework/LevelAccess.h"
#include "framework/Touchable.h"

namespace game {

CameraViewPose View::CameraPose() const {
    CameraViewPose pose;
    const engine::Transform& self = transform();
    pose.lookAt = self.position();
    pose.cameraPosition = self.position();
    pose.cameraForward = self.forward();
    // Only the eye, its direction and the field of view come from the pose; lookAt stays on the
    // view. Without a pose fieldOfView keeps the default of CameraViewPose.
    if (const engine::Camera* c = camera.Get()) {
        pose.cameraPosition = c->transform().position();
        pose.cameraForward = c->transform().forward();
        pose.fieldOfView = c->fieldOfView;
    }
    pose.cameraAdjust = cameraAdjust;
    pose.arriveSensitivty = arriveSensitivty;
    return pose;
}

void View::Init() {
    LevelAccess* live = LevelAccess::Current();
    level = engine::Ref<Level>(live ? live->LevelComponent() : nullptr);
    for (const auto& component : components)
        if (BaseComponent* c = component.Get()) c->Init();
    // Closing comes after the loop, so components are deactivated only once initialised.
    Close();
}

// Meant to run once: the search takes in active objects only, and the poses found are switched off
// here, so a repeat would not find them unless they are active again.
void View::InitCameras() {
    // Poses are only read by the rig; their objects are switched off so they never render.
    cameras.clear();
    for (engine::Camera* pose : gameObject().GetComponentsInChildren<engine::Camera>())
        cameras.emplace_back(pose);
    for (const auto& pose : cameras)
        if (engine::Camera* c = pose.Get()) c->gameObject().SetActive(false);
    // Has to precede SetCamera, which refuses to select anything until this is set.
    posesCollected = true;
    SetCamera(0);
}

void View::ActivateARMode() {
    arMode = true;
    // In AR every view is reached directly in the room, so the buttons between views go.
    for (const auto& component : components) {
        auto* touchable = dynamic_cast<Touchable*>(component.Get());
        // The cast gives null for an empty entry as well, so this one test covers both.
        if (!touchable || touchable->touchableType != Touchable::TouchableType::OpenView) continue;
        touchable->Enable(false, true);
        touchable->gameObject().SetActive(false);
    }
    SetCamera(0);
    ActivateComponents(true);
}

void View::Open() {
    ActivateComponents(true);
    isOpened = true;
    // Close leaves this one set, unlike isOpened.
    wasOpened = true;
}

// Activates every component again, so a FocusOn made between Open and this call is undone.
void View::OpenComplete() { ActivateComponents(true); }

void View::Close() {
    if (!arMode) ActivateComponents(false);
    isOpened = false;
}

void View::ActivateComponents(bool flag) {
    for (const auto& component : components)
        if (BaseComponent* c = component.Get()) c->Activate(flag);
}

void View::ReceiveComponentEvent(BaseComponent*, ComponentEventType, const Payload&) {}

void View::Enable(bool flag, bool) {
    isEnabled = flag;
    // Outside AR only the flag changes; components follow Open and Close.
    if (arMode) ActivateComponents(flag);
}

void View::OnAction(const Payload& data) {
    EventManager::FireViewEvent(EventManager::ViewEventType::Action, this, data);
}

bool View::SetCamera(int n) {
    // Before InitCameras this fails quietly, without the error line.
    if (!posesCollected) return false;
    // With two poses 0 and 1 pass; the last test catches a pose whose reference has become empty.
    if (n < 0 || n >= static_cast<int>(cameras.size()) || !cameras[static_cast<size_t>(n)]) {
        engine::Log::Error("Camera " + std::to_string(n) + " in view " + gameObject().name() +
                           " does not exist. Add camera or fix your gameplay code.");
        return false;
    }
    camera = cameras[static_cast<size_t>(n)];
    return true;
}

void View::FocusOn(BaseComponent* component) {
    if (!component) {
        ActivateComponents(true);
        return;
    }
    // A component that is not in the list leaves every listed one inactive.
    for (const auto& entry : components)
        if (BaseComponent* c = entry.Get()) c->Activate(c == component);
}

// ---- registration ------------------------------------------------------------------------

void RegisterView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // Pointers to virtual methods dispatch on the object, so an operation called by name runs a
    // derived view's override.
    registry.Register<View>("View")
        .Field("id", &View::id)
        .Field("components", &View::components)
        .Field("interactable", &View::interactable)
        .Field("parent", &View::parent)
        .Field("targetView", &View::targetView)
        .Field("isEnabled", &View::isEnabled)
        .Field("hintEnabled", &View::hintEnabled)
        .Field("disableBlockerOnOpen", &View::disableBlockerOnOpen)
        .Field("disableInteractables", &View::disableInteractables)
        .Field("isCutScene", &View::isCutScene)
        .Field("duration", &View::duration)
        .Field("arriveSensitivty", &View::arriveSensitivty)
        .Field("cameraAdjust", &View::cameraAdjust)
        .Operation("Init", &View::Init)
        .Operation("InitCameras", &View::InitCameras)
        .Operation("Open", &View::Open)
        .Operation("OpenComplete", &View::OpenComplete)
        .Operation("Close", &View::Close)
        .Operation("ActivateARMode", &View::ActivateARMode)
        .Operation("ActivateComponents", &View::ActivateComponents);
}

}  // namespace game
