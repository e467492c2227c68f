#pragma once
// The AR session wrapper on the start-up object: whether the platform offers AR at all, the
// session's start and stop around the AR mode, and the level being placed on a real surface.
// Where AR is not supported (the desktop) the session never starts and every level plays in
// normal mode.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class AR : public engine::Component {
public:
    static inline AR* instance = nullptr;
    // Whether the platform offers an AR session; set by Init.
    static inline bool isSupported = false;

    // The AR camera's object, shown while a level is placed and played in AR.
    engine::Ref<engine::GameObject> cameraObject;
    bool sessionStarted = false;
    // -1 while no level is placed; 0 and above while a level runs in AR.
    int state = -1;
    // The level being placed, while one is.
    engine::Ref<engine::Object> level;

    // Called once by the start-up object.
    void Init();
    // Once each way: a second start (or stop) in a row does nothing.
    void StartSession();
    void StopSession();
    void StartLevel(engine::Object* placedLevel);
    void StopLevel();

    ~AR() override;
    void OnDestroy() override;
};

}  // namespace game
