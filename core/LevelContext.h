#pragma once
// What the core services need to know of the loaded level, without depending on the level
// framework: its level id and the camera of its open view. The level script implements this,
// registers itself with SetCurrent while it lives, and is the payload of the LevelInited
// system event. The current level is held weakly, so a level that is gone reads as none.
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"

namespace game {

class LevelContext {
public:
    virtual ~LevelContext() = default;

    // The level id (1 to 18, or 20 for the empty level).
    virtual int LevelId() const = 0;
    // The pose camera of the view that is open now; null when no view is open.
    virtual engine::Camera* OpenViewCamera() const = 0;

    // The loaded level, or null. Levels that are scene objects are forgotten once destroyed.
    static LevelContext* Current();
    // The level registers itself (when its scene starts) and clears itself with null.
    static void SetCurrent(LevelContext* level);

private:
    static inline LevelContext* current = nullptr;
    static inline engine::Ref<engine::Object> currentLife;
    static inline bool currentIsObject = false;
};

}  // namespace game
