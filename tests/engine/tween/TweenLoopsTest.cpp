/*
 * Checks how a value carries on from one pass to the next under each loop type, and when
 * completion fires. The Loops fixture runs a six-frame tween from 0 to 1 and samples it at each
 * pass end, so a test can compare a short list; completion is due once, after the last pass.
 */
#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {

class Loops : public TweenFixture {
protected:
    // A 0 -> 1 value tween of 0.1 s passes (6 frames); the value at every pass end, in order.
    std::vector<float> PassEnds(int passes, LoopType type) {
        // Resetting both members lets one test call this repeatedly. The callbacks write to the
        // fixture, so the previous tween has to be finished first.
        value = -1.0f;
        completions = 0;
        Tween::Value(nullptr, 0.0f, 1.0f, 0.1f, [this](float v) { value = v; })
            .SetLoops(passes, type)
            .OnComplete([this] { ++completions; });
        std::vector<float> ends;
        for (int p = 0; p < passes; ++p) {
            // The sample falls on the last frame of a pass and must show that pass's end, not the
            // start of the next.
            Frames(6);
            ends.push_back(value);
        }
        return ends;
    }
    // Lies outside 0 to 1, so a tween that never wrote is noticed.
    float value = -1.0f;
    int completions = 0;
};

TEST_F(Loops, PingPongPassesAlternateAndAnEvenCountEndsOnTheStart) {
    struct Case {
        int passes;
        std::vector<float> ends;
    };
    for (const Case& c : {Case{1, {1}}, Case{2, {1, 0}}, Case{3, {1, 0, 1}}, Case{6, {1, 0, 1, 0, 1, 0}}}) {
        const auto ends = PassEnds(c.passes, LoopType::PingPong);
        EXPECT_EQ(ends, c.ends) << c.passes << " passes";
        EXPECT_EQ(completions, 1) << c.passes << " passes";
        Frames(12);
        EXPECT_EQ(value, c.ends.back()) << "nothing moves after the last pass";
    }
}

TEST_F(Loops, ThePingPongReturnPassRunsTheWayBack) {
    Tween::Value(nullptr, 0.0f, 1.0f, 0.1f, [&](float v) { value = v; }).SetLoops(2, LoopType::Yoyo);
    Frames(6 + 3);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    Frames(1);
    // Halfway looks alike in both directions. One frame later the way back gives 1 - 4/6 = 1/3,
    // where a forward pass would give 2/3.
    EXPECT_NEAR(value, 1.0f / 3.0f, 1e-4f);
}

TEST_F(Loops, RestartLoopsBeginEachPassFromTheStart) {
    const auto ends = PassEnds(3, LoopType::Restart);
    EXPECT_EQ(ends, (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(completions, 1);
}

TEST_F(Loops, IncrementalLoopsCarryOnFromEachPassEnd) {
    GameObject* box = Make("Box");
    box->transform().SetLocalPosition({0, 2, 0});
    bool completed = false;
    Tween::MoveLocalX(box, 1.0f, 0.1f).SetLoops(3, LoopType::Incremental).OnComplete([&] {
        completed = true;
    });
    std::vector<float> ends;
    for (int p = 0; p < 3; ++p) {
        Frames(6);
        ends.push_back(box->transform().localPosition().x);
    }
    // Each pass adds the same distance of 1 to where the last one ended.
    EXPECT_EQ(ends, (std::vector<float>{1, 2, 3}));
    EXPECT_TRUE(completed);
    Frames(3);
    EXPECT_NEAR(box->transform().localPosition().x, 3.0f, 1e-5f);
}

TEST_F(Loops, EndlessLoopsNeverComplete) {
    GameObject* bob = Make("Sphere");
    bool completed = false;
    Tween::MoveLocalY(bob, 0.15f, 1.0f).SetLoops(-1, LoopType::PingPong).OnComplete([&] {
        completed = true;
    });
    Frames(60 * 10 + 30);  // ten and a half passes: on the way up again
    // An even number of passes is back at the start, so half a pass more gives 0.15 * 0.5 = 0.075.
    EXPECT_NEAR(bob->transform().localPosition().y, 0.075f, 1e-3f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(Tween::IsTweening(*bob));
}

TEST_F(Loops, AnEndlessZeroLengthLoopTakesOnePassAFrame) {
    int writes = 0;
    // Every pass ends the moment it begins, so a step that tried to catch up on all passes would
    // never return.
    Tween::Value(nullptr, 0.0f, 1.0f, 0.0f, [&](float) { ++writes; }).SetLoops(-1);
    Frames(5);
    EXPECT_EQ(writes, 5);
}

}  // namespace
