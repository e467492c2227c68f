// Every close-up of the clock tower shows what can be tapped in it, and the room's spots stay on
// the screen when the player comes back from a view, at the three screen shapes the game is
// played at: a 9:16 phone, the tall 9:19.5 phone and a 3:4 tablet. The views the room opens
// later in play are checked where the walkthroughs reach them.
#include <array>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/BaseComponent.h"
#include "framework/GameCamera.h"
#include "framework/Interactable.h"
#include "framework/Level.h"
#include "framework/View.h"
#include "tests/levels/level15/Level15TestSupport.h"

namespace level15test {
namespace {

struct Shape {
    const char* name;
    glm::ivec2 size;
};

// The corners of an object's collider box in the world (its collider's centre for other shapes).
std::vector<glm::vec3> TapArea(const engine::GameObject& object) {
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    if (!collider) return {object.transform().position()};
    const engine::ColliderShape shape = collider->Shape();
    if (shape.kind != engine::ColliderShape::Kind::Box)
        return {object.transform().TransformPoint(shape.center)};
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corners.push_back(object.transform().TransformPoint(shape.center + sign * shape.size));
    }
    return corners;
}

class Level15Framing : public Level15Test, public ::testing::WithParamInterface<Shape> {
protected:
    // Where a world point falls outside the screen, or an empty text when it is on it.
    std::string OffScreen(const glm::vec3& world) const {
        const engine::Camera* camera = engine::Camera::main();
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        const glm::vec2 size(screenSize);
        if (p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= size.x && p.y <= size.y) return "";
        return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", depth " + std::to_string(p.z) +
               ")";
    }
};

TEST_P(Level15Framing, EveryViewShowsEachOfItsTappableObjectsWhole) {
    screenSize = GetParam().size;
    PlayLevel(15);
    if (HasFatalFailure()) return;
    int checked = 0;
    for (const auto& entry : currentLevel()->views) {
        game::View* view = entry.Get();
        if (!view || view->isCutScene || !view->isEnabled) continue;
        currentLevel()->gameCamera.Get()->GoToView(view->CameraPose(), -1);
        WaitForCamera();
        for (const auto& component : view->components) {
            const game::BaseComponent* tappable = component.Get();
            // Parts still parked out of sight (the crank, the clock lever) come into view later.
            if (!tappable || !tappable->isEnabled || !tappable->gameObject().activeInHierarchy()) continue;
            for (const glm::vec3& corner : TapArea(tappable->gameObject())) {
                const std::string where = OffScreen(corner);
                EXPECT_EQ(where, "") << GetParam().name << ": in the view " << view->gameObject().name()
                                     << ", " << tappable->gameObject().Path() << " reaches off the screen at "
                                     << where;
                if (!where.empty()) break;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 5);
}

TEST_P(Level15Framing, ARoomSpotIsOnTheScreenWhenThePlayerComesBackFromItsView) {
    screenSize = GetParam().size;
    PlayLevel(15);
    if (HasFatalFailure()) return;
    for (const char* spot : {"TrapDoorsSpot", "GearBoxSpot", "BoltBoxSpot", "PendulumSpot", "TopRotorSpot",
                             "ClockFaceSpot", "SymbolsLockSpot"}) {
        // The spots that come on later in play are left out.
        if (const auto* target = Get<game::Interactable>(path::Spot(spot)); !target || !target->isEnabled)
            continue;
        EnterView(path::Spot(spot));
        if (HasFailure()) return;
        Back();
        const engine::GameObject* object = Find(path::Spot(spot));
        ASSERT_TRUE(object);
        const engine::Collider* collider = object->GetComponent<engine::Collider>();
        const glm::vec3 centre =
            object->transform().TransformPoint(collider ? collider->center : glm::vec3(0.0f));
        const std::string where = OffScreen(centre);
        EXPECT_EQ(where, "") << GetParam().name << ": back from " << spot << ", its middle is at " << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Level15Framing,
                         ::testing::Values(Shape{"9:16", {1080, 1920}}, Shape{"9:19.5", {1125, 2436}},
                                           Shape{"3:4", {1536, 2048}}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             const std::string n = info.param.name;
                             return n == "9:16"  ? std::string("Phone")
                                    : n == "3:4" ? std::string("Tablet")
                                                 : std::string("TallPhone");
                         });

}  // namespace
}  // namespace level15test
