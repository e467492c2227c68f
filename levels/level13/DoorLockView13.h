#pragma once
// The main door's lock: the shell goes into it, a lock bar slides, and the two pairs of hooks
// swing free, which unlocks the door. The upper hooks follow the lower ones, mirrored.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Rotator;
class Touchable;

class DoorLockView13 : public View {
public:
    // Scene data.
    engine::Ref<Touchable> shellTarget;
    engine::Ref<engine::GameObject> shell;  // the shell as inserted
    std::vector<engine::Ref<Rotator>> lowerHooks;
    std::vector<engine::Ref<engine::GameObject>> upperHooks;  // one per lower hook
    engine::Ref<engine::GameObject> hooksLock;                // the lock bar
    float minUpperRotation = 15.0f;
    float maxUpperRotation = 90.0f;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void PopLocks();
    void EnableLowerHooks();
    void Update() override;

    static constexpr float ShellInX = 0.333f;
    static constexpr float ShellRestX = 0.28f;
    static constexpr float LockBarZ = 0.313f;

private:
    void InsertShell();
};

}  // namespace game
