// Every close-up of the music-box room shows what can be tapped or pressed in it, at the three
// screen shapes the game is played at: a 9:16 phone, the tall 9:19.5 phone and a 3:4 tablet.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/BaseComponent.h"
#include "framework/GameCamera.h"
#include "framework/Level.h"
#include "framework/Puzzle.h"
#include "framework/View.h"
#include "tests/harness/LevelTest.h"

namespace level14test {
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

class Level14Framing : public harness::LevelTest, public ::testing::WithParamInterface<Shape> {
protected:
    std::string OffScreen(const glm::vec3& world) const {
        const engine::Camera* camera = engine::Camera::main();
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        const glm::vec2 size(screenSize);
        if (p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= size.x && p.y <= size.y) return "";
        return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", depth " + std::to_string(p.z) +
               ")";
    }
};

TEST_P(Level14Framing, EveryViewShowsEachOfItsTappableObjectsWhole) {
    screenSize = GetParam().size;
    PlayLevel(14);
    if (HasFatalFailure()) return;
    game::Level* level = currentLevel();
    ASSERT_TRUE(level);
    game::GameCamera* rig = level->gameCamera.Get();
    ASSERT_TRUE(rig);
    int checked = 0;
    for (const auto& entry : level->views) {
        game::View* view = entry.Get();
        if (!view || view->isCutScene) continue;
        std::vector<const engine::GameObject*> parts;
        for (const auto& component : view->components)
            if (const game::BaseComponent* c = component.Get()) parts.push_back(&c->gameObject());
        if (const auto* puzzle = dynamic_cast<const game::Puzzle*>(view))
            for (const auto& collider : puzzle->objects)
                if (const engine::Collider* c = collider.Get()) parts.push_back(&c->gameObject());
        // A part counts as shown when it is whole on the screen from one of the view's poses: the
        // drawer is pulled from the first, its stage is played from the second, as is the crank.
        std::vector<std::string> misses(parts.size());
        std::vector<bool> shown(parts.size(), false);
        for (size_t pose = 0; pose < view->cameras.size(); ++pose) {
            view->SetCamera(static_cast<int>(pose));
            rig->GoToView(view->CameraPose(), -1);
            WaitForCamera();
            for (size_t i = 0; i < parts.size(); ++i) {
                std::string where;
                for (const glm::vec3& corner : TapArea(*parts[i]))
                    if (where = OffScreen(corner); !where.empty()) break;
                if (where.empty())
                    shown[i] = true;
                else
                    misses[i] = where;
            }
        }
        view->SetCamera(0);
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(shown[i]) << GetParam().name << ": in the view " << view->gameObject().name() << ", "
                                  << parts[i]->Path() << " reaches off the screen at " << misses[i];
            ++checked;
        }
    }
    EXPECT_GT(checked, 40);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Level14Framing,
                         ::testing::Values(Shape{"9:16", {1080, 1920}}, Shape{"9:19.5", {1125, 2436}},
                                           Shape{"3:4", {1536, 2048}}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             const std::string n = info.param.name;
                             return n == "9:16"  ? std::string("Phone")
                                    : n == "3:4" ? std::string("Tablet")
                                                 : std::string("TallPhone");
                         });

}  // namespace
}  // namespace level14test
