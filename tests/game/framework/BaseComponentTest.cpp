// The protocol every interaction component shares: the enable/activate switches on its
// collider, its listeners and the order its events reach them, the hint hook, and Kill.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/Touchable.h"
#include "tests/game/framework/FrameworkTestComponents.h"
#include "tests/harness/Harness.h"

namespace {

using framework_test::Journal;
using game::BaseComponent;
using game::ComponentEventType;

// A receiver that fails, or adds another listener to the sender while the event goes out.
class Meddler : public engine::Component, public game::IComponentEventReceiver {
public:
    bool fail = false;
    game::IComponentEventReceiver* addDuringDispatch = nullptr;
    // The journal line is written before anything else, so a test can see that the listener was
    // reached even when it then throws.
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const game::Payload&) override {
        Journal().push_back("Meddler");
        if (fail) throw std::runtime_error("listener failed");
        if (addDuringDispatch) {
            component->AddListener(addDuringDispatch);
            // Clearing the pointer makes the addition happen once; otherwise each later event
            // would add the same listener again.
            addDuringDispatch = nullptr;
        }
    }
};

class BaseComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The component types must be registered before the scene that uses them is loaded. The
        // one frame lets the level's Start initialise its components, and the journal is cleared
        // after that because it is shared by the whole process and may hold lines from setup or an
        // earlier test.
        framework_test::RegisterAll();
        harness::HarnessOptions options;
        options.assetRoot = HALVIK_TEST_DIR "/fixtures/framework";
        h = std::make_unique<harness::Harness>(options);
        ASSERT_TRUE(h->LoadScene("Taps"));
        h->Frames(1);
        Journal().clear();
        latch = h->Get<game::Touchable>("/Views/Desk/Latch");
        level = h->Get<framework_test::TestLevel>("/Level");
    }

    // The harness owns the scene, so the raw pointers below are valid only while it lives and
    // their objects have not been destroyed.
    std::unique_ptr<harness::Harness> h;
    game::Touchable* latch = nullptr;
    framework_test::TestLevel* level = nullptr;
};

TEST_F(BaseComponentTest, ColliderIsOnExactlyWhenEnabledAndActivated) {
    struct Case {
        bool enable;
        bool activate;
    };
    // The cases run on one object without a reset, so each starts from the state the last one left
    // and the collider has to switch both on and off.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(::testing::Message() << "enable " << c.enable << " activate " << c.activate);
        // Both orders of the two switches end the same.
        latch->Enable(c.enable);
        latch->Activate(c.activate);
        EXPECT_EQ(latch->collider->enabled(), c.enable && c.activate);
        latch->Activate(c.activate);
        latch->Enable(c.enable);
        EXPECT_EQ(latch->collider->enabled(), c.enable && c.activate);
    }
}

TEST_F(BaseComponentTest, ListenersHearInOrderThenTheHintHookRuns) {
    latch->value = 3.0f;
    latch->DispatchEvent(ComponentEventType::Snap);
    // "/Plain" has no receiver: skipped, and the rest still hear it.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Desk Snap Latch f3", "Extra Snap Latch f3", "hint Latch"}));
    // A listener entry without a receiver keeps its place as null, so the script list stays in
    // step with the listener list: three entries, of which two answer.
    EXPECT_EQ(latch->listenerScripts().size(), 3u);
    EXPECT_EQ(latch->listenerScripts()[2], nullptr);
}

TEST_F(BaseComponentTest, OnlyUpdateAndFinishStayAwayFromTheHintHook) {
    struct Case {
        ComponentEventType type;
        bool hinted;
    };
    const Case cases[] = {{ComponentEventType::Start, true},   {ComponentEventType::Stop, true},
                          {ComponentEventType::Update, false}, {ComponentEventType::Snap, true},
                          {ComponentEventType::Action, true},  {ComponentEventType::Tap, true},
                          {ComponentEventType::Finish, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        Journal().clear();
        latch->DispatchEvent(c.type, game::Payload(glm::vec3(1.0f)));
        // The scene gives the latch two working listeners, Desk and Extra, so an event leaves two
        // lines, and the hint makes a third.
        EXPECT_EQ(Journal().size(), c.hinted ? 3u : 2u);
        EXPECT_EQ(Journal().back() == "hint Latch", c.hinted);
    }
}

TEST_F(BaseComponentTest, NothingIsSentBeforeInit) {
    engine::GameObject* loose = h->engine().world.scenes.activeScene()->CreateObject("Loose");
    // Nothing calls Init on a component added this way, and the level knows only the components on
    // its own lists. Its events are therefore dropped before both the listeners and the hint hook.
    auto* fresh = loose->AddComponent<game::Touchable>();
    fresh->DispatchEvent(ComponentEventType::Action);
    EXPECT_FALSE(fresh->initialised());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(BaseComponentTest, ListenerAddedDuringADispatchIsReachedByIt) {
    engine::GameObject* o = h->Find("/Plain");
    auto* meddler = o->AddComponent<Meddler>();
    meddler->addDuringDispatch = h->Get<framework_test::RecordingView>("/Extra");
    // Extra already listens from the scene, and adding it again is not filtered out. The list
    // grows from Desk, Extra, Meddler to a fourth entry while the event is being sent, so Extra
    // hears it twice. A loop holding iterators or a saved size would break or miss the last one.
    latch->AddListener(meddler);
    latch->DispatchEvent(ComponentEventType::Tap, game::Payload(1));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Desk Tap Latch i1", "Extra Tap Latch i1", "Meddler",
                                                   "Extra Tap Latch i1", "hint Latch"}));
}

TEST_F(BaseComponentTest, ListenerFailureStopsTheDispatchButHintFailureIsSwallowed) {
    auto* meddler = h->Find("/Plain")->AddComponent<Meddler>();
    meddler->fail = true;
    latch->AddListener(meddler);
    // Extra is added a second time, behind the failing listener, so that a dispatch which carried
    // on would leave a line after "Meddler".
    latch->AddListener(h->Get<framework_test::RecordingView>("/Extra"));
    EXPECT_THROW(latch->DispatchEvent(ComponentEventType::Start), std::runtime_error);
    EXPECT_EQ(Journal().back(), "Meddler");

    meddler->fail = false;
    level->throwInHint = true;
    Journal().clear();
    EXPECT_NO_THROW(latch->DispatchEvent(ComponentEventType::Start));
    // The hook throws before it writes its line, so the last entry comes from the final listener.
    // This shows that all listeners were served before the hook ran.
    EXPECT_EQ(Journal().back(), "Extra Start Latch f0");
}

TEST_F(BaseComponentTest, DestroyedListenerIsSkipped) {
    h->Find("/Extra")->Destroy();
    // The frame lets the destruction take effect, so the latch is left with a listener whose
    // object is gone.
    h->Frames(1);
    latch->DispatchEvent(ComponentEventType::Stop);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Desk Stop Latch f0", "hint Latch"}));
}

TEST_F(BaseComponentTest, KillSwitchesOffAtOnceAndRemovesAtTheEndOfTheFrame) {
    // Turned off first so that the check below proves Kill switches it on again.
    latch->doUpdate = false;
    latch->Kill();
    EXPECT_FALSE(latch->isEnabled);
    EXPECT_TRUE(latch->doUpdate);
    EXPECT_FALSE(latch->collider->enabled());
    ASSERT_NE(h->Find("/Views/Desk/Latch"), nullptr);
    // Until the frame ends the object can still be found and read, which is why the checks above
    // may use the latch. After this line the pointer must not be used.
    h->Frames(1);
    EXPECT_EQ(h->Find("/Views/Desk/Latch"), nullptr);
}

TEST_F(BaseComponentTest, ComponentIdDefaultsToTheObjectName) {
    EXPECT_EQ(latch->componentId, "Latch");
    // This object is named "Gem", so the result shows that an id set in the scene is not replaced
    // by the object's name.
    EXPECT_EQ(h->Get<game::Touchable>("/Views/Desk/Gem")->componentId, "gemBlue");
}

}  // namespace
