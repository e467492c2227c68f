#pragma once
// The pipe lock's cast socket: a cast dropped in either seats (the right shape) or sits short and
// falls out with the socket, which then comes back empty.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class LockPuzzleView;

class CastPartUsed : public engine::Component {
public:
    // Scene data.
    engine::Ref<LockPuzzleView> lockPuzzle;
    std::string correctPart = "11";
    engine::Ref<engine::GameObject> fallPos;  // where a rejected cast drops the socket

    // Run-time state.
    std::string usedPart;
    bool partIsCorrect = false;
    glm::vec3 posCache{0.0f};
    glm::quat rotCache{1.0f, 0.0f, 0.0f, 0.0f};
    bool posesKnown = false;

    // With the full item type, "shape11" say. A type too short to name a shape does nothing; a
    // shape the socket has no cast for is a wrong cast.
    void UseCastPart(const std::string& part);
    void Start() override;

    // Length of a shape index, the tail of a cast's item type.
    static constexpr size_t ShapeLength = 2;

private:
    void OnSlidIn(engine::GameObject* cast);
    void FallOut(engine::GameObject* cast);
    void TakePoses();
};

}  // namespace game
