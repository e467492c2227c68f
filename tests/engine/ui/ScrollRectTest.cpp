/*
 * Drives a live ScrollRect through hand-stepped frames and reads back its position, velocity and
 * change events. SetUp hangs a centred 3000-unit strip in a 1000-unit view, so the content
 * position runs from 1000 at the first page through 0 to -1000 at the last. Tests move the strip
 * by setter, by velocity or through the pointer, then call Frame, since coasting and springing
 * back advance with the frames. The horizontal part of each reported change collects in values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPointer.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// A 1000-unit viewport over a 3000-unit strip of pages: x0 = 1000.
class ScrollView : public UiFixture {
protected:
    void SetUp() override {
        // Must come first: it makes the world current and sets the scene, which is null until then
        // and in which MakeCanvas creates its object.
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        Image* view = MakeImage(&canvas->gameObject(), "Journal", {1000, 600});
        scroll = view->gameObject().AddComponent<ScrollRect>();
        content = MakeRect(&view->gameObject(), "Pages", {3000, 600});
        scroll->SetContent(content);
        // Subscribed last, so nothing the wiring above might report reaches the list, which the
        // change test expects to find empty.
        changes = scroll->onValueChanged.AddListener([this](glm::vec2 v) { values.push_back(v.x); });
    }
    PointerEvent At(glm::vec2 p) const {
        PointerEvent e;
        e.position = p;
        return e;
    }
    // Presses at the view's centre and drags left by `pixels`, `step` a frame.
    void DragLeft(float pixels, float step) {
        glm::vec2 p = RectTransform::Of(scroll->gameObject()).screenRect().center();
        pointer.Press(At(p));
        // The step must be above zero or the loop never ends. Moves are whole steps, so a distance
        // the step does not divide is overshot: 50 by 20 drags 60.
        for (float moved = 0; moved < pixels; moved += step) {
            p.x -= step;
            pointer.Move(At(p));
            // Time has to pass between moves for the drag to have a speed to leave behind at
            // release.
            Frame();
        }
        pointer.Release(At(p));
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    CanvasPointer pointer;
    // Held by the derived fixture, so it is destroyed before the world in the base class that owns
    // the scene it listens in.
    Subscription changes;
    std::vector<float> values;
};

}  // namespace

TEST_F(ScrollView, NormalizedPositionMapsLinearlyOntoTheContent) {
    for (const float n : {0.0f, 0.25f, 0.5f, 1.0f}) {
        scroll->SetHorizontalNormalizedPosition(n);
        EXPECT_NEAR(scroll->contentPosition(), 1000.0f - 2.0f * 1000.0f * n, 1e-2f) << n;
        EXPECT_NEAR(scroll->normalizedPosition().x, n, 1e-5f) << n;
    }
    // The same mapping on a smaller screen: the units do not change.
    screen.SetSize(540, 1169);
    scroll->SetContentPosition(-500.0f);
    // 1500 of the 2000 units of travel are used up: (1000 + 500) / 2000 = 0.75.
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.75f, 1e-4f);
}

TEST_F(ScrollView, InertiaSlowsTheContentDownUntilItStops) {
    scroll->SetVelocity({-1000.0f, 0.0f});
    std::vector<float> speeds, positions;
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        speeds.push_back(std::fabs(scroll->velocity().x));
        positions.push_back(scroll->contentPosition());
    }
    for (size_t i = 1; i < speeds.size(); ++i) {
        EXPECT_LT(speeds[i], speeds[i - 1]);
        EXPECT_LT(positions[i], positions[i - 1]);  // still moving the way it was flung
    }
    EXPECT_NEAR(speeds.back(), 1000.0f * 0.135f, 1.0f);  // the deceleration rate is per second
    // Decay by a factor alone would not reach zero in this time, so the exact zero below needs a
    // cut-off speed. The cap of 600 frames ends the loop if that zero never comes.
    for (int frame = 0; frame < 600 && scroll->velocity().x != 0.0f; ++frame) Frame();
    EXPECT_EQ(scroll->velocity().x, 0.0f);
    const float rest = scroll->contentPosition();
    Frame();
    EXPECT_EQ(scroll->contentPosition(), rest);
    // At this decay a speed v covers about v / -ln(0.135), here 1000 / 2 = 500 units, so the strip
    // rests near -500, well short of the edge.
    EXPECT_GT(rest, -1000.0f);  // stopped inside the strip
}

TEST_F(ScrollView, StopMovementEndsTheCoastAtOnce) {
    scroll->SetVelocity({800.0f, 0.0f});
    Frame();
    const float x = scroll->contentPosition();
    scroll->StopMovement();
    Frame();
    EXPECT_EQ(scroll->velocity().x, 0.0f);
    EXPECT_EQ(scroll->contentPosition(), x);
}

TEST_F(ScrollView, ValueChangedReportsEveryMoveAndNothingAtRest) {
    scroll->SetHorizontalNormalizedPosition(0.5f);  // where it already is
    EXPECT_TRUE(values.empty());
    scroll->SetHorizontalNormalizedPosition(0.25f);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 0.25f, 1e-5f);
    Frame();
    EXPECT_EQ(values.size(), 1u);  // at rest, inside the bounds: quiet
    scroll->SetVelocity({-300.0f, 0.0f});
    Frame();
    Frame();
    // One value per moving frame on top of the first. At 300 units a second a frame covers about 5
    // units, or 0.0025 of the travel.
    EXPECT_EQ(values.size(), 3u);
    EXPECT_GT(values[2], values[1]);  // moving left shows later pages
    EXPECT_NEAR(values.back(), scroll->normalizedPosition().x, 1e-6f);
}

TEST_F(ScrollView, DraggingMovesTheContentAndReleaseLeavesItCoasting) {
    DragLeft(200.0f, 20.0f);
    EXPECT_NEAR(scroll->contentPosition(), -200.0f, 1e-3f);
    // Twenty units per sixtieth of a second is 1200 a second; the looser bound leaves room for
    // smoothing.
    EXPECT_LT(scroll->velocity().x, -500.0f);
    EXPECT_FALSE(scroll->dragging());
    Frame();
    EXPECT_LT(scroll->contentPosition(), -200.0f);
}

TEST_F(ScrollView, ADragThatStartsOnAPageButtonIsNoClick) {
    Image* card = MakeImage(&content->gameObject(), "Card", {400, 400});  // under the view's centre
    auto* button = card->gameObject().AddComponent<Button>();
    int clicks = 0;
    Subscription s = button->onClick.AddListener([&clicks] { ++clicks; });
    const glm::vec2 centre = RectTransform::Of(scroll->gameObject()).screenRect().center();
    pointer.Press(At(centre));
    pointer.Release(At(centre));
    EXPECT_EQ(clicks, 1);
    pointer.Press(At(centre));
    // Thirty pixels turn the press into a drag but stay on the card, which reaches 200 to each
    // side, so the drag is what cancels the click, not leaving the button.
    pointer.Move(At(centre + glm::vec2(-30, 0)));
    EXPECT_TRUE(pointer.dragging());
    pointer.Release(At(centre + glm::vec2(-30, 0)));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollView, PastTheEndItSpringsBack) {
    scroll->SetContentPosition(1300.0f);  // 300 past the first page
    for (int frame = 0; frame < 120; ++frame) Frame();
    EXPECT_NEAR(scroll->contentPosition(), 1000.0f, 1.0f);
    EXPECT_EQ(scroll->velocity().x, 0.0f);

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // From the edge this speed would carry the strip about 83 units too far in one frame.
    scroll->SetVelocity({5000.0f, 0.0f});
    Frame();
    EXPECT_LE(scroll->contentPosition(), 1000.0f + 1e-3f);
}
