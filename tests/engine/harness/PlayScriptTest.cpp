// The play-script runner plays only what a player can: a tap lands on what shows at its point,
// and a script that cannot be read or does nothing never passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/FixtureComponents.h"
#include "tests/harness/Harness.h"
#include "tests/harness/PlayScript.h"

namespace {

// Each test gets a freshly loaded scene. `out` collects what the runner reports, which the tests
// search for the reason of a refusal.
struct PlayScriptTaps : ::testing::Test {
    harness::Harness h{
        harness::HarnessOptions{.assetRoot = HALVIK_TEST_DIR "/fixtures", .scene = "CanvasDemo"}};
    harness::PlayScript script;
    std::ostringstream out;
    bool Run(const std::string& text) { return script.Run(h, text, "inline.play", out); }
};

TEST_F(PlayScriptTaps, ATapReachesWhatShowsAtItsPoint) {
    // The two probes keep separate counts, so one tap landing on both objects would show up as a
    // wrong number.
    EXPECT_TRUE(Run("tap /Canvas/Play\ntap /Box\n")) << out.str();
    EXPECT_EQ(h.Get<harness::TapProbe>("/Counter")->counted, 1);
    EXPECT_EQ(h.Get<harness::TapProbe>("/Box")->downs, 1);
}

TEST_F(PlayScriptTaps, ATapUnderAnotherElementFailsNamingIt) {
    EXPECT_FALSE(Run("tap /Canvas/Covered\n"));
    // The message must name both the element in the way and the intended target.
    EXPECT_NE(out.str().find("the canvas element /Canvas/Glass is over /Canvas/Covered"), std::string::npos)
        << out.str();
    EXPECT_EQ(h.Get<harness::TapProbe>("/Counter")->counted, 0) << "a refused tap presses nothing";
}

TEST_F(PlayScriptTaps, ATapOnAColliderUnderTheCanvasFailsNamingTheCanvasElement) {
    auto* button = h.Find("/Canvas/Play")->GetComponent<engine::RectTransform>();
    button->SetPosition(glm::vec3(*h.ScreenPointOf("/Box"), 0.0f));
    // At 1000 units square the button hides the whole box, leaving no free part for the tap.
    button->SetSizeDelta({1000.0f, 1000.0f});
    // The changed layout needs a frame to take effect before the script looks for what lies on
    // top.
    h.Frames(1);
    EXPECT_FALSE(Run("tap /Box\n"));
    EXPECT_NE(out.str().find("the canvas element /Canvas/Play is over /Box"), std::string::npos) << out.str();
}

TEST_F(PlayScriptTaps, ATapGoesToAPartThatShowsWhenTheMiddleIsCovered) {
    // A narrow button over the middle of the box leaves its sides free.
    auto* button = h.Find("/Canvas/Play")->GetComponent<engine::RectTransform>();
    button->SetPosition(glm::vec3(*h.ScreenPointOf("/Box"), 0.0f));
    // Only 10 units wide, so the box shows on both sides although its middle is covered.
    button->SetSizeDelta({10.0f, 2000.0f});
    h.Frames(1);
    EXPECT_TRUE(Run("tap /Box\n")) << out.str();
    EXPECT_EQ(h.Get<harness::TapProbe>("/Box")->downs, 1);
    // A zero here proves that the tap went beside the button and not through it.
    EXPECT_EQ(h.Get<harness::TapProbe>("/Counter")->counted, 0);
}

TEST_F(PlayScriptTaps, PointsOffTheScreenAreRefusedForEveryPressingStep) {
    // Far enough along x to leave the camera's view.
    h.Find("/Box")->transform().SetPosition(glm::vec3(40.0f, 1.0f, 0.0f));
    h.Frames(1);
    for (const char* line : {"tap /Box", "press /Box", "drag /Box 10,0 0.1"}) {
        // Cleared for each step; otherwise the message of an earlier one would satisfy the search.
        out.str("");
        EXPECT_FALSE(Run(line)) << line;
        EXPECT_NE(out.str().find("/Box is off the screen at ("), std::string::npos) << out.str();
    }
    // Checked after all three steps, so none of them may have pressed the box.
    EXPECT_EQ(h.Get<harness::TapProbe>("/Box")->downs, 0);
}

struct PlayScriptFiles : ::testing::Test {
    harness::Harness h;
    harness::PlayScript script;
    std::ostringstream out;
    // Initialised from `h`, which therefore has to be declared above it.
    std::filesystem::path folder = h.dataFolder();
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = folder / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is handed out.
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(PlayScriptFiles, AScriptThatRunsNoStepFails) {
    struct Case {
        const char* what;
        std::string path;
        const char* says;
    };
    std::filesystem::create_directories(folder / "walkthroughs");
    // The files are written while this array is being built, so they exist before the loop starts.
    // The missing one is only named, never created.
    const Case cases[] = {
        {"a folder", (folder / "walkthroughs").string(), "is a folder"},
        {"an empty file", Write("empty.play", ""), "runs no step"},
        {"only comments", Write("comments.play", "# level 16\n\n   # tap /Exit\n"), "runs no step"},
        {"a missing file", (folder / "missing.play").string(), "cannot be read"},
    };
    for (const Case& c : cases) {
        out.str("");
        EXPECT_FALSE(script.RunFile(h, c.path, out)) << c.what;
        EXPECT_NE(out.str().find(c.says), std::string::npos) << c.what << ": " << out.str();
    }
    // The counterpart to the failures: a single wait is enough to count as a step.
    EXPECT_TRUE(script.RunFile(h, Write("one.play", "wait 0.1\n"), out)) << out.str();
}

}  // namespace
