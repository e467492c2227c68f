/*
 * Checks that a camera permission request reports its answer as a string through a callback during
 * a later pump, exactly once, or not at all when no answer is configured.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/LocalCameraPermission.h"

using namespace engine;

namespace {

TEST(CameraPermission, TheAnswerComesThroughTheCallbackOnTheNextPump) {
    struct Case {
        std::optional<std::string> configured;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {std::string("true"), {"true"}},    // the desktop default
        {std::string("false"), {"false"}},  // a refusal is any other string
        {std::nullopt, {}},                 // a dialog never dismissed
    };
    for (const Case& c : cases) {
        LocalCameraPermission permission;
        // The first case leaves the object untouched, so it tests the built-in answer.
        if (c.configured != std::optional<std::string>("true")) permission.SetAnswer(c.configured);
        std::vector<std::string> answers;
        permission.Request([&](const std::string& granted) { answers.push_back(granted); });
        EXPECT_TRUE(answers.empty());
        permission.Pump();
        // A second pump shows that the answer is not repeated.
        permission.Pump();
        EXPECT_EQ(answers, c.expected);
        EXPECT_EQ(permission.requestCount(), 1);
        EXPECT_EQ(permission.unansweredCount(), c.configured ? 0u : 1u);
    }
}

}  // namespace
