// The exit: the closing tour's steps and delays, and the sphere that bobs once the main door
// is unlocked and travels away when the level is complete.
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Exit.h"
#include "framework/View.h"
#include "tests/game/framework/FrameworkTestComponents.h"
#include "tests/harness/Harness.h"

namespace {

class ExitTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework_test::RegisterAll();
        harness::HarnessOptions options;
        options.assetRoot = HALVIK_TEST_DIR "/fixtures/framework";
        h = std::make_unique<harness::Harness>(options);
        ASSERT_TRUE(h->LoadScene("Room"));
        h->Frames(1);
        exit = h->Get<game::Exit>("/Exit");
        ASSERT_NE(exit, nullptr);
    }

    game::View* Tour(const std::string& name) { return h->Get<game::View>("/Tour/" + name); }
    float SphereY() { return h->Find("/Exit/Sphere")->transform().localPosition().y; }
    bool GlowPlaying() { return h->Get<engine::ParticleSystem>("/Exit/Sphere/Glow")->isPlaying(); }

    std::unique_ptr<harness::Harness> h;
    game::Exit* exit = nullptr;
};

TEST_F(ExitTest, InitHidesTheParticlesAndCollectsTheTourPoses) {
    EXPECT_FALSE(h->Find("/Exit/Particles")->activeSelf());
    for (const char* name : {"A", "B", "C"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(Tour(name)->camera.Get(), nullptr);
        EXPECT_EQ(Tour(name)->camera.Get(), h->Get<engine::Camera>("/Tour/" + std::string(name) + "/Pose"));
        EXPECT_FALSE(Tour(name)->camera->gameObject().activeSelf());
    }
}

TEST_F(ExitTest, TourStepsThroughThePreFinalPosesAndAMissingDelayCountsZero) {
    EXPECT_FALSE(exit->IsViewFinal());
    EXPECT_EQ(exit->GetNextView(), Tour("A"));
    EXPECT_FLOAT_EQ(exit->GetViewDelay(), 1.5f);
    EXPECT_FALSE(exit->IsViewFinal());
    EXPECT_EQ(exit->GetNextView(), Tour("B"));
    EXPECT_FLOAT_EQ(exit->GetViewDelay(), 0.0f);  // only one delay authored for two poses
    EXPECT_TRUE(engine::Log::Contains("no delay for tour step 1"));
    EXPECT_TRUE(exit->IsViewFinal());
    EXPECT_EQ(exit->GetNextView(), nullptr);
    EXPECT_EQ(exit->index, 2);
}

TEST_F(ExitTest, ExitWithoutPreFinalPosesIsFinalFromTheStart) {
    exit->preFinalViews.clear();
    exit->index = 0;
    EXPECT_TRUE(exit->IsViewFinal());
    EXPECT_EQ(exit->GetNextView(), nullptr);
    EXPECT_EQ(exit->index, 0);
    EXPECT_FLOAT_EQ(exit->GetViewDelay(), 0.0f);
}

TEST_F(ExitTest, UnlockedDoorMakesTheSphereBobAndCompletionSendsItAway) {
    exit->OnLevelDoorOpen();
    EXPECT_TRUE(h->Find("/Exit/Particles")->activeSelf());
    EXPECT_TRUE(GlowPlaying());
    h->Wait(1.0f);
    EXPECT_NEAR(SphereY(), -0.5f, 0.05f);
    h->Wait(1.0f);
    EXPECT_NEAR(SphereY(), -1.0f, 0.05f);
    h->Wait(1.0f);
    EXPECT_NEAR(SphereY(), -0.5f, 0.05f);  // ping-pong: on its way back up

    const float from = SphereY();
    exit->AnimateSphere();
    h->Wait(0.4f);
    EXPECT_FLOAT_EQ(SphereY(), from);  // bobbing stopped, travel still waiting for its delay
    h->Wait(0.45f);
    EXPECT_TRUE(GlowPlaying());
    h->Wait(0.2f);  // half the travel time after the call, not after the delay
    EXPECT_FALSE(GlowPlaying());
    h->Wait(0.45f);  // 0.5 s delay + 1 s of a 2 s linear travel
    EXPECT_NEAR(SphereY(), (from + 4.0f) * 0.5f, 0.1f);
    h->Wait(1.1f);
    EXPECT_FLOAT_EQ(SphereY(), 4.0f);
}

}  // namespace
