// Start-up and scene flow of the start-up object: the order of the start-up steps, the first
// cover and the menu scene, the developer start level, menus, the back key, the sign-in watch,
// the rating link, the frame-rate overlay, and what happens once the start-up object is gone.
#include <gtest/gtest.h>

#include "boot/GameBoot.h"
#include "core/AR.h"
#include "core/Game.h"
#include "core/Haptics.h"
#include "core/Language.h"
#include "core/Main.h"
#include "core/Model.h"
#include "core/Quality.h"
#include "core/SaveLoad.h"
#include "core/ScreenManager.h"
#include "core/Settings.h"
#include "core/TouchControls.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "frontend/Transition.h"
#include "frontend/UIManager.h"
#include "frontend/Windows.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace flowtest {
namespace {

using Type = game::EventManager::SystemEventType;
using game::Main;

// The order is seen in what each service finds when it starts: a service that ran before the
// one it reads from would have started from defaults.
TEST_F(FlowTest, StartUpRunsTheServicesInTheirFixedOrder) {
    // A save that differs from a new record where the services read it.
    game::SaveLoad::SetDataFolder(h->dataFolder());
    game::Model::completedLevels[2] = true;
    game::SaveLoad::sources.quality = [] { return static_cast<int>(game::Quality::QualityType::High); };
    game::SaveLoad::sources.manualQuality = [] { return true; };
    ASSERT_TRUE(game::SaveLoad::Save());
    game::SaveLoad::sources = {};
    game::Model::Reset();
    // A tablet shape, on which the interface is drawn smaller.
    h->engine().platform.device.SetScreenSize(1536, 2048);

    LoadStart();
    h->Frames(1);
    ASSERT_NE(Main::instance, nullptr);
    // The save was read before the quality service and the progress model started.
    EXPECT_TRUE(game::Quality::manualQuality);  // a choice the player made, kept from the save
    EXPECT_TRUE(game::Model::completedLevels[2]);
    // The settings were read before the language was chosen from them.
    EXPECT_EQ(game::Language::currentLanguage, Main::instance->settings.defaultLanuage);
    EXPECT_NE(game::Language::GetText("levelName16"), game::Language::NULL_TEXT);
    // The screen was measured before the overlay took its scale.
    EXPECT_FLOAT_EQ(game::ScreenManager::uiScale, 0.85f);
    EXPECT_FLOAT_EQ(game::Transition::instance->transform().localScale().x, 0.85f);

    // What each step leaves for the ones after it.
    EXPECT_EQ(game::Settings::instance, &Main::instance->settings);
    EXPECT_NE(game::Transition::instance, nullptr);
    EXPECT_NE(game::Game::instance, nullptr);
    EXPECT_NE(game::UIManager::instance, nullptr);
    EXPECT_NE(game::AR::instance, nullptr);
    EXPECT_FALSE(game::AR::isSupported);
    EXPECT_TRUE(h->Get<game::TouchControls>("/Main/Touch")->isEnabled);
    EXPECT_EQ(h->engine().platform.device.targetFrameRate(), 60);
    EXPECT_TRUE(Main::instance->started);
    EXPECT_GE(h->engine().platform.notifications.cancelAllCount(), 1);
    // Every service hangs off the one persistent object, so the scene swap keeps them.
    ASSERT_TRUE(WaitForScene("MainBackground"));
    EXPECT_NE(h->Find("/Main/Game"), nullptr);
    EXPECT_NE(game::Transition::instance, nullptr);
}

TEST_F(FlowTest, ServicesRestoreFromTheRecordReadFirst) {
    // A save with haptics switched off: the switch reaches the haptics service, which starts
    // after the progress model that reads it.
    game::SaveLoad::SetDataFolder(h->dataFolder());
    game::Model::isHapticsOn = false;
    ASSERT_TRUE(game::SaveLoad::Save());
    game::Model::Reset();
    game::Haptics::enabled = true;

    LoadStart();
    h->Frames(1);
    EXPECT_FALSE(game::Model::isHapticsOn);
    EXPECT_FALSE(game::Haptics::enabled);
}

TEST_F(FlowTest, TheFirstBlackCoverLeadsToTheTitleMenuOverTheMenuScene) {
    Boot();
    EXPECT_EQ(ActiveSceneName(), "MainBackground");
    EXPECT_TRUE(Main::instance->OnMainScene());
    EXPECT_EQ(game::Transition::instance->colorScheme, game::Transition::ColorScheme::Black);
    const std::vector<std::string> expected = {
        "TransitionIn(0)",         "StartTransition(0)", "SceneLoadStarted", "TransitionInComplete(0)",
        "SceneUnloaded",           "TransitionOut(0)",   "OpenMenu(0)",      "MainSceneOpened",
        "TransitionOutComplete(0)"};
    EXPECT_EQ(events->Names(), expected);
    // The cover takes 0.3 s; the title opens in the frame the menu scene arrives.
    const auto covered = events->Of(Type::TransitionInComplete);
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_NEAR(covered[0].time, 0.3, 0.02);
    EXPECT_EQ(game::UIManager::instance->CurrentMenuId(), game::UIManager::MAIN_MENU);
    EXPECT_FALSE(game::Transition::instance->active);
}

TEST_F(FlowTest, AStartLevelGoesStraightIntoTheLevel) {
    LoadStart();
    h->Get<Main>("/Main")->startLevel = 16;
    h->Frames(1);
    ASSERT_TRUE(WaitForPlay());
    EXPECT_EQ(ActiveSceneName(), "Level16");
    EXPECT_EQ(events->Count(Type::OpenMenu, game::UIManager::MAIN_MENU), 0);
    EXPECT_EQ(events->Count(Type::OpenMenu, game::UIManager::LEVEL_UI), 1);
    EXPECT_FALSE(Main::instance->OnMainScene());
    EXPECT_EQ(game::Game::instance->levelOrderIndex, 1);
}

TEST_F(FlowTest, TheBackKeyIsIgnoredWhileTheOverlayIsActive) {
    LoadStart();
    h->Frames(2);
    ASSERT_TRUE(game::Transition::instance->active);
    h->Back();
    EXPECT_FALSE(game::Windows::instance->IsWindowOpen());

    ASSERT_TRUE(WaitForScene("MainBackground"));
    ASSERT_TRUE(h->RunUntil([] { return !game::Transition::instance->active; }, 2.0f));
    // On the title the key reaches the menus: the exit question opens over the title.
    h->Back();
    EXPECT_EQ(game::Windows::instance->currentWindowType, game::Windows::WindowType::EXIT);
    h->Wait(0.5f);
    // With a window open the window stack takes the key, and the menu stays.
    h->Back();
    h->Wait(0.5f);
    EXPECT_FALSE(game::Windows::instance->IsWindowOpen());
    EXPECT_EQ(game::UIManager::instance->CurrentMenuId(), game::UIManager::MAIN_MENU);
}

TEST_F(FlowTest, MenusFromALevelEitherReplaceItOrOpenOverIt) {
    LoadStart();
    h->Get<Main>("/Main")->startLevel = 16;
    h->Frames(1);
    ASSERT_TRUE(WaitForPlay());

    // The chapter menu opens over the level, which stays loaded beneath it.
    Main::instance->GotoMenu(game::UIManager::CHAPTER_MENU);
    ASSERT_TRUE(
        h->RunUntil([&] { return events->Count(Type::OpenMenu, game::UIManager::CHAPTER_MENU) == 1; }, 1.0f));
    EXPECT_EQ(ActiveSceneName(), "Level16");
    EXPECT_EQ(events->Count(Type::TransitionInComplete,
                            static_cast<int>(game::Transition::TransitionType::GotoMenu)),
              1);

    // The title menu unloads the level: the menu scene loads behind the black cover.
    Main::instance->GotoMenu(game::UIManager::MAIN_MENU);
    ASSERT_TRUE(WaitForScene("MainBackground"));
    h->Frames(1);
    EXPECT_EQ(game::UIManager::instance->CurrentMenuId(), game::UIManager::MAIN_MENU);
}

TEST_F(FlowTest, BackFromALevelOpensTheChapterMenuOnlyThatOnce) {
    LoadStart();
    h->Get<Main>("/Main")->startLevel = 16;
    h->Frames(1);
    ASSERT_TRUE(WaitForPlay());

    Main::instance->GoToLevelSelect();
    ASSERT_TRUE(WaitForScene("MainBackground"));
    h->Frames(1);
    EXPECT_EQ(game::UIManager::instance->CurrentMenuId(), game::UIManager::CHAPTER_MENU);
    EXPECT_FALSE(Main::instance->fromGame);

    // The next load of the menu scene opens the title again.
    Main::instance->GotoGame(16);
    ASSERT_TRUE(WaitForPlay());
    Main::instance->GotoMenu(game::UIManager::MAIN_MENU);
    ASSERT_TRUE(WaitForScene("MainBackground"));
    h->Frames(1);
    EXPECT_EQ(game::UIManager::instance->CurrentMenuId(), game::UIManager::MAIN_MENU);
}

TEST_F(FlowTest, TheFrameRateTestStartsOnlyAtTheFirstTitleOfTheRun) {
    Boot();
    game::Quality* quality = h->Get<game::Quality>("/Main/Quality");
    ASSERT_NE(quality, nullptr);
    EXPECT_TRUE(quality->counting);
    quality->StopCount();

    Main::instance->GotoMenu(game::UIManager::CHAPTER_MENU);
    h->Wait(1.0f);
    Main::instance->GotoMenu(game::UIManager::MAIN_MENU);
    h->Wait(1.0f);
    EXPECT_EQ(game::UIManager::instance->CurrentMenuId(), game::UIManager::MAIN_MENU);
    EXPECT_FALSE(quality->counting);
}

TEST_F(FlowTest, ASuccessfulSignInIsSavedAndASignOutIsNoticedWithinASecond) {
    h->engine().platform.gameService.SetSignInAnswer(true);
    Boot();
    h->Wait(0.5f);
    ASSERT_TRUE(h->engine().platform.gameService.IsSignedIn());
    EXPECT_TRUE(game::SaveLoad::autoGPG);
    EXPECT_TRUE(std::filesystem::exists(game::SaveLoad::Path()));

    h->engine().platform.gameService.SetSignedIn(false);
    h->Wait(1.1f);
    EXPECT_FALSE(game::SaveLoad::autoGPG);
    // The saved wish follows: a new run would not sign in.
    game::SaveLoad::Reset();
    game::SaveLoad::SetDataFolder(h->dataFolder());
    game::SaveLoad::Load();
    EXPECT_FALSE(game::SaveLoad::autoGPG);
}

TEST_F(FlowTest, AFailedSignInClearsTheWishToSignIn) {
    h->engine().platform.gameService.SetSignInAnswer(false);
    Boot();
    h->Wait(0.5f);
    EXPECT_FALSE(game::SaveLoad::autoGPG);
}

TEST_F(FlowTest, TheLogoutWatchCancelsOnlyItself) {
    h->engine().platform.gameService.SetSignInAnswer(true);
    Boot();
    h->Wait(0.5f);
    Main* main = Main::instance;
    engine::Scheduler& timers = h->world().scheduler;
    ASSERT_TRUE(timers.IsInvoking(*main, "CheckForLogout"));

    // A level has just initialised with the intro off: its plain uncover is pending.
    main->showLoadingScreen = false;
    main->HandleSystemEvent(Type::LevelInited, {});
    ASSERT_TRUE(timers.IsInvoking(*main, "TransitionOut"));

    h->engine().platform.gameService.SetSignedIn(false);
    main->CheckForLogout();
    EXPECT_FALSE(game::SaveLoad::autoGPG);
    EXPECT_FALSE(timers.IsInvoking(*main, "CheckForLogout"));
    EXPECT_TRUE(timers.IsInvoking(*main, "TransitionOut"));
}

struct LinkCase {
    std::string link;
    int type;
    bool opened;
};

TEST_F(FlowTest, TheRatingLinkOpensOnlyAsAWebLink) {
    Boot();
    const std::vector<LinkCase> cases = {
        {"https://example.com/halvik/rate", 0, true},
        {"http://example.com/rate", 0, true},
        {"https://example.com/halvik/rate", 1, false},  // no other type is used
        {"", 0, false},                                 // an empty link opens nothing
        {"file:///etc/passwd", 0, false},
        {"javascript:alert(1)", 0, false},
        {"https://example.com/x; rm -rf ~", 0, false},
    };
    for (const LinkCase& c : cases) {
        const size_t before = h->engine().platform.device.openedLinks().size();
        Main::instance->settings.RATE_ME_URL = c.link;
        Main::instance->OpenURL(c.type);
        const auto& links = h->engine().platform.device.openedLinks();
        EXPECT_EQ(links.size() - before, c.opened ? 1u : 0u) << c.link;
        if (c.opened && !links.empty()) {
            EXPECT_EQ(links.back(), c.link);
        }
    }
}

TEST_F(FlowTest, TheFrameRateOverlayTogglesAndShowsTheRate) {
    Boot();
    engine::GameObject* overlay = h->Find("/Main/FpsCanvas/FpsOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->activeSelf());
    Main::instance->ToggleFpsOverlay();
    EXPECT_TRUE(overlay->activeSelf());
    h->Wait(1.0f);
    EXPECT_EQ(overlay->GetComponentInChildren<engine::Text>()->text(), "60 fps");
    Main::instance->ToggleFpsOverlay();
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(FlowTest, SingletonsOfObjectsThatNeverBecameActiveAreClearedToo) {
    // An object that never became active never wakes, so it never hears OnDestroy; its
    // singleton must still go with it.
    h->world().scenes.InstallScene(std::make_unique<engine::Scene>("Bare"));
    engine::Scene& scene = *h->world().scenes.activeScene();
    engine::GameObject* holder = scene.CreateObject("Services");
    holder->SetActive(false);
    holder->AddComponent<game::Transition>()->Init();
    holder->AddComponent<game::Game>()->Init();
    holder->AddComponent<game::AR>()->Init();
    ASSERT_NE(game::Transition::instance, nullptr);
    ASSERT_NE(game::Game::instance, nullptr);
    ASSERT_NE(game::AR::instance, nullptr);
    holder->Destroy();
    h->Frames(1);
    EXPECT_EQ(game::Transition::instance, nullptr);
    EXPECT_EQ(game::Game::instance, nullptr);
    EXPECT_EQ(game::AR::instance, nullptr);
}

TEST_F(FlowTest, OnceTheStartUpObjectIsGoneItsServicesAreGoneToo) {
    Boot();
    h->Find("/Main")->Destroy();
    h->Frames(1);
    EXPECT_EQ(Main::instance, nullptr);
    EXPECT_EQ(game::Game::instance, nullptr);
    EXPECT_EQ(game::Transition::instance, nullptr);
    EXPECT_EQ(game::AR::instance, nullptr);
    EXPECT_EQ(game::Settings::instance, nullptr);

    // The notices and events that used to reach them now reach no one.
    h->engine().platform.device.NotifyPause(true);
    h->Frames(1);
    EXPECT_TRUE(h->engine().platform.notifications.scheduled().empty());
    game::EventManager::FireSystemEvent(Type::TransitionInComplete,
                                        game::Transition::TransitionType::LoadScene);
    game::EventManager::FireSystemEvent(Type::TransitionInComplete,
                                        game::Transition::TransitionType::AutoPlay);
    game::EventManager::FireSystemEvent(Type::LevelInited, {});
    EXPECT_FALSE(h->world().scenes.IsLoading());
    h->Frames(2);
    EXPECT_EQ(ActiveSceneName(), "MainBackground");
}

}  // namespace
}  // namespace flowtest

namespace flowtest {
namespace {

TEST(GameBootTest, BootLoadsTheStartUpSceneOrSaysItCannot) {
    ResetGameState();
    {
        harness::HarnessOptions options;
        options.assetRoot = OverlayAssetRoot();
        harness::Harness h(std::move(options));
        ASSERT_TRUE(game::Boot(h.engine()));
        h.Frames(1);
        ASSERT_NE(game::Main::instance, nullptr);
        EXPECT_TRUE(game::Main::instance->started);
    }
    ResetGameState();
    {
        harness::HarnessOptions options;
        options.assetRoot = std::string(HALVIK_TEST_DIR) + "/fixtures";
        harness::Harness h(std::move(options));
        EXPECT_FALSE(game::Boot(h.engine()));
        EXPECT_TRUE(engine::Log::Contains("\"Start\" could not be loaded"));
    }
    ResetGameState();
}

}  // namespace
}  // namespace flowtest
