#pragma once
// Whether each tappable part of a room is on the screen once the camera has come to rest in its
// view, at the screen shapes the game is played at. Each room's framing test walks its views
// with FramingCheck::Walk, choosing what a room needs (every pose or the view's own, parts that
// are still parked out of sight left out, parts known to reach off the screen named as
// exceptions); FramingTest gives a room's fixture the screen shapes as its parameter.
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class Level;
}  // namespace game

namespace harness {

// A screen the game is played at, in pixels.
struct ScreenShape {
    const char* name;
    glm::ivec2 size;
};

// A failing test names its shape ("9:16") rather than its bytes.
inline void PrintTo(const ScreenShape& shape, std::ostream* os) { *os << shape.name; }

class FramingCheck {
public:
    // A part known to reach off the screen: `shape`, `view` and `object` (the object's path)
    // each match any when empty; `why` says what is off and where.
    struct Exception {
        std::string shape;
        std::string view;
        std::string object;
        std::string why;
    };

    struct Options {
        // Walk each of a view's camera poses (else the pose it opens at).
        bool everyPose = false;
        // With everyPose: a part counts as shown when it is whole from one of the poses and is
        // counted once a view (else it is checked and counted at each pose).
        bool shownFromAnyPose = false;
        // Leave out the views with no components.
        bool skipEmptyViews = false;
        // Leave out the views and components switched off and the parts inactive in the scene
        // (still parked out of sight).
        bool skipSwitchedOff = false;
        // Also check a puzzle's own parts (its `objects` colliders).
        bool puzzleObjects = false;
        std::vector<Exception> exceptions;
    };

    // A part of a view reaching off the screen.
    struct Miss {
        std::string view;
        int pose = 0;
        std::string object;
        std::string where;  // the first corner off the screen
    };

    struct Result {
        int checked = 0;            // parts checked (see Options::shownFromAnyPose)
        std::vector<Miss> misses;   // off the screen and not excused
        std::vector<Miss> excused;  // off the screen, matched by an exception
    };

    // The 9:16 phone, the tall 9:19.5 phone and the 3:4 tablet.
    static std::vector<ScreenShape> Shapes();
    // A test name for a shape: Phone, TallPhone, Tablet.
    static std::string ShapeName(const ::testing::TestParamInfo<ScreenShape>& info);

    // The corners of an object's collider box in the world (its collider's centre for other
    // shapes, its position when it has none).
    static std::vector<glm::vec3> TapArea(const engine::GameObject& object);
    // An object's middle in the world: its collider's centre, else its position.
    static glm::vec3 Middle(const engine::GameObject& object);
    // Where a world point falls outside the main camera's screen of `screen` pixels, or an
    // empty text when it is on it.
    static std::string OffScreen(const glm::vec3& world, glm::ivec2 screen);

    // Flies the level's camera rig to each view (each pose with everyPose), waits with
    // `waitForCamera` and checks each part's corners; views are left at their first pose.
    static Result Walk(game::Level& level, const ScreenShape& shape,
                       const std::function<void()>& waitForCamera, const Options& options);
    // One failure for each miss, naming the shape, the view (and pose) and the part, and one for
    // each exception at this shape that excused nothing.
    static void ExpectNoMisses(const Result& result, const ScreenShape& shape, const Options& options);
};

// A room's framing fixture: its own level fixture with the screen shape as the parameter.
template <class Fixture>
class FramingTest : public Fixture, public ::testing::WithParamInterface<ScreenShape> {
protected:
    // Walks the current level's views at the shape's screen and fails for each miss; returns
    // what was checked.
    FramingCheck::Result CheckEveryView(const FramingCheck::Options& options) {
        game::Level* level = this->currentLevel();
        EXPECT_NE(level, nullptr);
        if (!level) return {};
        FramingCheck::Result result = FramingCheck::Walk(
            *level, GetParam(), [this] { this->WaitForCamera(); }, options);
        FramingCheck::ExpectNoMisses(result, GetParam(), options);
        return result;
    }
    std::string OffScreen(const glm::vec3& world) const {
        return FramingCheck::OffScreen(world, this->screenSize);
    }
};

}  // namespace harness
