/*
 * Runs each kind of tween, from moves, scales and turns to paths, plain values and tints, and
 * compares the outcome with values worked out by hand. A test sets a starting state, starts a
 * tween, steps it with Frames at sixty to the second and reads the transform, tint or callback
 * value. Halfway values get a tolerance, but many end values are compared exactly, because the
 * last step has to land on the target itself and not on a rounded blend. World-space results pass
 * through a parent's transform and so keep a tolerance.
 */
#include <cmath>
#include <vector>

#include "engine/math/Math.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using tweentest::FakeTint;
using tweentest::TweenFixture;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
// Lets tints be compared too: the colour goes through the vec3 overload and alpha, held in w, is
// checked apart.
void ExpectNear(const glm::vec4& a, const glm::vec4& b, float tolerance = 1e-4f) {
    ExpectNear(glm::vec3(a), glm::vec3(b), tolerance);
    EXPECT_NEAR(a.w, b.w, tolerance);
}

using Kinds = TweenFixture;

TEST_F(Kinds, MoveLocalRunsThroughItsEaseAndLandsOnTheTarget) {
    GameObject* box = Make("Box");
    box->transform().SetLocalPosition({1, 0, 0});
    Tween::MoveLocal(box, {1, 2, 4}, 1.0f).SetEase(Ease::OutCubic);
    Frames(30);
    // At half time OutCubic gives 1 - 0.5^3 = 0.875, so y is 1.75 and z is 3.5, while x has no
    // distance to cover.
    ExpectNear(box->transform().localPosition(), glm::vec3(1, 0, 0) + glm::vec3(0, 2, 4) * 0.875f);
    Frames(30);
    EXPECT_EQ(box->transform().localPosition(), glm::vec3(1, 2, 4));
    EXPECT_FALSE(Tween::IsTweening(*box));
}

TEST_F(Kinds, OneAxisMovesLeaveTheOtherAxesToOthers) {
    GameObject* box = Make("Box");
    box->transform().SetLocalPosition({1, 2, 3});
    Tween::MoveLocalY(box, -1.0f, 0.5f);
    Frames(15);
    box->transform().SetLocalPosition({5, box->transform().localPosition().y, 7});  // someone else moves x, z
    Frames(15);
    // Writing back a whole position remembered from the start would have reset x to 1 and z to 3.
    // The tween may touch y alone and must take the rest as it finds it.
    EXPECT_EQ(box->transform().localPosition(), glm::vec3(5, -1, 7));
}

TEST_F(Kinds, WorldMovesReachTheWorldTargetUnderAMovedParent) {
    GameObject* parent = Make("Parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = Make("Child", parent);
    // The parent sits at x = 10 with scale 2, so the child's local position has to become (-5,
    // 1.5, 0) to reach this world point.
    Tween::Move(child, {0, 3, 0}, 0.25f);
    GameObject* other = Make("Other", parent);
    other->transform().SetLocalPosition({1, 1, 1});
    Tween::MoveX(other, 4.0f, 0.25f);
    Frames(15);
    ExpectNear(child->transform().position(), {0, 3, 0});
    // This object began at (12, 2, 2) in the world; only x goes to 4.
    ExpectNear(other->transform().position(), {4, 2, 2});
}

TEST_F(Kinds, ScaleLocalReachesItsTarget) {
    GameObject* box = Make("Box");
    Tween::ScaleLocal(box, {0.5f, 2, 3}, 0.2f).SetEase(Ease::OutBounce);
    Frames(12);
    EXPECT_EQ(box->transform().localScale(), glm::vec3(0.5f, 2, 3));
}

TEST_F(Kinds, EulerTargetsBeyond360TurnTheWholeWay) {
    GameObject* item = Make("Item");
    // The end rotation equals the start, so blending the two along the shortest arc would not turn
    // at all. The angles themselves have to be interpolated.
    Tween::RotateLocal(item, {0, 1080, 0}, 1.0f);
    // Sum the heading's change frame by frame: three whole turns, always the same way round.
    auto heading = [&] {
        const glm::vec3 f = item->transform().forward();
        return std::atan2(f.x, f.z) * Rad2Deg;
    };
    float previous = heading();
    float turned = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        const float now = heading();
        // Each frame turns 18 degrees, and atan2 jumps at half a turn: going from 170 to -172
        // gives -342, which wraps to 18. This works as long as a frame turns by less than 180
        // degrees.
        const float step = WrapAngle180(now - previous);
        EXPECT_GT(step, 0.0f) << "frame " << i;
        turned += step;
        previous = now;
    }
    EXPECT_NEAR(turned, 1080.0f, 0.05f);
    ExpectNear(item->transform().forward(), {0, 0, 1});
}

TEST_F(Kinds, RotateAroundSpinsAboutTheObjectsOwnAxisAndKeepsGoingWhenIncremental) {
    GameObject* item = Make("Item");
    item->transform().SetLocalEulerAngles({90, 0, 0});  // tipped over: its own up is no longer world up
    const glm::vec3 ownUp = item->transform().up();
    Tween::RotateAround(item, {0, 1, 0}, 360.0f, 2.0f).SetLoops(-1, LoopType::Incremental);
    Frames(330);                                // 5.5 s: 990 degrees
    ExpectNear(item->transform().up(), ownUp);  // the spin axis stays put
    // The spin is multiplied on the right, which applies it in the object's own space; on the left
    // it would turn about the world's up axis. 990 degrees is two full passes plus three quarters
    // of a third.
    const glm::quat expected = EulerDegreesToQuat({90, 0, 0}) * AngleAxis(990.0f, {0, 1, 0});
    ExpectNear(item->transform().forward(), expected * glm::vec3(0, 0, 1), 1e-3f);
    EXPECT_TRUE(Tween::IsTweening(*item));
}

TEST_F(Kinds, PunchScaleWobblesAboutTheStartAndEndsOnIt) {
    GameObject* item = Make("Item");
    item->transform().SetLocalScale({2, 2, 2});
    // The punch is added to the scale, not multiplied: 2 + 1.4 = 3.4 is the most the first swing
    // aims for.
    Tween::PunchScale(item, glm::vec3(1.4f), 0.5f);
    float widest = 0.0f;
    // Both starting bounds lie beyond what the scale should reach, so the first frame replaces
    // them.
    float narrowest = 10.0f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        widest = std::max(widest, item->transform().localScale().x);
        narrowest = std::min(narrowest, item->transform().localScale().x);
    }
    EXPECT_GT(widest, 3.0f);     // well toward 1.7 x the start
    EXPECT_LT(narrowest, 1.5f);  // and back past it
    // Compared exactly, so repeated punches cannot make the scale drift.
    EXPECT_EQ(item->transform().localScale(), glm::vec3(2, 2, 2));
}

TEST_F(Kinds, PathMovesStartOnTheFirstPointEndOnTheLastAndGoAtEvenSpeed) {
    GameObject* arrow = Make("Arrow");
    // Bunched control points: the curve's own parameter runs very unevenly along it.
    const std::vector<glm::vec3> points{{0, 0, 0}, {0.2f, -1, 0}, {0.4f, -1, 0}, {6, 0, 0}};
    Tween::MovePath(arrow, BezierPath(points), 1.0f);
    // The object already stands on the path's first point, so the first step can be measured like
    // the rest.
    std::vector<glm::vec3> trail{arrow->transform().position()};
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        trail.push_back(arrow->transform().position());
    }
    // The first frame already moves by 1/60 of the length; no frame is spent on standing at the
    // start.
    ExpectNear(trail[1], BezierPath(points).PointAt(1.0f / 60.0f));
    EXPECT_EQ(trail.back(), glm::vec3(6, 0, 0));
    // Sixty equal steps share the arc length. The distance between two samples is a chord,
    // slightly shorter than its arc, which the one per cent tolerance below allows for.
    const float mean = BezierPath(points).Length() / 60.0f;
    for (size_t i = 1; i < trail.size(); ++i)
        EXPECT_NEAR(glm::length(trail[i] - trail[i - 1]), mean, mean * 0.01f) << "frame " << i;
}

TEST_F(Kinds, LocalPathsAreInTheParentsSpace) {
    GameObject* hud = Make("Hud");
    hud->transform().SetLocalPosition({100, 0, 0});
    GameObject* pointer = Make("Pointer", hud);
    Tween::MovePathLocal(pointer, BezierPath({{0, 0, 0}, {0, -1, 0}, {5, -1, 0}, {5, 0, 0}}), 0.5f);
    Frames(30);
    EXPECT_EQ(pointer->transform().localPosition(), glm::vec3(5, 0, 0));
    // The parent's offset of 100 is added to the local end point, giving 105; a path read in world
    // space would have ended at 5.
    ExpectNear(pointer->transform().position(), {105, 0, 0});
}

TEST_F(Kinds, APathWithTheWrongPointCountIsRefusedWithALogLine) {
    GameObject* arrow = Make("Arrow");
    // Two points can be put into a BezierPath, but they make it invalid, and the starter refuses
    // it with id 0.
    EXPECT_EQ(Tween::MovePath(arrow, BezierPath({{0, 0, 0}, {1, 1, 1}}), 1.0f).Id(), 0);
    EXPECT_TRUE(Log::Contains("3n + 1"));
    EXPECT_FALSE(Tween::IsTweening(*arrow));
}

TEST_F(Kinds, ValueTweensHandTheirValuesToTheCallback) {
    std::vector<float> seen;
    glm::vec4 colour(0.0f);
    Tween::Value(nullptr, 10.0f, 20.0f, 0.05f, [&](float v) { seen.push_back(v); });
    Tween::Value(nullptr, glm::vec4(1, 1, 1, 1), glm::vec4(1, 0, 0, 0.5f), 0.05f,
                 [&](const glm::vec4& c) { colour = c; });
    Frames(3);
    // 0.05 s is three frames, and each hands over one value. The first is already a third of the
    // way, about 13.33, so the starting 10 is never passed on.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 10.0f + 10.0f / 3.0f, 1e-3f);
    EXPECT_EQ(seen.back(), 20.0f);
    EXPECT_EQ(colour, glm::vec4(1, 0, 0, 0.5f));
}

TEST_F(Kinds, GenericTweensReadTheirStartThroughTheGetter) {
    GameObject* holder = Make("Holder");
    float speed = 4.0f;
    int reads = 0;
    // The comma operator counts the call and then returns the speed.
    Tween::To(
        holder, [&] { return ++reads, speed; }, [&](float v) { speed = v; }, 0.0f, 0.5f)
        .SetDelay(0.1f);
    speed = 8.0f;  // changed before the tween begins: the tween starts from here
    Frames(6 + 15);
    // After six frames of delay, fifteen of thirty have run: from 8 down to 0 gives 4. Starting
    // from the old 4 would give 2.
    EXPECT_NEAR(speed, 4.0f, 1e-3f);
    Frames(15);
    EXPECT_EQ(speed, 0.0f);
    // The getter is read once, when the tween begins. Reading it each frame would feed the tween
    // its own output.
    EXPECT_EQ(reads, 1);
}

// ---- colour and alpha ----------------------------------------------------------------------

TEST_F(Kinds, AlphaTweensKeepEachTargetsColour) {
    GameObject* panel = Make("Panel");
    FakeTint* image = panel->AddComponent<FakeTint>(glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    Tween::Alpha(panel, 0.0f, 0.2f);
    Frames(6);
    // Alpha is half gone after six of twelve frames, and the three colour channels must be written
    // back unchanged.
    ExpectNear(image->tint, {0.2f, 0.4f, 0.6f, 0.5f});
    Frames(6);
    ExpectNear(image->tint, {0.2f, 0.4f, 0.6f, 0.0f});
}

TEST_F(Kinds, ColourTweensRunEachTargetFromItsOwnStart) {
    GameObject* button = Make("Button");
    FakeTint* a = button->AddComponent<FakeTint>(glm::vec4(1, 1, 1, 1));
    FakeTint* b = button->AddComponent<FakeTint>(glm::vec4(0, 0, 0, 0));
    Tween::Color(button, {1, 0, 0, 1}, 0.1f);
    Frames(3);
    ExpectNear(a->tint, {1, 0.5f, 0.5f, 1});
    // Starting from transparent black, this one gains red and alpha, while the white one loses
    // green and blue. A start shared by both would give them the same tint.
    ExpectNear(b->tint, {0.5f, 0, 0, 0.5f});
    Frames(3);
    EXPECT_EQ(a->tint, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(b->tint, glm::vec4(1, 0, 0, 1));
}

TEST_F(Kinds, ColourTweensReachDescendantsOnlyWhenAsked) {
    struct Case {
        bool includeChildren;
        float childAlpha;
    };
    for (const Case& c : {Case{false, 1.0f}, Case{true, 0.0f}}) {
        GameObject* root = Make("Ghost");
        FakeTint* own = root->AddComponent<FakeTint>();
        GameObject* hidden = Make("Hidden", root);
        // Inactive children are included as well, so a hidden part does not show up later with its
        // old tint.
        hidden->SetActive(false);
        FakeTint* child = hidden->AddComponent<FakeTint>();
        Tween::Alpha(root, 0.0f, 0.1f, c.includeChildren);
        Frames(6);
        EXPECT_EQ(own->tint.a, 0.0f);
        EXPECT_EQ(child->tint.a, c.childAlpha) << "includeChildren " << c.includeChildren;
    }
}

TEST_F(Kinds, OneTintableComponentCanBeTweenedAlone) {
    GameObject* panel = Make("Panel");
    FakeTint* group = panel->AddComponent<FakeTint>(glm::vec4(1, 1, 1, 0));
    FakeTint* other = panel->AddComponent<FakeTint>(glm::vec4(1, 1, 1, 0));
    const int id = Tween::Alpha(*group, 1.0f, 0.1f).Id();
    EXPECT_NE(id, 0);
    Frames(6);
    EXPECT_EQ(group->tint.a, 1.0f);
    // Naming a component limits the tween to it, even though a second tintable sits on the same
    // object.
    EXPECT_EQ(other->tint.a, 0.0f);
}

TEST_F(Kinds, AnObjectWithoutTintablesStillRunsItsFadeToTheEnd) {
    GameObject* empty = Make("Empty");
    bool completed = false;
    // There is nothing to write, yet the time must still pass and the completion fire, or code
    // waiting for the fade would never go on.
    Tween::Alpha(empty, 0.0f, 0.1f, true).OnComplete([&] { completed = true; });
    Frames(6);
    EXPECT_TRUE(completed);
}

}  // namespace
