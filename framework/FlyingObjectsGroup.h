#pragma once
// A group of loose objects (books on a shelf, say) that one press knocks flying; they vanish
// a few seconds later and uncover a hidden pickup, which until then can be neither tapped nor
// hinted. The push of each object is `direction` times a factor drawn from the world's seeded
// random source, so a seeded run replays exactly.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Touchable;

class FlyingObjectsGroup : public engine::Component {
public:
    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> flyingObjects;  // each with a rigid body
    glm::vec3 direction{0.0f};
    engine::Ref<Touchable> hiddenPickupTap;  // may be none

    bool booksDown = false;

    void Start() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;

    static constexpr float minPush = 2.5f;
    static constexpr float maxPush = 5.0f;
    static constexpr float uncoverDelay = 0.5f;
    static constexpr float removeDelay = 3.0f;
    static constexpr const char* whooshSound = "AnimationWhoosh10";

private:
    void Uncover();
    void RemoveObjects();
};

}  // namespace game
