#include "levels/level13/DoorLockView13.h"

#include <string>

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Rotator.h"
#include "framework/Touchable.h"
#include "levels/level13/Level13Registrations.h"

namespace game {

void DoorLockView13::Init() {
    View::Init();
    if (lowerHooks.size() != upperHooks.size())
        engine::Log::Error(content::Where(*this, "lowerHooks") + " has " + std::to_string(lowerHooks.size()) +
                           " entries but upperHooks has " + std::to_string(upperHooks.size()) +
                           "; each upper hook follows the lower hook at its place");
}

void DoorLockView13::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (component && component == shellTarget.Get()) InsertShell();
}

void DoorLockView13::InsertShell() {
    if (engine::GameObject* placed = shell.Get()) {
        engine::Tween::MoveLocalX(placed, ShellInX, 0.8f).SetDelay(0.15f).SetEase(engine::Ease::OutCubic);
        engine::Tween::MoveLocalX(placed, ShellRestX, 0.25f)
            .SetDelay(0.95f)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([this] { PopLocks(); });
    } else {
        content::InvokeNamed(*this, "PopLocks", 1.2f, &DoorLockView13::PopLocks);
    }
    SoundEngine::PlaySound("LVL13_insertshell");
}

void DoorLockView13::PopLocks() {
    if (engine::GameObject* bar = hooksLock.Get())
        engine::Tween::MoveLocalZ(bar, LockBarZ, 0.55f).SetEase(engine::Ease::OutCubic);
    content::InvokeNamed(*this, "EnableLowerHooks", 0.85f, &DoorLockView13::EnableLowerHooks);
}

void DoorLockView13::EnableLowerHooks() {
    for (const auto& entry : lowerHooks)
        if (Rotator* hook = entry.Get()) {
            engine::Tween::Cancel(hook->gameObject());
            hook->doUpdate = true;
            hook->targetAngle = hook->minAngle;
        }
    SoundEngine::PlaySound("LVL13_movehooks");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::HOOK1_RELEASED);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::HOOK2_RELEASED);
    OnAction();
}

void DoorLockView13::Update() {
    const size_t n = std::min(lowerHooks.size(), upperHooks.size());
    for (size_t i = 0; i < n; ++i) {
        const Rotator* lower = lowerHooks[i].Get();
        engine::GameObject* upper = upperHooks[i].Get();
        if (!lower || !upper) continue;
        const float s = i == 0 ? -1.0f : 1.0f;
        upper->transform().SetLocalRotation(engine::EulerToQuat(
            s * engine::Lerp(minUpperRotation, maxUpperRotation, lower->currentProgress), 0.0f, 0.0f));
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterDoorLockView13() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<DoorLockView13>("DoorLockView13")
        .Inherit("View")
        .Field("shellTarget", &DoorLockView13::shellTarget)
        .Field("shell", &DoorLockView13::shell)
        .Field("lowerHooks", &DoorLockView13::lowerHooks)
        .Field("upperHooks", &DoorLockView13::upperHooks)
        .Field("hooksLock", &DoorLockView13::hooksLock)
        .Field("minUpperRotation", &DoorLockView13::minUpperRotation)
        .Field("maxUpperRotation", &DoorLockView13::maxUpperRotation)
        .Operation("PopLocks", &DoorLockView13::PopLocks)
        .Operation("EnableLowerHooks", &DoorLockView13::EnableLowerHooks);
}

}  // namespace game
