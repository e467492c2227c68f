// The title menu and the menu scene's backdrop.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/AR.h"
#include "core/EventManager.h"
#include "core/Game.h"
#include "core/Main.h"
#include "core/Model.h"
#include "core/SaveLoad.h"
#include "core/ScreenManager.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "frontend/MainBackground.h"
#include "frontend/MainMenu.h"
#include "frontend/Transition.h"
#include "frontend/UIManager.h"
#include "tests/game/menus/MenuTestSupport.h"

namespace menutest {
namespace {

using Type = game::Windows::WindowType;

class TitleMenuTest : public MenuTest {
protected:
    int MenuShown() const { return game::UIManager::instance->CurrentMenuId(); }
    // Reads the colour from the live label, so the tests see what is drawn and not just the mode.
    glm::vec4 ArTextColor() const {
        return h->Get<engine::Text>(kTitle + "/Buttons/AR/ARToggle/Label")->color();
    }
};

TEST_F(TitleMenuTest, WithoutArTheArControlsHideAndPlayLeadsToTheChapterMenu) {
    Boot();
    EXPECT_TRUE(Active(kTitle));
    EXPECT_FALSE(Active(kTitle + "/Buttons/AR"));
    EXPECT_TRUE(Active(kTitle + "/Buttons/GooglePlayButton"));
    // Only one of the two store button groups is shown: the game-services button is up and this
    // group stays hidden.
    EXPECT_FALSE(Active(kTitle + "/Buttons/IosButtons"));

    Tap(kTitle + "/Buttons/PlayButton");
    EXPECT_EQ(MenuShown(), 1);
    EXPECT_FALSE(Active(kTitle));
    EXPECT_EQ(game::Game::instance->mode, game::Game::GameMode::Normal);
    EXPECT_EQ(TapSounds(), 1);
}

TEST_F(TitleMenuTest, WithArTheToggleSwitchesModeAndItsLookFollowsAtOnce) {
    Boot({{1125, 2436}, "", true});
    ASSERT_TRUE(Active(kTitle + "/Buttons/AR"));
    // The expected colours come from the title's own fields, so recolouring the prefab does not
    // break the test.
    const game::MainMenu& title = *game::MainMenu::instance;
    EXPECT_EQ(ArTextColor(), title.arButtonTextOffColor);

    Tap(kTitle + "/Buttons/AR/ARToggle");  // the desktop grants the camera at once
    EXPECT_EQ(game::Game::instance->mode, game::Game::GameMode::AR);
    EXPECT_EQ(ArTextColor(), title.arButtonTextOnColor);

    // Set directly, without a tap or a frame in between, so the label has to react to the mode
    // change itself and not to its own button or a later update.
    game::Game::instance->SetGameMode(game::Game::GameMode::Normal);
    EXPECT_EQ(ArTextColor(), title.arButtonTextOffColor) << "a mode change from elsewhere shows too";
}

TEST_F(TitleMenuTest, PlayInArKeepsArModeAndOpensTheChapterMenu) {
    Boot({{1125, 2436}, "", true});
    // The mode is set without the toggle, so this test depends only on the play button.
    game::Game::instance->SetGameMode(game::Game::GameMode::AR);
    Tap(kTitle + "/Buttons/AR/PlayARButton");
    h->Frames(2);
    EXPECT_EQ(game::Game::instance->mode, game::Game::GameMode::AR);
    EXPECT_EQ(MenuShown(), 1);
}

TEST_F(TitleMenuTest, ARefusedCameraOpensTheCameraAccessNotice) {
    Boot({{1125, 2436}, "", true});
    // The answer must be in place before the tap, since the toggle asks for the camera and acts on
    // the reply. With a refusal the mode stays Normal and the notice opens instead.
    h->engine().platform.cameraPermission.SetAnswer(std::string("false"));
    Tap(kTitle + "/Buttons/AR/ARToggle");
    EXPECT_EQ(game::Game::instance->mode, game::Game::GameMode::Normal);
    EXPECT_EQ(Stack().currentWindowType, Type::CAMERA_ACCESS);
    Tap(kWindows + "/CameraAccess/Panel/Back");
    EXPECT_FALSE(Stack().IsWindowOpen());
}

TEST_F(TitleMenuTest, OnlyLaterOpeningsOfTheTitleRewriteTheSave) {
    Boot();
    EXPECT_TRUE(game::Model::firstRun) << "the first opening leaves the first-run mark";
    EXPECT_FALSE(game::Model::mainMenuFirstOpen);
    // With the file gone, its mere existence later proves a new write. Opening menu 1 must not
    // create it; returning to menu 0 must, with firstRun now false.
    std::filesystem::remove(game::SaveLoad::Path());

    game::Main::instance->OpenMenu(1);
    EXPECT_FALSE(std::filesystem::exists(game::SaveLoad::Path()));
    game::Main::instance->OpenMenu(0);
    auto record = SavedRecord();
    ASSERT_TRUE(record) << "the second opening saves";
    EXPECT_FALSE(record->firstRun);
    EXPECT_FALSE(game::Model::firstRun);
}

// The hidden level has no room yet: the request is refused and the player stays in the menus.
TEST_F(TitleMenuTest, TheHiddenButtonAsksForTheEmptyLevelWhichIsRefusedWithoutARoom) {
    Boot();
    int loadsStarted = 0;
    // A small listener that counts only SceneLoadStarted and ignores other system events. It holds
    // a pointer to the test's local counter, which therefore has to outlive it.
    struct Counter {
        int* n;
        void On(game::EventManager::SystemEventType type, const game::Payload&) {
            if (type == game::EventManager::SystemEventType::SceneLoadStarted) ++*n;
        }
    } counter{&loadsStarted};
    // Declared after counter, so it is destroyed before the object it refers to.
    auto subscription = game::EventManager::OnSystemEvent.Subscribe(&counter, &Counter::On);
    engine::Log::Clear();
    Tap(kTitle + "/HiddenButton");
    EXPECT_TRUE(
        engine::Log::Contains("level 20 cannot be played: there is no scene file scenes/Level20.json"));
    EXPECT_EQ(loadsStarted, 0);
    EXPECT_NE(game::Main::instance->sceneToLoad, "Level20");
    // A transition or load that started late would show up within this second, so the checks below
    // are not merely too early.
    h->Wait(1.0f);
    // The cover is optional in this set-up; it is checked only if there is one.
    if (game::Transition::instance) {
        EXPECT_FALSE(game::Transition::instance->active);
    }
    ASSERT_NE(game::UIManager::instance, nullptr);
    // The refusal does not leave the player on the title, where the button was tapped, but on the
    // level selection.
    EXPECT_EQ(game::UIManager::instance->CurrentMenuId(), game::UIManager::LEVEL_SELECT);
}

class MenuBackgroundTest : public MenuTest {
protected:
    // Builds a backdrop by hand in the active scene: a root with camera and MainBackground, and a
    // geometry object under it. Call it after Boot, which provides the scene.
    game::MainBackground* MakeBackdrop() {
        engine::Scene& scene = *h->world().scenes.activeScene();
        engine::GameObject* root = scene.CreateObject("Backdrop");
        engine::GameObject* geometry = scene.CreateObject("Geometry");
        geometry->transform().SetParent(&root->transform(), false);
        auto* camera = root->AddComponent<engine::Camera>();
        // The starting angle that the camera test measures against: 50 means unchanged.
        camera->fieldOfView = 50.0f;
        auto* backdrop = root->AddComponent<game::MainBackground>();
        backdrop->geometry = engine::Ref<engine::GameObject>(geometry);
        backdrop->camera = engine::Ref<engine::Camera>(camera);
        // The references are filled in after the component was added, so one frame passes before a
        // test relies on what the component does with them.
        h->Frames(1);
        return backdrop;
    }
};

TEST_F(MenuBackgroundTest, TheGeometryShowsOnlyBehindTheTitle) {
    Boot();
    game::MainBackground* backdrop = MakeBackdrop();
    // The title comes between other menus, so the geometry has to go both ways: hidden, shown,
    // hidden, shown, hidden. It ends hidden, which the last check needs.
    for (int menu : {1, 0, 2, 0, 3}) {
        game::Main::instance->OpenMenu(menu);
        EXPECT_EQ(backdrop->geometry->activeSelf(), menu == 0) << "menu " << menu;
    }
    // Only the root is switched off. The check reads the geometry's own flag, so it would turn
    // true if the backdrop still reacted to the title opening.
    backdrop->gameObject().SetActive(false);
    game::Main::instance->OpenMenu(0);
    EXPECT_FALSE(backdrop->geometry->activeSelf()) << "a disabled backdrop no longer listens";
}

TEST_F(MenuBackgroundTest, TheCameraWidensOnTallScreensOnly) {
    // Height over width is about 2.17, 1.78 and 1.33. Only the first counts as tall and gets 35;
    // the other two keep the 50 set in MakeBackdrop.
    const std::vector<std::pair<glm::ivec2, float>> screens = {
        {{1080, 2340}, 35.0f}, {{1080, 1920}, 50.0f}, {{1536, 2048}, 50.0f}};
    for (const auto& [size, fov] : screens) {
        // Each size needs a fresh start: the old harness goes first, then the game state, then
        // Boot with the new screen. The backdrop is made after that, so it sees the new size.
        h.reset();
        ResetGameState();
        Boot(size);
        EXPECT_FLOAT_EQ(MakeBackdrop()->camera->fieldOfView, fov) << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace menutest
