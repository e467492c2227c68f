// The components that make objects react without a script of their own: a part that hops
// away, a key that floats, books knocked off a shelf, animation moments turned into events,
// and an inventory event turned into an action.
#include <gtest/gtest.h>

#include <cmath>

#include "core/EventManager.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "framework/AnimatorReactor.h"
#include "framework/Floatable.h"
#include "framework/FlyingObjectsGroup.h"
#include "framework/Inventory.h"
#include "framework/InventoryReactor.h"
#include "framework/Touchable.h"
#include "tests/game/controls/ControlsTestLevel.h"

namespace {

using controls_test::Fixture;
using game::ComponentEventType;

const std::string kRoot = "/Views/Reactive/";

glm::vec3 LocalPosition(Fixture& f, const std::string& name) {
    return f.h.Find(kRoot + name)->transform().localPosition();
}

TEST(ReactiveTest, ARemovableHopsUpThenFallsALittleLongerThanItRose) {
    struct Case {
        const char* name;
        bool spins;
    };
    for (const Case& c : {Case{"Chip", false}, Case{"Chip2", true}}) {
        SCOPED_TRACE(c.name);
        Fixture f("Reactive");
        // Both goals are worked out before the tap, because the hop moves the object they are
        // measured from.
        const glm::vec3 top = LocalPosition(f, c.name) + glm::vec3(0, 1, 0);
        const glm::vec3 bottom = LocalPosition(f, c.name) + glm::vec3(0, -3.5f, 0);
        ASSERT_TRUE(f.h.Tap(kRoot + c.name));
        f.h.Wait(0.25f);
        const glm::quat midway = f.h.Find(kRoot + c.name)->transform().localRotation();
        // The w part is the cosine of half the turn, so below 0.999 means more than about 5
        // degrees. Its sign is ignored because a quaternion and its negative describe the same
        // rotation.
        EXPECT_EQ(std::fabs(midway.w) < 0.999f, c.spins);  // turning only when asked to
        f.h.Wait(0.25f);
        EXPECT_NEAR(glm::length(LocalPosition(f, c.name) - top), 0.0f, 0.05f);
        f.h.Wait(0.5f);  // one second in: the fall (0.6 s) is not over yet
        EXPECT_GT(glm::length(LocalPosition(f, c.name) - bottom), 0.01f);
        // Rise and fall take 0.5 s and 0.6 s, so at 1.15 s the part has come to rest 3.5 below its
        // start.
        f.h.Wait(0.15f);
        EXPECT_NEAR(glm::length(LocalPosition(f, c.name) - bottom), 0.0f, 1e-4);
        // Three whole turns end where they began.
        EXPECT_NEAR(std::fabs(f.h.Find(kRoot + c.name)->transform().localRotation().w), 1.0f, 1e-4);
        EXPECT_EQ(f.level->Count(c.name, ComponentEventType::Action), 1);
    }
}

TEST(ReactiveTest, AFloatablePopsInThenBobsAndSpinsUntilItGoes) {
    Fixture f("Reactive");
    auto* key = f.Get<game::Floatable>(kRoot + "Key");
    const float y0 = LocalPosition(f, "Key").y;
    engine::Transform& t = key->transform();
    key->Activate();
    // The scale drops to 0.01 inside the call, before any frame runs, so the key does not flash at
    // full size first.
    EXPECT_FLOAT_EQ(t.localScale().x, 0.01f);
    f.h.Wait(0.15f);
    EXPECT_NEAR(t.localScale().x, 1.0f, 0.1f);
    float widest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        f.h.Frames(1);
        // Follows the largest scale over half a second. The later tween takes over before the
        // swell is complete, so the peak stays short of 1.7.
        widest = std::max(widest, t.localScale().x);
    }
    EXPECT_GT(widest, 1.3f);  // the swell toward 1.7 times
    EXPECT_LT(widest, 1.7f);
    f.h.Wait(0.35f);  // one second in
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-3);
    // The bob takes one second down and one back up, and the spin makes one full turn in the same
    // two seconds. At the halfway mark w is the cosine of 90 degrees, which is 0.
    EXPECT_NEAR(t.localPosition().y, y0 - 0.15f, 0.01f);
    EXPECT_NEAR(std::fabs(t.localRotation().w), 0.0f, 0.03f);  // half a turn about y
    f.h.Wait(1.0f);
    EXPECT_NEAR(t.localPosition().y, y0, 0.01f);
    EXPECT_NEAR(std::fabs(t.localRotation().w), 1.0f, 1e-3);
    engine::GameObject* object = &key->gameObject();
    // Bobbing and spinning do not end by themselves, so the object is destroyed with tweens still
    // running on it. The following frame must get along without the object.
    EXPECT_TRUE(engine::Tween::IsTweening(*object));
    object->Destroy();
    f.h.Frames(1);
    EXPECT_EQ(f.h.Find(kRoot + "Key"), nullptr);
}

TEST(ReactiveTest, APressKnocksTheBooksFlyingAndUncoversThePickupLater) {
    Fixture f("Reactive");
    auto* shelf = f.Get<game::FlyingObjectsGroup>(kRoot + "Shelf");
    auto* pickup = f.Get<game::Touchable>(kRoot + "Pickup");
    EXPECT_FALSE(pickup->isEnabled);
    EXPECT_FALSE(pickup->collider->enabled());
    // Copied by value before the press, as the book is moved by physics afterwards and later
    // destroyed.
    const glm::vec3 bookAt = f.h.Find(kRoot + "Book1")->transform().position();

    f.Down(f.ScreenOf(kRoot + "Shelf"));
    f.Up();
    EXPECT_TRUE(shelf->booksDown);
    EXPECT_EQ(f.Plays("AnimationWhoosh10"), 1u);
    EXPECT_FALSE(f.h.Find(kRoot + "Shelf")->GetComponent<engine::Collider>()->enabled());
    auto* body = f.Get<engine::Rigidbody>(kRoot + "Book1");
    // Until the press the books are kinematic and stay put. Clearing that flag and switching
    // gravity on hands them over to the physics.
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(body->useGravity);
    f.h.Wait(0.35f);
    EXPECT_FALSE(pickup->isEnabled);  // still neither tappable nor hinted
    EXPECT_FALSE(pickup->hintEnabled);
    EXPECT_GT(f.h.Find(kRoot + "Book1")->transform().position().z, bookAt.z + 0.5f);  // pushed away
    // Brings the time to 0.55 s. The pickup must still be covered at 0.35 s and free by now, so it
    // cannot be taken while the books are in front of it.
    f.h.Wait(0.2f);
    EXPECT_TRUE(pickup->isEnabled);
    EXPECT_TRUE(pickup->hintEnabled);
    EXPECT_TRUE(pickup->collider->enabled());
    // A second press does nothing more.
    shelf->OnPointerDown({});
    // The handler was called directly because the shelf's collider is off and a pointer press
    // would no longer reach it. The booksDown state must stop the second run by itself.
    EXPECT_EQ(f.Plays("AnimationWhoosh10"), 1u);
    f.h.Wait(2.5f);
    EXPECT_EQ(f.h.Find(kRoot + "Book1"), nullptr);
    EXPECT_EQ(f.h.Find(kRoot + "Book2"), nullptr);
}

TEST(ReactiveTest, APressOverTheInterfaceLeavesTheShelfStanding) {
    Fixture f("Reactive");
    f.level->pointerOverUi = true;
    f.Down(f.ScreenOf(kRoot + "Shelf"));
    f.Up();
    EXPECT_FALSE(f.Get<game::FlyingObjectsGroup>(kRoot + "Shelf")->booksDown);
    EXPECT_EQ(f.Plays("AnimationWhoosh10"), 0u);
    // Still kinematic means that the press was refused before any book was released, not merely
    // that the sound was held back.
    EXPECT_TRUE(f.Get<engine::Rigidbody>(kRoot + "Book1")->isKinematic);
}

TEST(ReactiveTest, TheBooksFlyTheSameWayForTheSameSeed) {
    auto flight = [](uint32_t seed) {
        Fixture f("Reactive");
        // Seeded after the scene has loaded and before the press, so random numbers drawn while
        // loading cannot shift the ones the flight uses.
        f.h.engine().random.Seed(seed);
        f.Down(f.ScreenOf(kRoot + "Shelf"));
        f.Up();
        // Late enough for the paths to differ and early enough that the books still exist; they
        // are removed some seconds after the press.
        f.h.Wait(0.4f);
        return std::make_pair(f.h.Find(kRoot + "Book1")->transform().position(),
                              f.h.Find(kRoot + "Book2")->transform().position());
    };
    const auto first = flight(42);
    const auto again = flight(42);
    const auto other = flight(7);
    // Equal seeds must give exactly equal positions, without a tolerance. The third flight shows
    // that the seed matters at all, since a fixed push would pass the first two checks.
    EXPECT_EQ(first.first, again.first);
    EXPECT_EQ(first.second, again.second);
    EXPECT_NE(first.first, other.first);
}

TEST(ReactiveTest, AnAnimatorReactorTurnsAnimationMomentsIntoEventsWhileSwitchedOff) {
    Fixture f("Reactive");
    auto* reactor = f.Get<game::AnimatorReactor>(kRoot + "Reactor");
    EXPECT_FALSE(reactor->isEnabled);
    // The component's own switch is off but its updates are on. Starting an animation and
    // reporting its moments must depend on the updates alone.
    EXPECT_TRUE(reactor->doUpdate);
    EXPECT_FALSE(reactor->collider->enabled());
    // Authored bindings start it by name; code may use the hashed id.
    ASSERT_TRUE(
        engine::ComponentRegistry::Instance().Call(*reactor, "StartAnimationByTrigger", std::string("Open")));
    f.h.Wait(1.2f);
    EXPECT_EQ(f.level->Sequence("Reactor"), "Start Action Stop Finish");
    EXPECT_TRUE(f.Get<engine::Animator>(kRoot + "Reactor")->IsInState("Open"));
    reactor->StartAnimationByTrigger(engine::Animator::StringToHash("Open"));
    // Checked before another frame runs, while the trigger is still waiting. This shows that the
    // hashed id reaches the same trigger as the name.
    EXPECT_TRUE(f.Get<engine::Animator>(kRoot + "Reactor")->IsTriggerSet("Open"));
}

TEST(ReactiveTest, AnAnimatorReactorWithoutAnAnimatorWarnsOnceAndStartsNothing) {
    Fixture f("Reactive");
    // The whole text is compared, so this string has to match the component's message letter for
    // letter.
    int warnings = 0;
    for (const auto& line : engine::Log::Lines())
        warnings +=
            line.text == "AnimatorReactor WARNING on Plain: no animator component fount on object!" ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    auto* plain = f.Get<game::AnimatorReactor>(kRoot + "Plain");
    EXPECT_FALSE(plain->isEnabled);
    plain->StartAnimationByTrigger("Open");
    // The name and the id are separate overloads, and each has to cope with the absent animator.
    plain->StartAnimationByTrigger(12);
    f.h.Frames(2);
    EXPECT_TRUE(f.level->journal.empty());
}

TEST(ReactiveTest, AnInventoryReactorActsOnItsEventAndItemEveryTime) {
    Fixture f("Reactive");
    game::InventoryItem key;
    // Items are matched by their type, so a bare item on the stack is enough to stand for the key.
    key.type = "Key16";
    game::InventoryItem rope;
    rope.type = "Rope16";
    using Inventory = game::EventManager::InventoryEventType;
    struct Case {
        Inventory type;
        game::InventoryItem* item;
        // A running total and not a count per case, because all cases share one fixture and one
        // journal.
        int actions;  // Action events so far
    };
    // Only selecting the key counts. Dropping it, selecting the rope and selecting nothing leave
    // the total at 1, and the repeat raises it to 2 because the reaction is not used up.
    const Case cases[] = {{Inventory::Select, &key, 1},
                          {Inventory::Drop, &key, 1},
                          {Inventory::Select, &rope, 1},
                          {Inventory::Select, nullptr, 1},
                          {Inventory::Select, &key, 2}};
    for (const Case& c : cases) {
        game::EventManager::FireInventoryEvent(c.type, c.item);
        EXPECT_EQ(f.level->Count("Watcher", ComponentEventType::Action), c.actions);
    }
    // Each reaction tells the hint logic twice: with its event, and once more on its own.
    EXPECT_EQ(f.level->hints, 4);
    // Its own switch does not matter; its object's does.
    f.Get<game::InventoryReactor>(kRoot + "Watcher")->Enable(false);
    game::EventManager::FireInventoryEvent(Inventory::Select, &key);
    EXPECT_EQ(f.level->Count("Watcher", ComponentEventType::Action), 3);
    f.h.Find(kRoot + "Watcher")->SetActive(false);
    // An inactive object misses the event for good: after reactivation the total goes from 3 to 4
    // with the next event, with no catching up.
    game::EventManager::FireInventoryEvent(Inventory::Select, &key);
    EXPECT_EQ(f.level->Count("Watcher", ComponentEventType::Action), 3);
    f.h.Find(kRoot + "Watcher")->SetActive(true);
    game::EventManager::FireInventoryEvent(Inventory::Select, &key);
    EXPECT_EQ(f.level->Count("Watcher", ComponentEventType::Action), 4);
}

}  // namespace
