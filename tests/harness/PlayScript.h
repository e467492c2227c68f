#pragma once
// Play scripts: the player's steps, one a line, run against a harness. The engine's steps
// are built in; the game adds its own (level, drop, button, hint, ...) with AddStep.
//
//   assets DIR                 the resource root, relative to the script
//   scene NAME                 load a scene now
//   wait SECONDS | frames N    let time pass
//   tap PATH | tap-at X,Y      press and release on an object (or a screen point)
//   press PATH | release       the two halves of a tap
//   drag PATH DX,DY SECONDS    press on the object, move by DX,DY pixels, release
//   swipe DX,DY SECONDS        one finger across the screen centre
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
    // and returns false, naming the line.
    bool Run(Harness& harness, const std::string& text, const std::string& name, std::ostream& out);
    bool RunFile(Harness& harness, const std::string& path, std::ostream& out);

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
