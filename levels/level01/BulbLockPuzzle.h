#pragma once
// A bulb of the pipe lock: it lights when exactly two of the pipe pieces lying in it are its own.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Halo;
class MeshRenderer;
}  // namespace engine

namespace game {

class PipeLockPuzzle;

class BulbLockPuzzle : public engine::Component {
public:
    // Scene data.
    int id = 0;
    engine::Ref<engine::GameObject> connector;  // snaps in when lit
    glm::vec4 activeColor{1.0f, 0.8f, 0.3f, 1.0f};
    glm::vec4 inactiveColor{0.2f, 0.2f, 0.2f, 1.0f};
    engine::Ref<engine::MeshRenderer> rend;

    // Run-time state.
    bool isConnected = false;
    std::vector<engine::Ref<PipeLockPuzzle>> pipes;  // the pieces inside its trigger
    engine::Ref<engine::Halo> halo;

    void Init();
    void UpdateConnection();
    void ConnectToPipe(bool connect);
    // The pieces of its own among those inside it.
    int OwnPieces() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static constexpr int PiecesToLight = 2;

private:
    void ShowColor();
    void SwitchGlow();
};

}  // namespace game
