// The heads-up display's small effects: the hint arrow kept on the screen, the attention pulse
// of a button, and the gauge needle.
#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/AttractAttention.h"
#include "framework/HintArrow.h"
#include "framework/PressureArrow.h"
#include "tests/harness/Harness.h"

namespace {

// An empty scene on a headless engine: a camera at the origin looking along +z, a canvas.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<harness::Harness>();
        h->world().MakeCurrent();
        h->world().scenes.InstallScene(std::make_unique<engine::Scene>("Effects"));
        scene = h->world().scenes.activeScene();
        camera = scene->CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->isMain = true;
        camera->fieldOfView = 30.0f;
        canvas = scene->CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        h->Frames(1);
    }

    engine::GameObject* Element(const std::string& name, glm::vec2 size = glm::vec2(100.0f)) {
        engine::GameObject* object = scene->CreateObject(name, canvas);
        engine::RectTransform::Of(*object).SetSize(size);
        return object;
    }
    glm::vec2 Screen() const { return glm::vec2(h->engine().screen.width(), h->engine().screen.height()); }

    std::unique_ptr<harness::Harness> h;
    engine::Scene* scene = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* canvas = nullptr;
};

// A target off the screen, or behind the camera, is marked on the border in its direction,
// never at the mirrored spot the projection gives behind the camera.
TEST_F(EffectsTest, TheHintArrowStaysOnTheScreenBorderTowardItsTarget) {
    const glm::vec2 size = Screen();
    const glm::vec2 centre = size * 0.5f;
    struct Case {
        const char* name;
        glm::vec3 world;
        glm::vec2 expected;  // negative: any value on that axis
    };
    const Case cases[] = {
        {"in front", {0, 0, 10}, centre},
        {"beyond the right edge", {100, 0, 10}, {size.x, centre.y}},
        {"beyond the top edge", {0, 100, 10}, {centre.x, size.y}},
        {"straight behind", {0, 0, -10}, {centre.x, 0.0f}},
        {"behind to the left", {-5, 0, -10}, {0.0f, centre.y}},
        {"behind and above", {0, 5, -10}, {centre.x, size.y}},
        {"level with the camera, right", {5, 0, 0}, {size.x, centre.y}},
    };
    for (const Case& c : cases) {
        const glm::vec2 p = game::HintArrow::MarkWorldPoint(c.world);
        EXPECT_NEAR(p.x, c.expected.x, 0.5f) << c.name;
        EXPECT_NEAR(p.y, c.expected.y, 0.5f) << c.name;
    }
    // The projection alone would have put the one behind to the left on the right half.
    EXPECT_GT(camera->WorldToScreenPoint({-5, 0, -10}).x, centre.x);

    // Behind, to the right and a little below: on the right border, below the middle.
    const glm::vec2 p = game::HintArrow::MarkWorldPoint({5, -1, -10});
    EXPECT_NEAR(p.x, size.x, 0.5f);
    EXPECT_LT(p.y, centre.y);
    EXPECT_GE(p.y, 0.0f);
}

TEST_F(EffectsTest, TheHintArrowFollowsItsTargetEveryFrameUntilHidden) {
    engine::GameObject* arrowObject = Element("Arrow");
    auto* arrow = arrowObject->AddComponent<game::HintArrow>();
    engine::GameObject* target = scene->CreateObject("Target");
    target->transform().SetPosition({0, 0, 10});

    arrow->Show(target, false);
    EXPECT_NEAR(arrowObject->transform().position().x, Screen().x * 0.5f, 0.5f) << "placed at once";
    target->transform().SetPosition({0, 0, -10});
    h->Frames(1);
    EXPECT_NEAR(arrowObject->transform().position().y, 0.0f, 0.5f);

    // A target on the display itself is followed by its own screen position.
    engine::GameObject* button = Element("Button");
    engine::RectTransform::Of(*button).SetPosition({300, 400, 0});
    arrow->Show(button, true);
    EXPECT_NEAR(arrowObject->transform().position().x, 300.0f, 0.01f);
    EXPECT_NEAR(arrowObject->transform().position().y, 400.0f, 0.01f);

    arrow->Hide();
    EXPECT_FALSE(arrow->active);
    engine::RectTransform::Of(*button).SetPosition({700, 900, 0});
    h->Frames(1);
    EXPECT_NEAR(arrowObject->transform().position().x, 300.0f, 0.01f) << "a hidden arrow stays put";
}

TEST_F(EffectsTest, AnAttentionPulseGrowsAndComesBackToTheElementsOwnSize) {
    engine::GameObject* button = Element("Help");
    button->transform().SetLocalScale({1.0f, 2.0f, 1.0f});
    auto* pulse = button->AddComponent<game::AttractAttention>();
    pulse->Init();
    pulse->Attract();
    h->Wait(0.4f);
    EXPECT_NEAR(button->transform().localScale().x, 1.2f, 1e-3f);
    EXPECT_NEAR(button->transform().localScale().y, 1.2f, 1e-3f) << "the top of a pulse is uniform";
    h->Wait(0.4f);
    EXPECT_NEAR(button->transform().localScale().y, 2.0f, 1e-3f) << "and it returns to its own shape";
    EXPECT_TRUE(pulse->Pulsing());

    // Stopped while growing: it still shrinks back, then rests.
    h->Wait(0.2f);
    pulse->Stop();
    h->Wait(0.7f);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(1.0f, 2.0f, 1.0f));
    EXPECT_FALSE(pulse->Pulsing());
    h->Wait(1.0f);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(1.0f, 2.0f, 1.0f));
}

TEST_F(EffectsTest, ASecondAttractKeepsOneBeatAndHidingEndsThePulseAtOnce) {
    engine::GameObject* once = Element("Once");
    engine::GameObject* twice = Element("Twice");
    auto* a = once->AddComponent<game::AttractAttention>();
    auto* b = twice->AddComponent<game::AttractAttention>();
    a->Init();
    b->Init();
    a->Attract();
    b->Attract();
    h->Wait(0.1f);
    b->Attract();
    for (int frame = 0; frame < 120; ++frame) {
        h->Frames(1);
        ASSERT_NEAR(twice->transform().localScale().x, once->transform().localScale().x, 1e-5f) << frame;
    }

    h->Wait(0.2f);
    twice->SetActive(false);
    EXPECT_FALSE(b->active);
    EXPECT_EQ(twice->transform().localScale(), glm::vec3(1.0f));
    h->Wait(1.0f);
    EXPECT_EQ(twice->transform().localScale(), glm::vec3(1.0f)) << "nothing goes on writing the scale";

    // With stopOnDisable cleared the pulse outlives the hiding.
    a->stopOnDisable = false;
    once->SetActive(false);
    EXPECT_TRUE(a->active);
    h->Wait(0.3f);
    once->SetActive(true);
    EXPECT_TRUE(a->Pulsing());
}

TEST_F(EffectsTest, AGaugeNeedleEasesToItsClampedValue) {
    engine::GameObject* object = scene->CreateObject("Needle");
    auto* needle = object->AddComponent<game::PressureArrow>();
    needle->startAngle = -90.0f;
    needle->endAngle = 90.0f;
    needle->axis = {0, 0, 1};
    const struct {
        float set;
        float value;
    } cases[] = {{20, 20}, {55, 40}, {-3, 0}, {40, 40}};
    for (const auto& c : cases) {
        needle->SetValue(c.set);
        EXPECT_EQ(needle->value, c.value) << c.set;
    }
    h->Frames(1);
    EXPECT_NEAR(needle->renderValue, 4.0f, 1e-4f) << "a tenth of the way each frame";
    h->Wait(5.0f);
    EXPECT_NEAR(needle->percent, 1.0f, 1e-4f);
    const glm::quat full = engine::AngleAxis(90.0f, {0, 0, 1});
    EXPECT_NEAR(std::abs(glm::dot(object->transform().localRotation(), full)), 1.0f, 1e-4f);

    needle->shake = true;
    for (int frame = 0; frame < 60; ++frame) {
        h->Frames(1);
        const float angle =
            glm::degrees(glm::angle(object->transform().localRotation() * glm::inverse(full)));
        ASSERT_LE(angle, 2.0f + 1e-3f);
    }
}

}  // namespace
