#pragma once
// How a level is placed on a floor in AR mode: it sets up the stand and the session, looks for
// the floor in the session's frames, stands the room on it, raises it out of the ground and
// keeps the stand under it as its height changes. The level owns one and forwards its placement
// operations to it; the placement state itself stays on the level, where content reads it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
struct ArFrame;
}  // namespace engine

namespace game {

class Level;

class LevelARPlacement {
public:
    explicit LevelARPlacement(Level& level) : level(level) {}

    void InitAR();
    // One frame of the AR session: the AR camera follows the device, and while the floor is
    // looked for the middle of the view is hit-tested.
    void OnARFrame(const engine::ArFrame& frame);
    void StartPlacement();
    void PlaceContent(const glm::vec3& position, const glm::quat& rotation);
    void Appear();
    void SetStandHeight(float position, bool instant);

private:
    Level& level;
};

}  // namespace game
