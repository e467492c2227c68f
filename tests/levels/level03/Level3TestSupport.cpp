/*
 * Puts a test into the running level 3, turns a spot's short name into the path that EnterView
 * takes, and excuses problem lines that name the next level's scene.
 */
#include "tests/levels/level03/Level3TestSupport.h"

#include "framework/Level.h"
#include "levels/level03/Level3.h"

namespace level3test {

void Level3Test::PlayLevel3() {
    LevelTest::PlayLevel(3);
    // The uncovering of the room and the fly-in.
    Wait(2.5f);
}

game::Level3* Level3Test::level() const { return dynamic_cast<game::Level3*>(currentLevel()); }

void Level3Test::EnterSpot(const std::string& spotName) { EnterView(path::Spot(spotName)); }

bool Level3Test::IgnoredProblem(const std::string& line) const {
    return line.find("scenes/Level2.json") != std::string::npos;
}

}  // namespace level3test
