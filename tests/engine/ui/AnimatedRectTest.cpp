// Canvas elements animated by clips: their size (a panel unrolling to its real height) and the
// fill of their images.
#include "engine/anim/Animator.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Takes the keys by value so that the loop can move each value list into the track instead of
// copying it.
AnimationTrack Track(std::string property, std::vector<std::pair<float, std::vector<float>>> keys) {
    AnimationTrack track;
    track.property = std::move(property);
    for (auto& [time, values] : keys) {
        AnimationKey key;
        key.time = time;
        key.values = std::move(values);
        track.keys.push_back(std::move(key));
    }
    return track;
}

class AnimatedRect : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        image = MakeImage(&canvas->gameObject(), "Scroll", {400, 100});
        rect = RectTransform::Find(image->gameObject());
        animator = image->gameObject().AddComponent<Animator>();
        AnimationClip unroll;
        unroll.name = "Unroll";
        unroll.length = 1.0f;
        // Both tracks run from 0 s to 1 s, so a quarter of the way gives a height of 100 + 0.25 *
        // 800 = 300 and a fill of 0.25.
        unroll.tracks = {Track("size", {{0.0f, {400, 100}}, {1.0f, {400, 900}}}),
                         Track("fill", {{0.0f, {0}}, {1.0f, {1}}})};
        AnimationClip rest;
        rest.name = "Rest";
        rest.length = 1.0f;
        rest.loop = true;
        // Rest has no tracks, so playing it leaves the size that a test has set by hand.
        animator->clips = {rest, unroll};
        animator->Prepare();
    }
    Image* image = nullptr;
    RectTransform* rect = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatedRect, AClipSetsTheElementsSizeAndItsImagesFill) {
    animator->Play("Unroll");
    animator->Advance(0.25f);
    EXPECT_NEAR(rect->height(), 300.0f, 1e-3f);
    EXPECT_NEAR(rect->width(), 400.0f, 1e-3f);
    EXPECT_NEAR(image->fillAmount(), 0.25f, 1e-5f);
    EXPECT_NEAR(rect->AnimatedFill(), 0.25f, 1e-5f);
    // Total time is now 1.25 s, past the clip's end. The last key has to hold; wrapping round to
    // 0.25 s would give 300 again.
    animator->Advance(1.0f);
    EXPECT_NEAR(rect->height(), 900.0f, 1e-3f);
    EXPECT_NEAR(rect->screenRect().height(), 900.0f * rect->pixelScale().y, 1e-2f);
}

TEST_F(AnimatedRect, ACrossFadeGrowsTheElementFromTheSizeItHad) {
    rect->SetSize({200, 200});
    animator->Play("Rest");
    animator->Advance(0.1f);
    // The fade must start from the current 200 x 200. Starting from Unroll's first key, 400 x 100,
    // would give 400 x 300 half way instead of 300 x 350.
    animator->CrossFade("Unroll", 1.0f);
    animator->Advance(0.5f);
    // Unroll at 0.5 s is 400 x 500; half way from 200 x 200.
    EXPECT_NEAR(rect->width(), 300.0f, 1e-3f);
    EXPECT_NEAR(rect->height(), 350.0f, 1e-3f);
}

}  // namespace
