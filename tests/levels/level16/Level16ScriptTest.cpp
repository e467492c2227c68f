// The level script's reactions by view id and the faults mended in the level: the exit kept
// shut by the script whatever the scene says, reports of the other views changing nothing, the
// blue window's spot leading to the lock, the removal of a used target deferred to the end of
// the frame, authoring checks for taps on animated objects and for zero limits, the debug
// shortcuts kept out of reach of scene data, the winding key's item type, and the hints the
// level offers as the story goes on.
#include <gtest/gtest.h>

#include "boot/GameBoot.h"
#include "core/EventManager.h"
#include "core/SoundEngine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "framework/DragRotator.h"
#include "framework/Hints.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/MainDoorView.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "framework/View.h"
#include "levels/level16/BlueWindowView.h"
#include "levels/level16/DeskView.h"
#include "levels/level16/DollCageView.h"
#include "levels/level16/HiddenGemView.h"
#include "levels/level16/Level16.h"
#include "levels/level16/LeverMechanismView.h"
#include "levels/level16/TutorialAR.h"
#include "tests/levels/level16/Level16TestSupport.h"

namespace level16test {
namespace {

using game::EventManager;

class Level16Script : public Level16Test {
protected:
    game::Interactable* Spot(const std::string& name) const {
        return Get<game::Interactable>(path::Spot(name));
    }
    // Which views can be opened and which room targets are on, for comparing states.
    std::string State() const {
        std::string s;
        for (const auto& v : level()->views) s += v && v->isEnabled ? "1" : "0";
        s += "|";
        for (const auto& i : level()->interactables) s += i && i->isEnabled ? "1" : "0";
        s += Find(path::Exit)->activeSelf() ? "|exit" : "|-";
        return s;
    }
    void Report(const std::string& viewPath) {
        EventManager::FireViewEvent(EventManager::ViewEventType::Action, Get<game::View>(viewPath));
        EventManager::FireViewEvent(EventManager::ViewEventType::Complete, Get<game::View>(viewPath));
        h->Frames(1);
    }
    // The hint candidates now: the names of their components (or "View <id>").
    std::vector<std::string> HintNames() const {
        game::Hints::UpdateHintsList();
        std::vector<std::string> names;
        for (const auto& hint : game::Hints::availableHints) names.push_back(hint.name);
        return names;
    }
    bool Offers(const std::string& name) const {
        const auto names = HintNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(Level16Script, AtTheStartTheCageTheLockAndTheMainDoorAreShutAndTheExitHidden) {
    PlayLevelWithoutTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(level()->GetView(2)->isEnabled);
    EXPECT_FALSE(level()->GetView(4)->isEnabled);
    EXPECT_FALSE(level()->GetView(5)->isEnabled);
    EXPECT_FALSE(Spot("DollCageSpot")->isEnabled);
    EXPECT_FALSE(Spot("MainDoorSpot")->isEnabled);
    EXPECT_FALSE(Find(path::Exit)->activeSelf());
    for (int id : {0, 1, 3, 6, 7, 8, 9}) EXPECT_TRUE(level()->GetView(id)->isEnabled) << id;
}

TEST_F(Level16Script, TheExitIsShutByTheScriptEvenWhenTheSceneLeavesItOpen) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    // The scene as a careless author might leave it: the exit's spot switched on.
    engine::Subscription loaded = h->world().scenes.sceneLoaded.Connect([this](const std::string& name) {
        if (name != "Level16") return;
        if (auto* exitSpot = Get<game::Interactable>(path::ExitSpot)) exitSpot->isEnabled = true;
    });
    game::Game::instance->GotoLevel(16);
    ASSERT_TRUE(
        WaitUntil([this] { return level() && level()->state == game::Level::LevelState::Play; }, 15.0f));
    loaded.Release();
    EXPECT_FALSE(Get<game::Interactable>(path::ExitSpot)->isEnabled);
    EXPECT_FALSE(level()->complete);
}

TEST_F(Level16Script, ReportsOfTheOtherViewsChangeNothing) {
    PlayLevelWithoutTutorial();
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = State();
    for (const std::string& view : {path::Painting, path::Desk, path::DollCage, path::Nook, path::Shelf,
                                    path::Views + "/WingsCutScene"})
        Report(view);
    Wait(1.5f);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(OpenViewId(), -1);
}

TEST_F(Level16Script, AfterTheWindingTheBlueWindowsSpotLeadsToTheLockUntilTheKnobIsTurned) {
    PlayLevelWithoutTutorial();
    ASSERT_FALSE(HasFatalFailure());
    Report(path::BlueWindow);
    EXPECT_EQ(Spot("BlueWindowSpot")->reactionId, "4");
    EXPECT_FALSE(level()->GetView(1)->isEnabled);
    EXPECT_TRUE(Spot("BlueWindowSpot")->isEnabled);
    Wait(0.7f);
    EXPECT_EQ(OpenViewId(), 4);
    Back();
    EnterView("BlueWindowSpot");
    EXPECT_EQ(OpenViewId(), 4);

    // The knob turned: the spot goes off; the exit shows half a second later; the main door
    // view opens after a second and its spot comes on; the exit's spot waits for the door.
    Report(path::Views + "/DoorKnob");
    EXPECT_FALSE(Spot("BlueWindowSpot")->isEnabled);
    EXPECT_TRUE(Spot("MainDoorSpot")->isEnabled);
    EXPECT_FALSE(Find(path::Exit)->activeSelf());
    Wait(0.55f);
    EXPECT_TRUE(Find(path::Exit)->activeSelf());
    Wait(0.55f);
    EXPECT_EQ(OpenViewId(), 5);
    EXPECT_FALSE(Get<game::Interactable>(path::ExitSpot)->isEnabled);
    Wait(1.0f);

    // The door tapped: the wings' loop fades over 2 s, every other spot goes off, the exit's
    // spot comes on half a second later.
    const size_t fades =
        h->engine().audio.Recorder().Count(engine::AudioEvent::Kind::FadeTo, "LVL16_wings_work_lp");
    Tap(path::DoorTap);
    EXPECT_EQ(h->engine().audio.Recorder().Count(engine::AudioEvent::Kind::FadeTo, "LVL16_wings_work_lp"),
              fades + 1);
    EXPECT_EQ(OpenViewId(), -1);
    Wait(0.6f);
    EXPECT_TRUE(Get<game::Interactable>(path::ExitSpot)->isEnabled);
    for (const char* name : {"PaintingSpot", "MachineSpot", "DeskSpot", "NookSpot", "ShelfSpot"})
        EXPECT_FALSE(Spot(name)->isEnabled) << name;
}

TEST_F(Level16Script, AUsedTargetIsRemovedOnlyAtTheEndOfTheFrame) {
    PlayLevelWithoutTutorial();
    ASSERT_FALSE(HasFatalFailure());
    TakePaintingGear();
    EnterView("MachineSpot");
    const auto point = h->ScreenPointOf(path::GearTarget);
    ASSERT_TRUE(point);
    ASSERT_TRUE(inventory()->DropItem("Gear16", *point));
    // Within the drop's frame the target still answers; the view has already placed the gear.
    engine::GameObject* target = Find(path::GearTarget);
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->IsDestroying());
    EXPECT_TRUE(Find(path::Machine + "/GearMount/Gear")->activeSelf());
    h->Frames(1);
    EXPECT_FALSE(Find(path::GearTarget));
}

TEST_F(Level16Script, TheDebugShortcutsAreNotReachableFromSceneData) {
    const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find("Level16");
    if (!type) {
        game::RegisterGameComponents();
        type = engine::ComponentRegistry::Instance().Find("Level16");
    }
    ASSERT_TRUE(type);
    EXPECT_EQ(type->operations.count("Test"), 0u);
    EXPECT_EQ(type->operations.count("StartWingsCutSceneDebug"), 0u);

    // From a test they still put the level where they say.
    PlayLevelWithoutTutorial();
    ASSERT_FALSE(HasFatalFailure());
    level()->Test();
    EXPECT_FALSE(level()->GetView(4)->isEnabled);
    EXPECT_FALSE(Spot("BlueWindowSpot")->isEnabled);
    EXPECT_TRUE(level()->GetView(5)->isEnabled);
    EXPECT_TRUE(Spot("MainDoorSpot")->isEnabled);
    EXPECT_TRUE(Find(path::Exit)->activeSelf());
    Wait(0.6f);
    EXPECT_EQ(OpenViewId(), 5);
    Wait(1.0f);
    EXPECT_TRUE(Get<game::Touchable>(path::DoorTap)->isEnabled);
}

TEST_F(Level16Script, TheWindingKeyIsTheItemTheARTutorialPulses) {
    PlayLevelWithoutTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Get<game::Touchable>(path::WindingKeyPickup)->itemId, std::vector<std::string>{"Bolt16"});
    EXPECT_EQ(Get<game::Touchable>(path::WindingKeyTarget)->itemId, std::vector<std::string>{"Bolt16"});
    EXPECT_EQ(tutorialAr()->WindingKeyType(), "Bolt16");
}

// ---- authoring checks, on small scenes built here ---------------------------------------------

class AuthoringCheck : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        world.MakeCurrent();
        world.scenes.InstallScene(std::make_unique<engine::Scene>("T"));
        scene = world.scenes.activeScene();
        start = engine::Log::Lines().size();
    }
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return scene->CreateObject(name, parent);
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        const auto& lines = engine::Log::Lines();
        for (size_t i = start; i < lines.size(); ++i)
            if (lines[i].level == engine::LogLevel::Error) out.push_back(lines[i].text);
        return out;
    }
    engine::World world;
    engine::Scene* scene = nullptr;
    size_t start = 0;
};

TEST_F(AuthoringCheck, ANormalTapOnTheObjectItsViewAnimatesIsReported) {
    struct Case {
        const char* layout;  // where the latch's tap sits
        bool destroyAfterAction;
        bool reported;
    };
    for (const Case& c : {Case{"on the latch", true, true}, Case{"above the latch", true, true},
                          Case{"beside the latch", true, false}, Case{"on the latch, kept", false, false}}) {
        start = engine::Log::Lines().size();
        engine::GameObject* deskObject = Make("Desk");
        auto* desk = deskObject->AddComponent<game::DeskView>();
        engine::GameObject* book = Make("Book", deskObject);
        engine::GameObject* latch = Make("Latch", book);
        const std::string layout = c.layout;
        engine::GameObject* tapObject = layout.rfind("on the latch", 0) == 0 ? latch
                                        : layout == "above the latch"        ? book
                                                                             : Make("LatchTap", deskObject);
        auto* tap = tapObject->AddComponent<game::Touchable>();
        tap->touchableType = game::Touchable::TouchableType::Normal;
        tap->destroyAfterAction = c.destroyAfterAction;
        desk->bookTap = engine::Ref<game::Touchable>(tap);
        desk->latch = engine::Ref<engine::GameObject>(latch);
        desk->OnLoaded();
        const auto errors = Errors();
        EXPECT_EQ(!errors.empty(), c.reported) << c.layout;
        if (c.reported && !errors.empty()) {
            EXPECT_NE(errors.front().find("bookTap"), std::string::npos) << errors.front();
            EXPECT_NE(errors.front().find("latch"), std::string::npos) << errors.front();
        }
        deskObject->Destroy();
    }
}

TEST_F(AuthoringCheck, ALimitAViewMeasuresAgainstMustNotBeZero) {
    engine::GameObject* machineObject = Make("Machine");
    auto* machine = machineObject->AddComponent<game::LeverMechanismView>();
    auto* gear = Make("GearRotator", machineObject)->AddComponent<game::Rotator>();
    auto* lever = Make("Lever", machineObject)->AddComponent<game::DragRotator>();
    gear->maxAngle = 0.0f;
    lever->minAngle = -60.0f;
    machine->gearRot = engine::Ref<game::Rotator>(gear);
    machine->leverRot = engine::Ref<game::DragRotator>(lever);
    machine->OnLoaded();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors().front().find("gearRot.maxAngle"), std::string::npos) << Errors().front();

    // And a gear turned with a zero limit never pushes the blocker or frees the lever.
    engine::GameObject* blocker = Make("Blocker", machineObject);
    machine->metalBlocker = engine::Ref<engine::GameObject>(blocker);
    gear->currentAngle = 90.0f;
    machine->OnGearUpdate();
    EXPECT_FALSE(machine->blockerRemoved);
    EXPECT_EQ(blocker->transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(AuthoringCheck, AZeroWindingLimitLeavesTheDollFolded) {
    engine::GameObject* windowObject = Make("BlueWindow");
    auto* window = windowObject->AddComponent<game::BlueWindowView>();
    auto* key = Make("Key", windowObject)->AddComponent<game::Rotator>();
    key->minAngle = 0.0f;
    key->maxAngle = 0.0f;
    window->keyRot = engine::Ref<game::Rotator>(key);
    window->keyPlaced = true;
    window->OnLoaded();
    EXPECT_FALSE(Errors().empty());
    key->currentAngle = -300.0f;
    window->OnKeyUpdate();
    EXPECT_FALSE(window->dollExpanded);
}

// ---- the hints as the story goes on ------------------------------------------------------------

TEST_F(Level16Script, TheHintsWidenAsTheStoryGoesOnAndEachPointsIntoItsView) {
    PlayLevelWithoutTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Offers("Drawer"));
    EXPECT_FALSE(Offers("CageKeyPickup"));
    // A shown hint names a view and, for a component, one that view lists.
    auto showAndCheck = [this] {
        ASSERT_TRUE(game::Hints::ShowHint()) << "no hint was shown";
        ASSERT_TRUE(level()->hint);
        const game::View* view = level()->GetView(level()->hint->viewId);
        ASSERT_TRUE(view) << level()->hint->ToString();
        if (const game::BaseComponent* target = level()->hint->component.Get()) {
            bool listed = false;
            for (const auto& c : view->components) listed = listed || c.Get() == target;
            EXPECT_TRUE(listed) << level()->hint->ToString() << " is not a component of view " << view->id;
        }
        level()->DeactivateHint(nullptr);
    };
    showAndCheck();

    TakePaintingGear();
    PlaceAndTurnGear();
    PullLeverAndWatchWings();
    EXPECT_TRUE(Offers("Drawer"));
    EXPECT_TRUE(Get<game::Touchable>(path::CageKeyPickup)->hintEnabled) << "offered once the drawer is open";
    EXPECT_FALSE(Offers("Hook"));
    showAndCheck();
    EXPECT_FALSE(Offers("BookLatchTap"));

    SearchDesk();
    FreeDoll();
    EXPECT_TRUE(Offers("Hook"));
    EXPECT_TRUE(Offers("BookLatchTap"));
    showAndCheck();
    OpenBook();
    showAndCheck();
}

}  // namespace
}  // namespace level16test
