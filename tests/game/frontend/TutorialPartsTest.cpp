// The info box and the tutorial pointer of the heads-up display: the box's slide and fades,
// the pointer's cycles and their timings, one loop at a time however it is hidden and shown
// again, and a tap pointer that stays on its target while the camera moves.
#include <cmath>

#include "core/Utils.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/InfoBox.h"
#include "frontend/LevelUI.h"
#include "frontend/TutorialArrow.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace frontendtest {
namespace {

using Arrow = game::TutorialArrow::ArrowType;

const std::string kBox = kHud + "/InfoBox";
const std::string kPointer = kHud + "/TutorialArrow/Pointer";

class TutorialPartsTest : public FrontendTest {
protected:
    void StartLevel() {
        Boot();
        PlayLevel(16);
    }
    game::InfoBox& Box() const { return *Hud().infoBox; }
    engine::GameObject* Pointer() const { return Find(kPointer); }
    float PointerScale() const { return Pointer()->transform().localScale().x; }
    glm::vec2 PointerPosition() const { return glm::vec2(engine::RectTransform::Of(*Pointer()).position()); }

    // Cycle starts seen while running `seconds`: each cycle begins by putting the pointer at
    // its large start scale.
    int CycleStarts(float seconds, bool countNow = true) {
        int starts =
            countNow && Active(kPointer) && PointerScale() == game::TutorialArrow::START_SCALE ? 1 : 0;
        bool wasStart = starts == 1;
        const int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) {
            h->Frames(1);
            const bool atStart = Active(kPointer) && PointerScale() == game::TutorialArrow::START_SCALE;
            if (atStart && !wasStart) ++starts;
            wasStart = atStart;
        }
        return starts;
    }
};

// The pointer is a picture of a pointing hand, drawn with its own shape, its fingertip at the
// middle of the pointer (the point it shows), not a plain square.
TEST_F(TutorialPartsTest, ThePointerIsAPointingHandPicture) {
    StartLevel();
    const engine::Image* picture = Get<engine::Image>(kPointer);
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(picture->sprite().empty());
    const engine::Resources* resources = engine::Resources::Current();
    ASSERT_NE(resources, nullptr);
    EXPECT_TRUE(resources->Locate(picture->sprite(), {".png"}).has_value()) << picture->sprite();
    EXPECT_TRUE(picture->preserveAspect());
    EXPECT_EQ(Pointer()->transform().childCount(), 0u) << "nothing square is drawn over the hand";
}

TEST_F(TutorialPartsTest, TheInfoBoxSlidesDownFiftyUnitsWhileItFadesIn) {
    StartLevel();
    Box().Show("Tap the painting.");
    engine::RectTransform& rect = engine::RectTransform::Of(*Find(kBox));
    EXPECT_TRUE(Active(kBox));
    EXPECT_EQ(TextOf(kBox + "/Info"), "Tap the painting.");
    EXPECT_FLOAT_EQ(rect.localPosition().y, Box().defaultPosition.y + 50.0f);
    EXPECT_FLOAT_EQ(Get<engine::Text>(kBox + "/Info")->alpha(), 0.0f);
    h->Wait(0.35f);
    EXPECT_NEAR(rect.localPosition().x, Box().defaultPosition.x, 1e-3f);
    EXPECT_NEAR(rect.localPosition().y, Box().defaultPosition.y, 1e-3f);
    EXPECT_FLOAT_EQ(Get<engine::Text>(kBox + "/Info")->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Get<engine::Image>(kBox + "/TopBracket")->alpha(), 1.0f);
    EXPECT_NEAR(Get<engine::Image>(kBox + "/Background")->alpha(), Box().bgAlpha, 1e-4f);

    // Elsewhere when a position is given.
    Box().Show("Now the drawer.", {100.0f, -200.0f});
    EXPECT_EQ(TextOf(kBox + "/Info"), "Now the drawer.");
    h->Wait(0.35f);
    EXPECT_NEAR(rect.localPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(rect.localPosition().y, -200.0f, 1e-3f);
}

TEST_F(TutorialPartsTest, HidingTheBoxStopsEveryFadeOfItsParts) {
    StartLevel();
    Box().Show("One");
    h->Wait(0.1f);
    Box().Hide();
    EXPECT_FALSE(Active(kBox));
    for (const char* part : {"", "/Info", "/Background", "/TopBracket", "/BottomBracket"})
        EXPECT_FALSE(engine::Tween::IsTweening(*Find(kBox + part))) << part;
    // A quick show again runs one fade per part, ending where a single one would.
    Box().Show("Two");
    h->Wait(0.35f);
    EXPECT_FLOAT_EQ(Get<engine::Image>(kBox + "/BottomBracket")->alpha(), 1.0f);
    EXPECT_FALSE(engine::Tween::IsTweening(*Find(kBox + "/BottomBracket")));
}

struct CycleCase {
    Arrow type;
    float cycle;  // seconds
};

class PointerCycles : public TutorialPartsTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(PointerCycles, RepeatAtTheirLength) {
    StartLevel();
    const glm::vec3 start = Find(kDrawerSpot)->transform().position();
    const glm::vec3 end = start + glm::vec3(1.0f, 0.0f, 0.0f);
    Hud().ShowTutorialArrow(start, end, GetParam().type);
    // Just short of four cycles, then just past them.
    EXPECT_EQ(CycleStarts(GetParam().cycle * 4.0f - 0.05f), 4);
    EXPECT_EQ(CycleStarts(0.1f, false), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, PointerCycles,
                         ::testing::Values(CycleCase{Arrow::Tap, 0.95f}, CycleCase{Arrow::UIButton, 0.95f},
                                           CycleCase{Arrow::Slide, 1.75f}, CycleCase{Arrow::Swipe, 1.75f},
                                           CycleCase{Arrow::Rotate, 1.75f}));

TEST_F(TutorialPartsTest, HiddenAndShownAgainInsideItsShowPhaseThePointerRunsOneLoop) {
    StartLevel();
    const glm::vec3 start = Find(kDrawerSpot)->transform().position();
    Hud().ShowTutorialArrow(start, start, Arrow::Tap);
    h->Wait(0.05f);
    Hud().HideTutorialArrow();
    EXPECT_FALSE(Active(kPointer));
    h->Wait(0.7f);
    Hud().ShowTutorialArrow(start, start, Arrow::Tap);
    // One loop: a cycle start every 0.95 s, no extra starts from the first activation.
    EXPECT_EQ(CycleStarts(0.95f * 5.0f - 0.05f), 5);

    Hud().HideTutorialArrow();
    h->Wait(3.0f);
    EXPECT_FALSE(Active(kPointer));
    EXPECT_FALSE(engine::Tween::IsTweening(*Pointer()));
}

TEST_F(TutorialPartsTest, AButtonPointerStaysOnItsScreenPointAndATapPointerFollowsTheCamera) {
    StartLevel();
    const glm::vec3 onScreen(300.0f, 2000.0f, 0.0f);
    Hud().ShowTutorialArrow(onScreen, onScreen, Arrow::UIButton);
    for (int i = 0; i < 6; ++i) {
        h->Wait(0.25f);
        EXPECT_NEAR(PointerPosition().x, 300.0f, 1e-2f);
        EXPECT_NEAR(PointerPosition().y, 2000.0f, 1e-2f);
    }

    const glm::vec3 target = Find(kDrawerSpot)->transform().position();
    Hud().ShowTutorialArrow(target, target, Arrow::Tap);
    h->Frames(2);
    const glm::vec2 before = PointerPosition();
    h->Swipe({400.0f, 0.0f}, 0.5f);
    h->Wait(1.0f);
    const glm::vec2 after = PointerPosition();
    EXPECT_GT(glm::length(after - before), 20.0f);
    const glm::vec2 projected = game::Utils::WorldToCanvasPosition(target);
    EXPECT_NEAR(after.x, projected.x, 0.5f);
    EXPECT_NEAR(after.y, projected.y, 0.5f);
}

}  // namespace
}  // namespace frontendtest
