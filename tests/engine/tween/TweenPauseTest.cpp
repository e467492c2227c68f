// Pausing and resuming tweens: by id, by target or owner, and all at once.
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using tweentest::FakeTint;
using tweentest::TweenFixture;

namespace {

using Pausing = TweenFixture;

// The owner component sits on lid while the lift it owns moves box. Each call is therefore
// expected to match one tween: by owner the lift, by lid the push alone.
TEST_F(Pausing, APausedSetHoldsWhereItIsAndGoesOnFromThereWhenResumed) {
    GameObject* box = Make("Box");
    GameObject* lid = Make("Lid");
    FakeTint* owner = lid->AddComponent<FakeTint>();
    bool completed = false;
    const int slide = Tween::MoveLocalX(box, 1.0f, 0.1f).OnComplete([&] { completed = true; }).Id();
    const int lift = Tween::MoveLocalY(box, 1.0f, 0.1f).SetOwner(*owner).Id();
    const int push = Tween::MoveLocalZ(lid, 1.0f, 0.1f).SetDelay(0.1f).Id();
    // A tween of 0.1 s takes six frames of 1/60 s, so three frames bring slide and lift to 0.5 and
    // use up 0.05 s of the push's delay.
    Frames(3);  // half way; the push still waits half its delay

    EXPECT_TRUE(Tween::Pause(slide));    // by id
    EXPECT_EQ(Tween::Pause(*owner), 1);  // by owner
    EXPECT_EQ(Tween::Pause(*lid), 1);    // by target, inside its delay
    EXPECT_TRUE(Tween::IsPaused(slide));
    // Twenty frames are over three times a tween's length, so one that kept running would have
    // finished by now.
    Frames(20);
    EXPECT_NEAR(box->transform().localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(box->transform().localPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(lid->transform().localPosition().z, 0.0f);
    EXPECT_FALSE(completed);
    for (const int id : {slide, lift, push}) EXPECT_TRUE(Tween::IsTweening(id)) << id;

    EXPECT_TRUE(Tween::Resume(slide));
    EXPECT_EQ(Tween::Resume(*owner), 1);
    EXPECT_EQ(Tween::Resume(*lid), 1);
    EXPECT_FALSE(Tween::IsPaused(slide));
    Frames(3);
    EXPECT_TRUE(completed);
    EXPECT_EQ(box->transform().localPosition(), glm::vec3(1, 1, 0));
    EXPECT_NEAR(lid->transform().localPosition().z, 0.0f, 1e-3f);  // its delay has just run out
    Frames(3);
    EXPECT_NEAR(lid->transform().localPosition().z, 0.5f, 1e-3f);
}

TEST_F(Pausing, PauseAllHoldsEveryTweenAndAPausedTweenStillEndsWithItsObject) {
    GameObject* box = Make("Box");
    GameObject* gem = Make("Gem");
    bool completed = false;
    Tween::ScaleLocal(box, {2, 2, 2}, 0.1f);
    const int spin = Tween::MoveLocalX(gem, 1.0f, 0.1f).OnComplete([&] { completed = true; }).Id();
    // No frame has run yet, so the scale can be compared exactly with its starting value.
    tweens.PauseAll();
    Frames(10);
    EXPECT_EQ(box->transform().localScale(), glm::vec3(1));
    // Frames flushes destruction after the tween update, so one frame is enough to remove gem, and
    // its paused tween must go without calling OnComplete.
    gem->Destroy();
    Frames(1);
    EXPECT_FALSE(Tween::IsTweening(spin));
    EXPECT_FALSE(Tween::Resume(spin));
    tweens.ResumeAll();
    Frames(6);
    EXPECT_EQ(box->transform().localScale(), glm::vec3(2));
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::Pause(*box), 0);  // nothing left to pause
}

}  // namespace
