#pragma once
// Play scripts: the player's steps, one a line, run against a harness. The engine's steps
// are built in; the game adds its own (level, drop, button, hint, ...) with AddStep.
//
//   assets DIR                 the resource root, relative to the script
//   scene NAME                 load a scene now
//   wait SECONDS | frames N    let time pass
//   tap PATH | tap-at X,Y      press and release on an object (or a screen point); the object
//                              must be on the screen and the first thing under the point
//                              (canvas first, then the nearest collider), as for a player:
//                              its middle, else some other part of it that shows
//   press PATH | release       the two halves of a tap
//   drag PATH DX,DY SECONDS    press on the object (as for tap), move by DX,DY pixels, release
//   swipe DX,DY SECONDS        one finger across the screen centre; DX,DY are pixels of a
//                              1125-wide screen, stretched to the screen's width
//   swipe-until PATH DX,DY [LIMIT]   swipes of DX,DY (0.05 s, then 0.3 s still) until the object
//                              can be tapped, at most LIMIT (30) of them
//   pinch SCALE SECONDS        two fingers spreading (>1) or closing (<1)
//   wheel DELTA | back
//   set PATH TYPE FIELD VALUE  write an authored field (VALUE is JSON), as the scene loader does
//   expect active|inactive|exists|missing PATH
//   expect near PATH X,Y,Z [TOLERANCE]     world position
//   expect log TEXT            a log line holds TEXT
//   expect sound GROUP         the group has been played
//   screenshot FILE            in a window only; headless it is skipped
//   # a comment
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/harness/Harness.h"

namespace harness {

struct StepResult {
    bool ok = true;
    std::string message;  // what happened, or why it failed
    static StepResult Ok(std::string message = {}) { return {true, std::move(message)}; }
    static StepResult Fail(std::string message) { return {false, std::move(message)}; }
};

class PlayScript {
public:
    // A step handler gets the words after the step name.
    using Step = std::function<StepResult(Harness&, const std::vector<std::string>& args)>;

    PlayScript();
    void AddStep(const std::string& name, Step step);
    // `expect KIND ...` handlers, for the game's own expectations.
    void AddExpectation(const std::string& kind, Step check);
    // Called for `screenshot FILE`; without one the step is skipped.
    void SetScreenshot(std::function<bool(const std::string& file)> take) { screenshot = std::move(take); }

    // Runs every line; prints each step and its outcome to `out`. Stops at the first failure
    // and returns false, naming the line. A script that runs no step at all fails too, as
    // does a path that is a folder or cannot be read.
    bool Run(Harness& harness, const std::string& text, const std::string& name, std::ostream& out);
    bool RunFile(Harness& harness, const std::string& path, std::ostream& out);

    // Where a player presses the object: its screen point when that is on the screen and the
    // object is the first thing under it, else another point over it where it is; otherwise
    // nothing, and `why` says what is at its screen point.
    static std::optional<glm::vec2> PressPoint(Harness& harness, const std::string& path, std::string& why);

    static std::vector<std::string> Split(const std::string& line);
    // "x,y" and "x,y,z" arguments.
    static bool ParseVec2(const std::string& text, glm::vec2& out);
    static bool ParseVec3(const std::string& text, glm::vec3& out);
    static bool ParseFloat(const std::string& text, float& out);

private:
    std::map<std::string, Step> steps;
    std::map<std::string, Step> expectations;
    std::function<bool(const std::string&)> screenshot;
};

}  // namespace harness
