/*
 * Follows tweens through their lives: ids, delays, callback order, cancelling by id, object,
 * component or owner, and what happens when a target goes away or a callback throws. Starters on
 * Tween register work with the fixture's manager, and nothing is written until Frames(n) steps it.
 * Sixty frames make a second, so a 0.1 s tween takes six. Settings such as delay, owner and
 * callbacks are chained onto the starter's result before the first of those frames runs.
 */
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using tweentest::FakeTint;
using tweentest::TweenFixture;

namespace {

using Control = TweenFixture;

// Searches the whole log, not just its latest line, so an error from an earlier step of the test
// counts too.
bool LoggedErrors() {
    for (const LogLine& line : Log::Lines())
        if (line.level == LogLevel::Error) return true;
    return false;
}

TEST_F(Control, IdsAreNeverZeroAndNeverRepeat) {
    GameObject* box = Make("Box");
    std::set<int> ids;
    for (int i = 0; i < 50; ++i) {
        // No frame runs inside the loop, so no tween finishes and gives up its id in between.
        const int id = Tween::MoveLocal(box, {0, 0, 0}, 0.1f).Id();
        // Zero is what a starter reports when it has started nothing, so no real tween may use it.
        EXPECT_NE(id, 0);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 50u);
}

TEST_F(Control, AMissingTargetStartsNothingAndSaysSo) {
    // The chain goes on after the failed start: setters on the empty result must do nothing, which
    // spares callers a check before SetEase.
    EXPECT_EQ(Tween::MoveLocal(nullptr, {1, 1, 1}, 1.0f).SetEase(Ease::OutBack).Id(), 0);
    EXPECT_TRUE(Log::Contains("MoveLocal: no target object"));
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(Control, WithoutAManagerStartersDoNothing) {
    world.SetService<TweenManager>(nullptr);
    GameObject* box = Make("Box");
    EXPECT_EQ(Tween::ScaleLocal(box, {2, 2, 2}, 0.1f).Id(), 0);
    // Cancelling by object returns how many tweens were stopped, so without a manager the count is
    // 0 and reads as false.
    EXPECT_FALSE(Tween::Cancel(*box));
    EXPECT_TRUE(Log::Contains("no tween manager"));
}

TEST_F(Control, CancellingByIdStopsTheTweenWhereItIsWithoutCompletion) {
    GameObject* box = Make("Box");
    bool completed = false;
    const int id = Tween::MoveLocalX(box, 1.0f, 0.1f).OnComplete([&] { completed = true; }).Id();
    const int other = Tween::MoveLocalY(box, 1.0f, 0.1f).Id();
    Frames(3);
    EXPECT_TRUE(Tween::Cancel(id));
    // The first call used the id up. A second one finds nothing and reports so, which lets callers
    // keep an old id.
    EXPECT_FALSE(Tween::Cancel(id));
    Frames(6);
    EXPECT_FALSE(completed);
    // Three of six frames are done, so x stays at 0.5, neither going back to 0 nor jumping to 1.
    // The y tween has its own id and runs to its end.
    EXPECT_NEAR(box->transform().localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(box->transform().localPosition().y, 1.0f);
    EXPECT_FALSE(Tween::IsTweening(id));
    EXPECT_FALSE(Tween::IsTweening(other));
}

TEST_F(Control, CancellingAnObjectStopsAllItsTweensAndNoOthers) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    int completions = 0;
    Tween::MoveLocal(a, {1, 1, 1}, 0.1f).OnComplete([&] { ++completions; });
    // This one is still waiting out its delay when the object is cancelled, and it must be counted
    // and stopped like the others.
    Tween::ScaleLocal(a, {2, 2, 2}, 0.1f).SetDelay(0.05f).OnComplete([&] { ++completions; });
    Tween::Value(a, 0.0f, 1.0f, 0.1f, nullptr).OnComplete([&] { ++completions; });
    Tween::MoveLocal(b, {1, 1, 1}, 0.1f).OnComplete([&] { ++completions; });
    EXPECT_TRUE(Tween::IsTweening(*a));
    EXPECT_EQ(Tween::Cancel(*a), 3);
    EXPECT_FALSE(Tween::IsTweening(*a));
    Frames(10);
    // The single completion is b's. Position a is still the origin because its tweens were
    // cancelled before any frame ran.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(a->transform().localPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(b->transform().localPosition(), glm::vec3(1, 1, 1));
}

TEST_F(Control, AComponentsTweensAreCancelledByTheComponentOrItsObject) {
    // Each round builds a fresh panel, so the component and the object are each tried against two
    // live tweens.
    for (bool byComponent : {true, false}) {
        GameObject* panel = Make("Panel");
        FakeTint* group = panel->AddComponent<FakeTint>(glm::vec4(1, 1, 1, 0));
        bool completed = false;
        Tween::Alpha(*group, 1.0f, 0.1f).OnComplete([&] { completed = true; });
        // This value tween drives nothing on the component and is tied to it only by the first
        // argument, yet it counts towards the two.
        Tween::Value(group, 0.0f, 1.0f, 0.1f, nullptr);
        Frames(3);
        EXPECT_TRUE(Tween::IsTweening(*group));
        if (byComponent)
            EXPECT_EQ(Tween::Cancel(*group), 2);
        else
            EXPECT_EQ(Tween::Cancel(*panel), 2);
        Frames(6);
        EXPECT_FALSE(completed);
        // Alpha began at 0 and was stopped after three of six frames, so it keeps the halfway
        // value.
        EXPECT_NEAR(group->tint.a, 0.5f, 1e-4f);
    }
}

TEST_F(Control, SetOwnerMakesATweenCancellableByThatObject) {
    GameObject* box = Make("Box");
    GameObject* controller = Make("Controller");
    FakeTint* owner = controller->AddComponent<FakeTint>();
    // The tween moves the box but now also answers to a component on another object, so cancelling
    // that component ends it.
    const int id = Tween::MoveLocalX(box, 1.0f, 0.1f).SetOwner(*owner).Id();
    EXPECT_TRUE(Tween::IsTweening(*owner));
    EXPECT_EQ(Tween::Cancel(*owner), 1);
    EXPECT_FALSE(Tween::IsTweening(id));
}

TEST_F(Control, TweensOnInactiveObjectsKeepRunning) {
    GameObject* window = Make("Window");
    // Being inactive does not pause a tween, so a window can be scaled while it is hidden and its
    // completion still arrives.
    window->SetActive(false);
    bool completed = false;
    Tween::ScaleLocal(window, {1.1f, 1.1f, 1.1f}, 0.1f).OnComplete([&] { completed = true; });
    Frames(6);
    EXPECT_EQ(window->transform().localScale(), glm::vec3(1.1f, 1.1f, 1.1f));
    EXPECT_TRUE(completed);
}

TEST_F(Control, ATweenWhoseTargetIsDestroyedStopsSilently) {
    GameObject* gem = Make("Gem");
    GameObject* child = Make("Shine", gem);
    // All callbacks share one counter, so a single late call from any of the three tweens shows
    // up.
    int calls = 0;
    Tween::MoveLocal(gem, {1, 0, 0}, 0.2f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    // Only the parent is destroyed below; tweens on its child have to stop with it.
    Tween::Alpha(child, 0.0f, 0.2f).OnComplete([&] { ++calls; });
    Tween::Value(child, 0.0f, 1.0f, 0.2f, [&](float) { ++calls; });
    Frames(3);
    const int before = calls;
    gem->Destroy();  // destruction waits for the end of the frame; the tweens stop at once
    // Twenty frames outlast the twelve that the tweens would have needed, so a surviving one would
    // have completed by now.
    Frames(20);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(tweens.Count(), 0u);
    // Losing a target is an ordinary way for a tween to end and must not be logged as an error.
    EXPECT_FALSE(LoggedErrors());
}

TEST_F(Control, ATweenOwnedByADestroyedComponentStops) {
    GameObject* panel = Make("Panel");
    FakeTint* group = panel->AddComponent<FakeTint>(glm::vec4(1, 1, 1, 0));
    int values = 0;
    Tween::Value(group, 0.0f, 1.0f, 0.2f, [&](float) { ++values; });
    Frames(2);
    // Only the component goes while its panel lives on, so the tween has to watch the component
    // itself.
    GameObject::Destroy(group);
    Frames(10);
    EXPECT_EQ(values, 2);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(Control, DelayHoldsTheTweenAndItsStartIsTakenWhenTheDelayEnds) {
    GameObject* box = Make("Box");
    int updates = 0;
    Tween::MoveLocalX(box, 10.0f, 0.1f).SetDelay(0.2f).OnUpdate([&] { ++updates; });
    Frames(6);
    EXPECT_EQ(updates, 0);
    box->transform().SetLocalPosition({4, 0, 0});  // moved while the tween waits
    Frames(6 + 3);
    // The delay takes twelve frames, so three of the six moving frames have run: 4 + (10 - 4) *
    // 0.5 = 7. A start taken at creation would give 5.
    EXPECT_NEAR(box->transform().localPosition().x, 7.0f, 1e-3f);
    Frames(3);
    EXPECT_EQ(box->transform().localPosition().x, 10.0f);
}

TEST_F(Control, AZeroLengthTweenAppliesAtTheNextStepAndCompletes) {
    GameObject* box = Make("Box");
    int completions = 0;
    Tween::MoveLocal(box, {0, 5, 0}, 0.0f).OnComplete([&] { ++completions; });
    // Even with no duration the starter itself writes nothing, so settings chained after it still
    // apply.
    EXPECT_EQ(box->transform().localPosition(), glm::vec3(0, 0, 0));
    Frames(1);
    EXPECT_EQ(box->transform().localPosition(), glm::vec3(0, 5, 0));
    EXPECT_EQ(completions, 1);
    Frames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Control, ADelayedZeroLengthTweenAppliesWhenTheDelayEnds) {
    float speed = 1.0f;
    Tween::Value(nullptr, 1.0f, -1.0f, 0.0f, [&](float v) { speed = v; }).SetDelay(0.1f);
    Frames(5);
    EXPECT_EQ(speed, 1.0f);
    // The delay of 0.1 s is six frames; the write comes on the sixth, not one frame later.
    Frames(1);
    EXPECT_EQ(speed, -1.0f);
}

TEST_F(Control, EachStepWritesThenUpdatesAndTheLastOneCompletes) {
    std::vector<std::string> journal;
    GameObject* box = Make("Box");
    Tween::Value(box, 0.0f, 1.0f, 2.0f / 60.0f, [&](float v) {
        journal.push_back("value " + std::to_string(v));
    }).OnUpdate([&] {
          journal.push_back("update");
      }).OnComplete([&] { journal.push_back("complete"); });
    float seenByUpdate = -1.0f;
    Tween::MoveLocalX(box, 2.0f, 1.0f / 60.0f).OnUpdate([&] {
        // Reading 2 here proves that the position is written before the update callback runs.
        seenByUpdate = box->transform().localPosition().x;
    });
    // The value tween needs two frames; the third shows that nothing is called after completion.
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"value " + std::to_string(0.5f), "update",
                                                 "value " + std::to_string(1.0f), "update", "complete"}));
    EXPECT_EQ(seenByUpdate, 2.0f);
}

TEST_F(Control, ACallbackCancellingItsOwnTweenEndsItWithoutCompletion) {
    bool completed = false;
    int updates = 0;
    int id = 0;
    // The tween lasts one frame, so its only update falls in the step that would also complete it,
    // and the cancel must be noticed between the two. Capturing id by reference lets the callback
    // see the value assigned once the chain returns; a copy would hold 0.
    id = Tween::Value(nullptr, 0.0f, 1.0f, 1.0f / 60.0f, nullptr)
             .OnUpdate([&] {
                 ++updates;
                 Tween::Cancel(id);
             })
             .OnComplete([&] { completed = true; })
             .Id();
    Frames(3);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(completed);
}

TEST_F(Control, ACompletionMayStartTheNextTweenOnTheSameObject) {
    GameObject* button = Make("Button");
    bool stillTweeningInCompletion = true;
    Tween::ScaleLocal(button, {1.2f, 1.2f, 1.2f}, 0.05f).OnComplete([&] {
        // The finished tween is already off the books when its completion runs, so the object
        // counts as idle here.
        stillTweeningInCompletion = Tween::IsTweening(*button);
        // This adds a tween while the manager is in the middle of a step. It has to survive that
        // step without being advanced by it.
        Tween::ScaleLocal(button, {1, 1, 1}, 0.05f).SetEase(Ease::InCubic);
    });
    Frames(3);
    EXPECT_FALSE(stillTweeningInCompletion);
    EXPECT_TRUE(Tween::IsTweening(*button));
    EXPECT_EQ(button->transform().localScale(),
              glm::vec3(1.2f, 1.2f, 1.2f));  // the next one begins next frame
    Frames(1);
    // One of three frames with InCubic removes only 1/27 of the 0.2 difference, so the scale is
    // about 1.193.
    EXPECT_LT(button->transform().localScale().x, 1.2f);
    Frames(2);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(1, 1, 1));
}

TEST_F(Control, ASecondMoveTakesOverByCancellingTheFirstWhenItBegins) {
    GameObject* drag = Make("Drag");
    const int first = Tween::Move(drag, {0, 1, 0}, 0.2f).SetEase(Ease::OutCubic).Id();
    // The update callback is first called once the delay is over, which makes it the moment of
    // takeover. It repeats every frame, and the later cancels find nothing to stop.
    Tween::Move(drag, {0, 0, 0}, 0.1f).SetDelay(0.1f).SetEase(Ease::InCubic).OnUpdate([first] {
        Tween::Cancel(first);
    });
    Frames(6);
    // Halfway through its twelve frames OutCubic gives 1 - 0.5^3 = 0.875, and the second move
    // starts from about there.
    const float reached = drag->transform().position().y;
    EXPECT_GT(reached, 0.5f);
    Frames(1);
    EXPECT_FALSE(Tween::IsTweening(first));
    Frames(6);
    // If the first move were still running, it would pull y back towards 1.
    EXPECT_EQ(drag->transform().position(), glm::vec3(0, 0, 0));
}

TEST_F(Control, AThrowingCallbackIsLoggedAndDropsOnlyItsTween) {
    GameObject* box = Make("Box");
    bool completed = false;
    Tween::Value(box, 0.0f, 1.0f, 0.1f, nullptr)
        .OnUpdate([] { throw std::runtime_error("boom"); })
        .OnComplete([&] { completed = true; });
    // Shares the object with the throwing tween and must still reach its target.
    Tween::MoveLocalX(box, 1.0f, 0.1f);
    Frames(6);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(Log::Contains("boom"));
    // The log line carries the object's path as well as the exception text, so the failing tween
    // can be traced.
    EXPECT_TRUE(Log::Contains("/Box"));
    EXPECT_EQ(box->transform().localPosition().x, 1.0f);
    EXPECT_EQ(tweens.Count(), 0u);
}

}  // namespace
