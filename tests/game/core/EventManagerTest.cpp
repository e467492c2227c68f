/*
 * Checks how the static handler lists of EventManager add, remove and call their handlers, and
 * that each event family passes on its own arguments. Receivers append a line to the global list
 * `calls`; Fire empties that list, fires one system event and returns what was recorded, so a test
 * compares one firing with an expected sequence. Handlers can change the list, destroy a receiver
 * or throw while a firing runs. The handler lists outlive a single test, so the fixture empties
 * them before and after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/log/Log.h"

using game::EventManager;
using game::EventSubscription;
using game::Payload;
using SystemEventType = EventManager::SystemEventType;

namespace {

using Calls = std::vector<std::string>;
// One list for all receivers, so the order in which different receivers ran can be read from it.
Calls calls;

// A receiver with two operations of the system family; `during` runs inside the first one.
struct Receiver {
    explicit Receiver(std::string name) : name(std::move(name)) {}
    void OnSystemEvent(SystemEventType type, const Payload& data) {
        // An entry is name, numeric event type and payload kind: LevelCompleted without a payload
        // gives "a:7:none". The expected strings below therefore depend on the numeric values of
        // SystemEventType.
        calls.push_back(name + ":" + std::to_string(static_cast<int>(type)) + ":" + data.KindName());
        // Runs after the entry is recorded, so a hook that throws or removes handlers still leaves
        // the trace of this call.
        if (during) during();
    }
    void OnOther(SystemEventType, const Payload&) { calls.push_back(name + ":other"); }

    std::string name;
    std::function<void()> during;
};

// A receiver that is a scene object, so the bus can tell when it has died.
struct ObjectReceiver : engine::Object {
    void OnSystemEvent(SystemEventType, const Payload&) { calls.push_back("object"); }
    // Destroyed together with the object, which releases the token and takes the handler out of
    // the list.
    EventSubscription subscription;
};

struct EventManagerFixture : ::testing::Test {
    EventManagerFixture() {
        EventManager::Clear();
        calls.clear();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    // The body runs before the members a, b and c are destroyed, so the lists are emptied while
    // those receivers still exist.
    ~EventManagerFixture() override { EventManager::Clear(); }

    static void Add(Receiver& r) { EventManager::OnSystemEvent.Add(&r, &Receiver::OnSystemEvent); }
    static void Remove(Receiver& r) { EventManager::OnSystemEvent.Remove(&r, &Receiver::OnSystemEvent); }
    // Returns a copy, so a result survives the clearing done by the next call. If a handler
    // throws, nothing is returned and the caller has to read `calls` itself.
    static std::vector<std::string> Fire(SystemEventType type = SystemEventType::LevelCompleted,
                                         Payload data = {}) {
        calls.clear();
        EventManager::FireSystemEvent(type, data);
        return calls;
    }

    Receiver a{"a"}, b{"b"}, c{"c"};
};

TEST_F(EventManagerFixture, FiringWithoutHandlersDoesNothing) {
    EXPECT_TRUE(Fire().empty());
    EventManager::FireTouchEvent(EventManager::TouchEventType::Pinch, 0.5f);
    EventManager::FireLevelEvent(EventManager::LevelEventType::OpenView, nullptr, 3);
    EXPECT_EQ(EventManager::OnSystemEvent.Count(), 0u);
}

TEST_F(EventManagerFixture, HandlersRunInSubscriptionOrderWithTheSameArguments) {
    Add(b);
    // The order b, a, c differs from the alphabetical one, so a list sorted by name or by
    // declaration would fail.
    Add(a);
    Add(c);
    EXPECT_EQ(Fire(SystemEventType::OpenMenu, 2), (Calls{"b:11:int", "a:11:int", "c:11:int"}));
}

// The list rules as a table: a sequence of adds (+) and removes (-) by receiver name, then the
// order one firing produces.
struct ListCase {
    const char* steps;
    Calls expected;
};

TEST_F(EventManagerFixture, AddAndRemoveFollowTheListRules) {
    const ListCase cases[] = {
        {"+a +a", {"a", "a"}},        // subscribed twice runs twice
        {"+a +a -a", {"a"}},          // one removal leaves one occurrence
        {"+a +b +a -a", {"a", "b"}},  // the last occurrence is the one removed
        {"+a +b -c", {"a", "b"}},     // removing a stranger changes nothing
        {"-a +a", {"a"}},             // removal before any add is harmless
        {"+a +b +c -b", {"a", "c"}},
        {"+a -a -a +b", {"b"}},
    };
    for (const ListCase& tc : cases) {
        EventManager::Clear();
        Receiver* byName[] = {&a, &b, &c};
        std::string steps = tc.steps;
        // A step takes three characters: sign, name, blank. "+a +b -c" is read at i = 0, 3 and 6;
        // the bound i + 1 < size still admits the last step, which has no blank after it.
        for (size_t i = 0; i + 1 < steps.size(); i += 3) {
            // Maps 'a', 'b' and 'c' to the indexes 0 to 2; a case must not use another letter, as
            // nothing checks the range.
            Receiver& r = *byName[steps[i + 1] - 'a'];
            steps[i] == '+' ? Add(r) : Remove(r);
        }
        Calls names;
        // Keeps only the first character of each entry, which is the whole name because the
        // receivers here have one-letter names.
        for (const std::string& call : Fire()) names.push_back(call.substr(0, 1));
        EXPECT_EQ(names, tc.expected) << tc.steps;
    }
}

TEST_F(EventManagerFixture, RemovalMatchesReceiverAndOperation) {
    // Has the same name as the fixture's receiver but another address, so removing it must go by
    // the object and not by the name.
    Receiver twin{"a"};
    EventManager::OnSystemEvent.Add(&a, &Receiver::OnOther);
    Add(a);
    Add(twin);
    // Same operation on another receiver, and another operation on the same receiver, stay.
    Remove(twin);
    // b was never added, so this matches an operation in the list but no receiver, and must leave
    // a:other in place.
    EventManager::OnSystemEvent.Remove(&b, &Receiver::OnOther);
    EXPECT_EQ(Fire(), (Calls{"a:other", "a:7:none"}));
    EXPECT_EQ(EventManager::OnSystemEvent.Count(&a, &Receiver::OnSystemEvent), 1u);
    EXPECT_EQ(EventManager::OnSystemEvent.Count(&twin, &Receiver::OnSystemEvent), 0u);
}

TEST_F(EventManagerFixture, AHandlerRemovedDuringAFiringStillRunsInItButNotAfter) {
    Add(a);
    Add(b);
    a.during = [&] { Remove(b); };
    EXPECT_EQ(Fire(), (Calls{"a:7:none", "b:7:none"}));
    // The hook removes b again in this second firing; b is already gone by then, and removing a
    // missing handler changes nothing.
    EXPECT_EQ(Fire(), (Calls{"a:7:none"}));
}

TEST_F(EventManagerFixture, AHandlerAddedDuringAFiringFirstRunsAtTheNextOne) {
    Add(a);
    a.during = [&] {
        Add(b);
        // Disarms the hook so that the second firing does not add b once more. It comes last
        // because it destroys the lambda that is running, along with its captures.
        a.during = nullptr;
    };
    EXPECT_EQ(Fire(), (Calls{"a:7:none"}));
    EXPECT_EQ(Fire(), (Calls{"a:7:none", "b:7:none"}));
}

TEST_F(EventManagerFixture, AHandlerMayRemoveItselfWhileItRuns) {
    Add(a);
    Add(b);
    a.during = [&] { Remove(a); };
    EXPECT_EQ(Fire(), (Calls{"a:7:none", "b:7:none"}));
    // With a out of the list its hook no longer runs either, so b is the one entry.
    EXPECT_EQ(Fire(), (Calls{"b:7:none"}));
}

TEST_F(EventManagerFixture, AFailingHandlerStopsTheFiringAndReachesTheCaller) {
    Add(a);
    Add(b);
    a.during = [] { throw std::runtime_error("receiver fault"); };
    // Cleared by hand because Fire cannot be used here: the exception would leave it before it
    // returns the entries.
    calls.clear();
    EXPECT_THROW(EventManager::FireSystemEvent(SystemEventType::LevelSelected), std::runtime_error);
    // a recorded its entry before throwing; b is missing because the exception ended the firing
    // before its turn.
    EXPECT_EQ(calls, (Calls{"a:5:none"}));
}

TEST_F(EventManagerFixture, AnEmptyPayloadReachesHandlersThatOnlyLookAtTheType) {
    Add(a);
    EXPECT_EQ(Fire(SystemEventType::LevelCompleted), (Calls{"a:7:none"}));
}

TEST_F(EventManagerFixture, ASubscriptionTokenRemovesItsHandlerWhenReleased) {
    {
        EventSubscription token = EventManager::OnSystemEvent.Subscribe(&a, &Receiver::OnSystemEvent);
        Add(b);
        EXPECT_TRUE(token.Active());
        // Both the token's handler and the plainly added one run while the token is in scope.
        EXPECT_EQ(Fire().size(), 2u);
    }
    // Leaving the block destroyed the token and with it the entry of a. b was added without a
    // token, so it stays until it is removed explicitly or the list is cleared.
    EXPECT_EQ(Fire(), (Calls{"b:7:none"}));

    // A token released after its list was emptied, or moved, releases once and harmlessly.
    EventSubscription first = EventManager::OnSystemEvent.Subscribe(&c, &Receiver::OnSystemEvent);
    EventSubscription second = std::move(first);
    EXPECT_FALSE(first.Active());
    // Emptying the list first means the release below finds no entry of its own to remove.
    EventManager::Clear();
    second.Release();
    EXPECT_FALSE(second.Active());
    EXPECT_TRUE(Fire().empty());
}

TEST_F(EventManagerFixture, ADestroyedObjectReceiverIsNotCalledFromAFiringInProgress) {
    auto victim = std::make_unique<ObjectReceiver>();
    Add(a);
    EventManager::OnSystemEvent.Add(victim.get(), &ObjectReceiver::OnSystemEvent);
    a.during = [&] { victim.reset(); };  // dies mid-firing, its handler still in the snapshot
    // Unlike a removed handler, which still runs in the firing under way, the handler of a dead
    // object is skipped, so no "object" entry appears.
    EXPECT_EQ(Fire(), (Calls{"a:7:none"}));
}

TEST_F(EventManagerFixture, AnObjectOwningItsTokenLeavesTheListWhenItDies) {
    auto owner = std::make_unique<ObjectReceiver>();
    owner->subscription = EventManager::OnSystemEvent.Subscribe(owner.get(), &ObjectReceiver::OnSystemEvent);
    EXPECT_EQ(Fire(), (Calls{"object"}));
    owner.reset();
    // The count is checked without firing again, which shows that the entry went at destruction
    // and not during a later firing.
    EXPECT_EQ(EventManager::OnSystemEvent.Count(), 0u);
}

// Every family hands its own arguments through unchanged.
struct AllFamilies {
    void OnInventory(EventManager::InventoryEventType type, game::InventoryItem* item) {
        seen.push_back("inventory " + std::to_string(static_cast<int>(type)) + (item ? " item" : " none"));
    }
    void OnLevel(EventManager::LevelEventType type, game::Level* level, const Payload& data) {
        seen.push_back("level " + std::to_string(static_cast<int>(type)) + (level ? " level " : " none ") +
                       std::to_string(data.As<int>()));
    }
    void OnView(EventManager::ViewEventType type, game::View*, const Payload& data) {
        seen.push_back("view " + std::to_string(static_cast<int>(type)) + " " + data.KindName());
    }
    void OnTouch(EventManager::TouchEventType type, const Payload& delta) {
        // A Swipe carries a vec2 and the other touch type used here a float. Reading the wrong
        // kind would log "payload read as", which the test below rules out.
        const glm::vec2 d = type == EventManager::TouchEventType::Swipe ? delta.As<glm::vec2>()
                                                                        : glm::vec2(delta.As<float>(), 0.0f);
        seen.push_back("touch " + std::to_string(static_cast<int>(type)) + " " + std::to_string(d.x));
    }
    std::vector<std::string> seen;
};

TEST_F(EventManagerFixture, EachFamilyDeliversItsOwnArguments) {
    AllFamilies r;
    EventManager::OnInventoryEvent.Add(&r, &AllFamilies::OnInventory);
    EventManager::OnLevelEvent.Add(&r, &AllFamilies::OnLevel);
    EventManager::OnViewEvent.Add(&r, &AllFamilies::OnView);
    EventManager::OnTouchEvent.Add(&r, &AllFamilies::OnTouch);
    EventManager::FireInventoryEvent(EventManager::InventoryEventType::Drop, nullptr);
    EventManager::FireLevelEvent(EventManager::LevelEventType::CloseView, nullptr, 4);
    EventManager::FireViewEvent(EventManager::ViewEventType::Complete, nullptr);
    EventManager::FireTouchEvent(EventManager::TouchEventType::Swipe, glm::vec2(12.0f, -3.0f));
    EventManager::FireTouchEvent(EventManager::TouchEventType::Pinch, 0.25f);
    // std::to_string prints a float with six decimals, so the swipe's x of 12 becomes "12.000000";
    // its y is not recorded.
    EXPECT_EQ(r.seen, (std::vector<std::string>{"inventory 5 none", "level 2 none 4", "view 0 none",
                                                "touch 0 12.000000", "touch 1 0.250000"}));
    EXPECT_FALSE(engine::Log::Contains("payload read as"));
}

}  // namespace
