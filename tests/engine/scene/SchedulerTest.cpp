/*
 * Checks when delayed actions run, in which order, and what cancels them. Actions are scheduled
 * under an owner and a name; each fixture frame advances the clock by 1/60 s and then runs one
 * pass over the due ones. Cancelling by owner and name, cancelling all of an owner's actions, or
 * destroying the owner removes what is pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/time/InvokeMember.h"

using namespace engine;

namespace {

class Owner : public Component {};

struct SchedulerFixture : ::testing::Test {
    SchedulerFixture() { world.MakeCurrent(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.time.Advance(1.0f / 60.0f);
            world.RunDelayedActions();
        }
    }
    World world;
    // Declared after the world and before the owners, because members are initialized in this
    // order and the owners are created in this scene.
    Scene scene{"S"};
    Owner& a = *scene.CreateObject("A")->AddComponent<Owner>();
    Owner& b = *scene.CreateObject("B")->AddComponent<Owner>();
    std::vector<std::string> fired;
};

TEST_F(SchedulerFixture, DueActionsFireByTimeThenBySchedulingOrder) {
    world.scheduler.Invoke(a, "Late", 0.5f, [&] { fired.push_back("late"); });
    world.scheduler.Invoke(a, "First", 0.25f, [&] { fired.push_back("first"); });
    world.scheduler.Invoke(b, "Tie", 0.25f, [&] { fired.push_back("tie"); });
    // 14 frames are about 0.233 s, just short of the first delay.
    Frames(14);
    EXPECT_TRUE(fired.empty());
    Frames(1);  // exactly 0.25 s
    // Both are due in the same pass. The earlier call to Invoke goes first, even with different
    // owners.
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "tie"}));
    Frames(15);
    EXPECT_EQ(fired.back(), "late");
}

TEST_F(SchedulerFixture, ZeroDelayFiresOnTheNextPassNeverInsideTheCall) {
    world.scheduler.Invoke(a, "Outer", 0.0f, [&] {
        fired.push_back("outer");
        // Scheduled during a pass, this is due at once but waits for the next pass. An action that
        // reschedules itself with zero delay therefore cannot keep a pass from ending.
        world.scheduler.Invoke(a, "Inner", 0.0f, [&] { fired.push_back("inner"); });
    });
    EXPECT_TRUE(fired.empty());
    world.RunDelayedActions();
    EXPECT_EQ(fired, (std::vector<std::string>{"outer"}));
    world.RunDelayedActions();
    EXPECT_EQ(fired, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(SchedulerFixture, RepeatsCancelsByNameAndAllAndQueries) {
    int ticks = 0;
    world.scheduler.InvokeRepeating(a, "Tick", 1.0f, 1.0f, [&] { ++ticks; });
    world.scheduler.Invoke(a, "Other", 10.0f, [&] { fired.push_back("other"); });
    world.scheduler.Invoke(b, "Tick", 10.0f, [&] { fired.push_back("b"); });
    Frames(60 * 3);
    // Due at 1, 2 and 3 seconds.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(world.scheduler.IsInvoking(a, "Tick"));
    world.scheduler.Cancel(a, "Tick");
    EXPECT_FALSE(world.scheduler.IsInvoking(a, "Tick"));
    EXPECT_TRUE(world.scheduler.IsInvoking(a, "Other"));
    EXPECT_TRUE(world.scheduler.IsInvoking(b, "Tick"));  // same name, other owner
    world.scheduler.CancelAll(a);
    Frames(60 * 10);
    EXPECT_EQ(ticks, 3);
    // By now 13 seconds have passed. b's action was due at 10 and ran, while a's "Other", due at
    // the same time, had been cancelled.
    EXPECT_EQ(fired, (std::vector<std::string>{"b"}));
}

TEST_F(SchedulerFixture, ActionsOfADestroyedOwnerAreDropped) {
    scene.CreateObject("C");
    GameObject* c = scene.Find("/C");
    Owner& owner = *c->AddComponent<Owner>();
    world.scheduler.Invoke(owner, "Never", 0.1f, [&] { fired.push_back("never"); });
    // The scene hands over ownership, so the reset destroys the object and its Owner immediately.
    // The owner reference must not be used afterwards.
    std::unique_ptr<GameObject> gone = scene.DetachRoot(c);
    gone.reset();
    Frames(30);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(world.scheduler.PendingCount(), 0u);
}

}  // namespace

// A base operation overridden further down, scheduled by its base's member pointer.
class Door : public Component {
public:
    virtual void Open() { opened.push_back("door"); }
    std::vector<std::string> opened;
};
class MainDoor : public Door {
public:
    void Open() override { opened.push_back("main door"); }
};

TEST_F(SchedulerFixture, AMemberScheduledByNameRunsItsMostDerivedOverrideAndDiesWithItsOwner) {
    GameObject* object = scene.CreateObject("Door");
    auto& door = *object->AddComponent<MainDoor>();
    // The pointer names the base's virtual function, and a call through it is dispatched on the
    // object, so MainDoor's version runs.
    InvokeMember(world.scheduler, door, "Open", 0.5f, &Door::Open);
    EXPECT_TRUE(world.scheduler.IsInvoking(door, "Open"));
    Frames(30);
    EXPECT_EQ(door.opened, (std::vector<std::string>{"main door"}));

    InvokeMember(world.scheduler, door, "Open", 0.5f, &Door::Open);
    world.scheduler.Cancel(door, "Open");  // the name is the cancel key
    Frames(60);
    // Still the single entry from the first round.
    EXPECT_EQ(door.opened.size(), 1u);

    auto& other = *scene.CreateObject("Other")->AddComponent<MainDoor>();
    InvokeMember(other, "Open", 0.5f, &MainDoor::Open);  // on the current world
    other.gameObject().Destroy();
    // Destroy alone leaves the object in place until this flush, so it has to come before the
    // frames in which the action would fall due.
    world.FlushDestroyed();
    Frames(60);  // nothing runs on a destroyed owner (and nothing crashes)
    EXPECT_EQ(world.scheduler.PendingCount(), 0u);
}
