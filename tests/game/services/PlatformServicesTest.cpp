/*
 * Drives the game's static managers for analytics, reminders and achievements, then reads what
 * reached the platform services of the fixture's engine. Analytics events and scheduled
 * notifications can be read back right after the call. Sign-in and unlock requests are answered
 * later, so those tests run a frame between the request and the check of its result. The
 * achievements manager has to be initialised before it passes requests on, and the reminder keeps
 * a static flag that decides whether another may be scheduled.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/AchievementsManager.h"
#include "core/AnalyticsManager.h"
#include "core/Language.h"
#include "core/Notifications.h"
#include "core/PlatformProgressReporter.h"
#include "engine/platform/Analytics.h"
#include "tests/game/services/ServicesFixture.h"

using game::AchievementsManager;
using game::AnalyticsManager;
using game::Notifications;
using Params = engine::AnalyticsParameters;

namespace {

// Adds short ways to reach the platform and to read the analytics events it received.
struct PlatformServicesTest : services_test::ServicesFixture {
    engine::Platform& platform() { return engine().platform; }
    // Reduces each event to its name and id, in the order sent. The id is the second parameter,
    // after the version. The size check does not end the function, so the `if` below it keeps an
    // event with too few parameters from being read past its end.
    std::vector<std::pair<std::string, int>> Sent() {
        std::vector<std::pair<std::string, int>> out;
        for (const engine::AnalyticsEvent& e : platform().analytics.events()) {
            EXPECT_EQ(e.parameters.size(), 2u) << e.name;
            if (e.parameters.size() == 2) out.emplace_back(e.name, e.parameters[1].second);
        }
        return out;
    }
};

// ---- analytics ---------------------------------------------------------------------------------

TEST_F(PlatformServicesTest, AnEventCarriesTheVersionAndTheIdInThatOrder) {
    AnalyticsManager::TrackCustomEvent("LevelStart", 7);
    // Sent without an id, which arrives as 0 and not as a missing parameter.
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::REMOVE_PAINTING);
    const auto& events = platform().analytics.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "LevelStart");
    EXPECT_EQ(events[0].parameters, (Params{{"version", 1}, {"id", 7}}));
    EXPECT_EQ(events[1].name, "Level1_PaintingRemoved");
    EXPECT_EQ(events[1].parameters, (Params{{"version", 1}, {"id", 0}}));
}

TEST_F(PlatformServicesTest, GenericEventNamesAreBuiltFromWhatHappened) {
    using Events = std::vector<std::pair<std::string, int>>;
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*send)();
        Events expected;
    };
    // A level start sends two events: a general one with the number as its id, and one with the
    // number in its name and id 0. The AR start sends just the first kind, the repeat just the
    // second. Name parts are joined by underscores; a hint without a component still keeps that
    // underscore, giving "ActivatedHint_OpenView_", while an empty item adds nothing.
    const Case cases[] = {
        {"level start",
         [] { AnalyticsManager::TrackLevelStart(1); },
         {{"LevelStart", 1}, {"LevelStart1", 0}}},
        {"AR start", [] { AnalyticsManager::TrackLevelStartAR(3); }, {{"LevelStartAR", 3}}},
        {"repeat", [] { AnalyticsManager::TrackLevelRepeat(2); }, {{"LevelRepeat2", 0}}},
        {"epilogue complete",
         [] { AnalyticsManager::TrackLevelComplete(17); },
         {{"LevelComplete", 17}, {"LevelComplete17", 0}}},
        {"puzzle",
         [] { AnalyticsManager::TrackPuzzleComplete("LockboxPuzzle"); },
         {{"PuzzleComplete_LockboxPuzzle", 0}}},
        {"skip",
         [] { AnalyticsManager::TrackPuzzleSkipped("LockboxPuzzle"); },
         {{"PuzzleSkipped_LockboxPuzzle", 0}}},
        {"item", [] { AnalyticsManager::TrackCollectItem("Key16"); }, {{"CollectItem_Key16", 0}}},
        {"use", [] { AnalyticsManager::TrackUseItem("Keyhole", "Key16"); }, {{"UseItem_Keyhole_Key16", 0}}},
        {"gem", [] { AnalyticsManager::TrackCollectGem("gemBlue", 16); }, {{"CollectGem_gemBlue_16", 0}}},
        {"hint with item",
         [] { AnalyticsManager::TrackHintUsed("UseItem", "Keyhole", "Key16"); },
         {{"ActivatedHint_UseItem_Keyhole_Key16", 0}}},
        {"hint without component",
         [] { AnalyticsManager::TrackHintUsed("OpenView", "", ""); },
         {{"ActivatedHint_OpenView_", 0}}},
    };
    for (const Case& c : cases) {
        // Sent() returns everything recorded so far, so the events of the row before have to go
        // first.
        platform().analytics.Clear();
        c.send();
        EXPECT_EQ(Sent(), c.expected) << c.what;
    }
}

// The level number is part of the text but often not of the constant's name, so it is pinned here
// for several levels. A changed text would reach the analytics service as a different event.
TEST_F(PlatformServicesTest, LevelEventNamesNameTheirPlayOrderAndStep) {
    EXPECT_EQ(AnalyticsManager::MAIN_DOOR01_HANDLE_ROTATED, "Level1_MainDoorHandleRotated");
    EXPECT_EQ(AnalyticsManager::TRANSFORMATION_HANDLE_WINDED, "Level2_TransformationHandleWinded");
    EXPECT_EQ(AnalyticsManager::MIRROR_HINT_SEEN, "Level3_MirrorHintSeen");
    EXPECT_EQ(AnalyticsManager::HOOK2_RELEASED, "Level4_Hook2Released");
    EXPECT_EQ(AnalyticsManager::METAL_BARS_DOOR_OPEN, "Level8_MetalBarsDoorOpen");
}

// Stands in for a service that fails on each event, so that an exception has to be caught on the
// game's side of the call.
class ThrowingAnalytics : public engine::Analytics {
public:
    void CustomEvent(const std::string&, const engine::AnalyticsParameters&) override {
        throw std::runtime_error("network down");
    }
};

TEST_F(PlatformServicesTest, AFailingOrMissingAnalyticsServiceNeverStopsTheGame) {
    ThrowingAnalytics broken;
    // The managers look the service up in the world, so replacing it there is enough to redirect
    // them.
    h.world().SetService<engine::Analytics>(&broken);
    EXPECT_NO_THROW(AnalyticsManager::TrackLevelComplete(3));
    // Null means that no service is present; the event is then dropped quietly. It also removes
    // the pointer to `broken`, which lives on this test's stack.
    h.world().SetService<engine::Analytics>(nullptr);
    EXPECT_NO_THROW(AnalyticsManager::TrackCustomEvent("Anything", 1));
    // Puts the platform's own service back, so that whatever still runs with this world finds it
    // again.
    h.world().SetService<engine::Analytics>(&platform().analytics);
}

// ---- notifications -------------------------------------------------------------------------------

struct ReminderTest : PlatformServicesTest {
    // The reminder takes its title and text from the language table, so a language is loaded
    // before a test body runs. The root is set first because the language files are looked for
    // under it.
    ReminderTest() {
        game::Language::SetResourceRoot(HALVIK_ASSET_DIR);
        game::Language::LoadLanguage("English", {"English", "German"}, "English");
    }
    // Holds what is still waiting to be shown. The platform's history() differs: it also keeps
    // notifications that were cancelled since.
    const std::vector<engine::ScheduledNotification>& Pending() {
        return platform().notifications.scheduled();
    }
};

TEST_F(ReminderTest, GoingToTheBackgroundSchedulesOneReminderTwoDaysAhead) {
    Notifications::SendReminderNotification();
    const auto& channels = platform().notifications.channels();
    // Has to stop the test when the channel is absent, because at() below would throw.
    ASSERT_EQ(channels.count("halvik2Channel"), 1u);
    const engine::NotificationChannel& channel = channels.at("halvik2Channel");
    EXPECT_EQ(channel.name, "Halvik 2 Channel");
    EXPECT_EQ(channel.description, "Get Back To Game Notification");
    EXPECT_EQ(channel.importance, 4);

    ASSERT_EQ(Pending().size(), 1u);
    const engine::NotificationRequest& r = Pending()[0].request;
    EXPECT_EQ(r.title, game::Language::GetText("notificationTitle"));
    EXPECT_EQ(r.text, game::Language::GetText("notificationBody"));
    // The comparisons above would also hold if both sides were the text "null", so the title is
    // checked against that separately.
    EXPECT_NE(r.title, "null");
    // Two days in minutes: 2 * 24 * 60 = 2880.
    EXPECT_DOUBLE_EQ(r.delayMinutes, 2880.0);
    EXPECT_FALSE(r.repeatMinutes.has_value());  // it fires once
    EXPECT_EQ(r.smallIcon, "small_icon");
    EXPECT_EQ(r.largeIcon, "large_icon");
    EXPECT_EQ(r.channel, "halvik2Channel");
    EXPECT_TRUE(Notifications::reminderSent);
}

TEST_F(ReminderTest, ASecondPauseWithoutAReturnSchedulesNothingMore) {
    Notifications::SendReminderNotification();
    // The first call set reminderSent, so this one returns without scheduling. The history also
    // stays at one entry, which shows that the first reminder was kept and not replaced by a new
    // one.
    Notifications::SendReminderNotification();
    EXPECT_EQ(Pending().size(), 1u);
    EXPECT_EQ(platform().notifications.history().size(), 1u);

    // Cancelling does three things: it drops what is pending, clears the flag so that the next
    // pause can schedule again, and removes notifications already shown.
    Notifications::CancelNotifications();
    EXPECT_TRUE(Pending().empty());
    EXPECT_FALSE(Notifications::reminderSent);
    EXPECT_GE(platform().notifications.removeAllShownCount(), 1);

    Notifications::SendReminderNotification();
    EXPECT_EQ(Pending().size(), 1u);
    // One is pending but two are in the history, since the cancelled reminder still counts there.
    EXPECT_EQ(platform().notifications.history().size(), 2u);
}

// The single delay serves twice, as the wait before the first showing and as the interval after
// it: 90 minutes gives a repeat of 90. The reminder above leaves repeatMinutes empty instead.
TEST_F(ReminderTest, ARepeatingNotificationRepeatsAtItsDelay) {
    Notifications::SendNotification("text", "title", 90.0);
    ASSERT_EQ(Pending().size(), 1u);
    ASSERT_TRUE(Pending()[0].request.repeatMinutes.has_value());
    EXPECT_DOUBLE_EQ(*Pending()[0].request.repeatMinutes, 90.0);
}

// ---- achievements -------------------------------------------------------------------------------

TEST_F(PlatformServicesTest, AnAchievementBeforeTheServiceStartsIsDropped) {
    // Requests made before Init are dropped and not queued: Init does not send them afterwards,
    // and the two frames give a late one time to appear.
    AchievementsManager::UnlockAchievement(AchievementsManager::KRAKEN);
    AchievementsManager::SignIn();
    AchievementsManager::Init();
    h.Frames(2);
    EXPECT_TRUE(platform().gameService.unlockRequests().empty());
    EXPECT_EQ(platform().gameService.signInRequestCount(), 0);
    EXPECT_FALSE(engine::Log::Contains("Achievement Complete"));
}

TEST_F(PlatformServicesTest, AnUnlockIsReportedAndLoggedWhenTheServiceAnswers) {
    AchievementsManager::Init();
    AchievementsManager::UnlockAchievement(AchievementsManager::FIRST_EPILOGUE);
    EXPECT_EQ(platform().gameService.unlockRequests(),
              std::vector<std::string>{AchievementsManager::FIRST_EPILOGUE});
    // The request has gone out, but success may not be logged until the service has answered,
    // which happens in the next frame.
    EXPECT_FALSE(engine::Log::Contains("Achievement Complete"));
    h.Frames(1);
    EXPECT_TRUE(engine::Log::Contains("Achievement Complete " + AchievementsManager::FIRST_EPILOGUE));
}

TEST_F(PlatformServicesTest, SignInResultsGoToTheStartUpObject) {
    std::vector<bool> results;
    // Collects the answers in order, so a callback that came twice for one sign-in would show as
    // an extra entry.
    AchievementsManager::signInComplete = [&](bool success) { results.push_back(success); };
    AchievementsManager::Init();
    platform().gameService.SetSignInAnswer(false);
    AchievementsManager::SignIn();
    h.Frames(1);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(AchievementsManager::IsSignedIn());

    platform().gameService.SetSignInAnswer(true);
    // Signed out, the toggle starts a sign-in whose answer needs a frame. Signed in, as in the
    // second toggle below, it signs out at once, so no frame is run before that check.
    AchievementsManager::ToggleLogin();
    h.Frames(1);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_TRUE(AchievementsManager::IsSignedIn());
    AchievementsManager::ToggleLogin();
    EXPECT_FALSE(AchievementsManager::IsSignedIn());
}

TEST_F(PlatformServicesTest, TheAchievementsScreenNeedsASignIn) {
    AchievementsManager::Init();
    // While signed out this asks for a sign-in instead of opening the screen. The screen is opened
    // by the second call, made after the answer has arrived.
    AchievementsManager::ShowAchievements();
    EXPECT_EQ(platform().gameService.achievementsScreenCount(), 0);
    EXPECT_EQ(platform().gameService.signInRequestCount(), 1);
    h.Frames(1);
    AchievementsManager::ShowAchievements();
    EXPECT_EQ(platform().gameService.achievementsScreenCount(), 1);
}

TEST_F(PlatformServicesTest, TheProgressModelsReportsReachThePlatform) {
    AchievementsManager::Init();
    // Held by its base type, so the calls go through the general interface and the platform
    // reporter has to translate them: Collectables into COLLECTABLES, Game into GAME_COMPLETE.
    game::ProgressReporter& reporter = game::PlatformProgressReporter::Instance();
    reporter.UnlockAchievement(game::ProgressReporter::Achievement::Collectables);
    reporter.UnlockAchievement(game::ProgressReporter::Achievement::Game);
    reporter.TrackCustomEvent("LevelRepeat3", 0);
    EXPECT_EQ(
        platform().gameService.unlockRequests(),
        (std::vector<std::string>{AchievementsManager::COLLECTABLES, AchievementsManager::GAME_COMPLETE}));
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::string, int>>{{"LevelRepeat3", 0}}));
}

}  // namespace
