/*
 * Moves a level's camera rig through its views and tests whether the corners of each part project
 * onto the main camera's screen. Walk gathers the parts of a view, flies the rig to each wanted
 * pose and sorts what falls outside into misses or, where an exception matches, excused ones.
 * ExpectNoMisses then turns that result into test failures. Walk only compares against the shape's
 * size and does not set it, so the screen must already have that size.
 */
#include "tests/harness/FramingCheck.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/BaseComponent.h"
#include "framework/GameCamera.h"
#include "framework/Level.h"
#include "framework/Puzzle.h"
#include "framework/View.h"

namespace harness {

namespace {

// Anything but an empty pattern must equal the whole value, so an exception for an object needs
// its full path.
bool Matches(const std::string& pattern, const std::string& value) {
    return pattern.empty() || pattern == value;
}

// The first match wins. The pointer leads into `options.exceptions` and is good only while that
// vector stands unchanged.
const FramingCheck::Exception* ExceptionFor(const FramingCheck::Options& options, const ScreenShape& shape,
                                            const FramingCheck::Miss& miss) {
    for (const FramingCheck::Exception& e : options.exceptions)
        if (Matches(e.shape, shape.name) && Matches(e.view, miss.view) && Matches(e.object, miss.object))
            return &e;
    return nullptr;
}

// The first corner of the object off the screen, or an empty text.
std::string FirstCornerOff(const engine::GameObject& object, glm::ivec2 screen) {
    for (const glm::vec3& corner : FramingCheck::TapArea(object))
        if (std::string where = FramingCheck::OffScreen(corner, screen); !where.empty()) return where;
    return "";
}

}  // namespace

std::vector<ScreenShape> FramingCheck::Shapes() {
    return {{"9:16", {1080, 1920}}, {"9:19.5", {1125, 2436}}, {"3:4", {1536, 2048}}};
}

std::string FramingCheck::ShapeName(const ::testing::TestParamInfo<ScreenShape>& info) {
    const std::string n = info.param.name;
    // Test names cannot hold a colon or a dot, hence the words. Any shape not listed here becomes
    // TallPhone, so a new shape needs its own name to keep test names unique.
    return n == "9:16" ? "Phone" : n == "3:4" ? "Tablet" : "TallPhone";
}

std::vector<glm::vec3> FramingCheck::TapArea(const engine::GameObject& object) {
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    if (!collider) return {object.transform().position()};
    const engine::ColliderShape shape = collider->Shape();
    if (shape.kind != engine::ColliderShape::Kind::Box)
        return {object.transform().TransformPoint(shape.center)};
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of `i` pick the side on each axis: i = 5 gives (0.5, -0.5, 0.5),
        // which for a box of size (2, 4, 6) is an offset of (1, -2, 3). Transforming each corner
        // keeps the object's rotation and scale.
        const glm::vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corners.push_back(object.transform().TransformPoint(shape.center + sign * shape.size));
    }
    return corners;
}

glm::vec3 FramingCheck::Middle(const engine::GameObject& object) {
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    return object.transform().TransformPoint(collider ? collider->center : glm::vec3(0.0f));
}

std::string FramingCheck::OffScreen(const glm::vec3& world, glm::ivec2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return "(no camera)";
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    const glm::vec2 size(screen);
    // The depth test matters because a point behind the camera can still project to x and y within
    // the screen. The edges count as on it, so x = 1080 passes on a 1080 pixel wide screen.
    if (p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= size.x && p.y <= size.y) return "";
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", depth " + std::to_string(p.z) + ")";
}

FramingCheck::Result FramingCheck::Walk(game::Level& level, const ScreenShape& shape,
                                        const std::function<void()>& waitForCamera, const Options& options) {
    Result result;
    game::GameCamera* rig = level.gameCamera.Get();
    if (!rig) {
        // Recorded straight as a miss, past the exceptions, so that a level without a rig fails
        // instead of passing with nothing checked.
        result.misses.push_back({"", 0, "", "(the level has no camera rig)"});
        return result;
    }
    for (const auto& entry : level.views) {
        game::View* view = entry.Get();
        if (!view || view->isCutScene) continue;
        if (options.skipSwitchedOff && !view->isEnabled) continue;
        if (options.skipEmptyViews && view->components.empty()) continue;
        std::vector<const engine::GameObject*> parts;
        for (const auto& component : view->components) {
            const game::BaseComponent* tappable = component.Get();
            if (!tappable) continue;
            if (options.skipSwitchedOff &&
                (!tappable->isEnabled || !tappable->gameObject().activeInHierarchy()))
                continue;
            parts.push_back(&tappable->gameObject());
        }
        // These colliders are added whatever `skipSwitchedOff` says. One that sits on an object
        // already in `parts` is checked and counted again.
        if (options.puzzleObjects)
            if (const auto* puzzle = dynamic_cast<const game::Puzzle*>(view))
                for (const auto& collider : puzzle->objects)
                    if (const engine::Collider* c = collider.Get()) parts.push_back(&c->gameObject());
        const std::string viewName = view->gameObject().name();
        const int poses = options.everyPose ? static_cast<int>(view->cameras.size()) : 1;
        // Both vectors run parallel to `parts`; they carry the verdict from pose to pose when one
        // good pose is enough.
        std::vector<Miss> lastMiss(parts.size());
        std::vector<bool> shown(parts.size(), false);
        auto report = [&](const Miss& miss) {
            if (ExceptionFor(options, shape, miss))
                result.excused.push_back(miss);
            else
                result.misses.push_back(miss);
        };
        for (int pose = 0; pose < poses; ++pose) {
            // The pose has to be chosen before CameraPose() is read, and the camera has to be at
            // rest before anything is projected, or corners would be judged in mid-flight.
            if (options.everyPose) view->SetCamera(pose);
            rig->GoToView(view->CameraPose(), -1);
            waitForCamera();
            for (size_t i = 0; i < parts.size(); ++i) {
                const std::string where = FirstCornerOff(*parts[i], shape.size);
                const Miss miss{viewName, pose, parts[i]->Path(), where};
                // The verdict waits until all poses are seen. A part whole only from the second of
                // three poses is one check and no miss here; judged pose by pose it would be three
                // checks and two misses.
                if (options.everyPose && options.shownFromAnyPose) {
                    if (where.empty())
                        shown[i] = true;
                    else
                        lastMiss[i] = miss;
                    continue;
                }
                if (!where.empty()) report(miss);
                ++result.checked;
            }
        }
        if (options.everyPose) view->SetCamera(0);
        if (options.everyPose && options.shownFromAnyPose)
            for (size_t i = 0; i < parts.size(); ++i) {
                // What is reported is the last pose tried, with the corner that was off there.
                if (!shown[i]) report(lastMiss[i]);
                ++result.checked;
            }
    }
    return result;
}

void FramingCheck::ExpectNoMisses(const Result& result, const ScreenShape& shape, const Options& options) {
    for (const Miss& miss : result.misses) {
        std::string pose;
        // The pose number is left out when a part was judged over all poses together.
        if (options.everyPose && !options.shownFromAnyPose)
            pose = " (pose " + std::to_string(miss.pose) + ")";
        ADD_FAILURE() << shape.name << ": in the view " << miss.view << pose << ", " << miss.object
                      << " reaches off the screen at " << miss.where;
    }
    // An exception that no longer excuses anything at its shape is to be struck off.
    for (const Exception& e : options.exceptions) {
        if (!Matches(e.shape, shape.name)) continue;
        bool used = false;
        // Each exception is matched against all excused misses, not only those it was the first to
        // excuse, so two overlapping exceptions both count as used.
        for (const Miss& miss : result.excused)
            used = used || (Matches(e.view, miss.view) && Matches(e.object, miss.object));
        if (!used)
            ADD_FAILURE() << shape.name << ": " << e.object << " in the view " << e.view
                          << " is named as reaching off the screen (" << e.why << ") but is whole on it";
    }
}

}  // namespace harness
