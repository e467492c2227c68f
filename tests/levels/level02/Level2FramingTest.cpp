// Every close-up of the generator room shows what can be tapped in it at the three screen
// shapes the game is played at: a 9:16 phone, the tall 9:19.5 phone and a 3:4 tablet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/BaseComponent.h"
#include "framework/GameCamera.h"
#include "framework/View.h"
#include "levels/level02/Level2.h"
#include "tests/harness/LevelTest.h"

namespace {

struct Shape {
    const char* name;
    glm::ivec2 size;
};

// The corners of an object's collider box in the world (its centre for other shapes).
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

class Level2Framing : public harness::LevelTest, public ::testing::WithParamInterface<Shape> {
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

TEST_P(Level2Framing, EveryViewShowsEachOfItsTappableObjectsWhole) {
    screenSize = GetParam().size;
    PlayLevel(2);
    if (HasFatalFailure()) return;
    game::Level* level = currentLevel();
    ASSERT_NE(level, nullptr);
    int checked = 0;
    for (const auto& entry : level->views) {
        game::View* view = entry.Get();
        // The shutter views are never opened: their controls belong to the main panel's.
        if (!view || view->isCutScene || view->components.empty()) continue;
        for (int pose = 0; pose < static_cast<int>(view->cameras.size()); ++pose) {
            view->SetCamera(pose);
            level->gameCamera->GoToView(view->CameraPose(), -1);
            WaitForCamera();
            for (const auto& component : view->components) {
                const game::BaseComponent* tappable = component.Get();
                if (!tappable) continue;
                for (const glm::vec3& corner : TapArea(tappable->gameObject())) {
                    const std::string where = OffScreen(corner);
                    EXPECT_EQ(where, "") << GetParam().name << ": in the view " << view->gameObject().name()
                                         << " (pose " << pose << "), " << tappable->gameObject().Path()
                                         << " reaches off the screen at " << where;
                    if (!where.empty()) break;
                }
                ++checked;
            }
        }
        view->SetCamera(0);
    }
    EXPECT_GT(checked, 25);
}

INSTANTIATE_TEST_SUITE_P(Screens, Level2Framing,
                         ::testing::Values(Shape{"9:16", {1080, 1920}}, Shape{"9:19.5", {1125, 2436}},
                                           Shape{"3:4", {1536, 2048}}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ':' || c == '.') c = '_';
                             return name;
                         });

}  // namespace
