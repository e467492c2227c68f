/*
 * Drives the local game service through sign-in and achievement unlocking against a real folder.
 * Callbacks wait until Pump delivers them, so a test looks at an answer only after pumping. An
 * unlock needs Init, then SignIn, then a Pump before it can succeed. Unlocked ids are stored in a
 * file in the data folder, and another service object pointed at the same folder reads them back
 * in Init.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/platform/LocalGameService.h"

using namespace engine;

namespace {

// The log is shared by the whole process, so it is cleared here; otherwise a message from an
// earlier test could satisfy Log::Contains. The folder is declared before the service and so
// outlives it.
struct GameServiceFixture : ::testing::Test {
    GameServiceFixture() {
        Log::SetEcho(false);
        Log::Clear();
        service.SetDataFolder(temp.path());
    }
    void SignedIn(LocalGameService& s) {
        s.Init();
        s.SignIn({});
        s.Pump();
    }
    std::filesystem::path File() const { return temp.path() / LocalGameService::kFileName; }
    platformtest::TempFolder temp;
    LocalGameService service;
};

TEST_F(GameServiceFixture, SignInIsAnsweredOnTheNextPumpNotInsideTheCall) {
    service.Init();
    std::optional<bool> answer;
    service.SignIn([&](bool ok) { answer = ok; });
    // The optional keeps "not answered yet" apart from "answered with false".
    EXPECT_FALSE(answer.has_value());
    EXPECT_FALSE(service.IsSignedIn());

    service.Pump();
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(service.IsSignedIn());

    service.SignOut();
    EXPECT_FALSE(service.IsSignedIn());
}

TEST_F(GameServiceFixture, TestsChooseTheSignInAnswer) {
    service.Init();
    service.SetSignInAnswer(false);
    std::optional<bool> answer;
    service.SignIn([&](bool ok) { answer = ok; });
    service.Pump();
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(service.IsSignedIn());
    EXPECT_EQ(service.signInRequestCount(), 1);
}

TEST_F(GameServiceFixture, ASignInAskedFromAnAnswerWaitsForTheNextPump) {
    service.Init();
    int answers = 0;
    service.SignIn([&](bool) {
        ++answers;
        // Asked while Pump is delivering. If the same Pump took it up, the count would be 2 after
        // the first call, and a handler that keeps asking again would never let Pump return.
        service.SignIn([&](bool) { ++answers; });
    });
    service.Pump();
    EXPECT_EQ(answers, 1);
    service.Pump();
    EXPECT_EQ(answers, 2);
}

TEST_F(GameServiceFixture, RequestsBeforeInitAreRefused) {
    std::optional<bool> signIn, unlock;
    service.SignIn([&](bool ok) { signIn = ok; });
    service.UnlockAchievement("first_level", [&](bool ok) { unlock = ok; });
    service.Pump();
    // A refused request still gets its callback, with false, so a caller waiting for an answer is
    // not left hanging.
    EXPECT_EQ(signIn, false);
    EXPECT_EQ(unlock, false);
    EXPECT_FALSE(service.IsUnlocked("first_level"));
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(GameServiceFixture, UnlockedAchievementsSurviveARestart) {
    SignedIn(service);
    std::vector<bool> answers;
    service.UnlockAchievement("first_level", [&](bool ok) { answers.push_back(ok); });
    service.UnlockAchievement("kraken", [&](bool ok) { answers.push_back(ok); });
    service.UnlockAchievement("kraken", [&](bool ok) { answers.push_back(ok); });  // a repeat is harmless
    EXPECT_TRUE(answers.empty());
    service.Pump();
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "achievements.json.tmp"));

    // Shares nothing with the first service but the folder, so what it knows must come from the
    // file. The folder is set before Init because Init does the loading, and no sign-in is needed
    // to query.
    LocalGameService next;
    next.SetDataFolder(temp.path());
    next.Init();
    EXPECT_TRUE(next.IsUnlocked("first_level"));
    EXPECT_TRUE(next.IsUnlocked("kraken"));
    EXPECT_EQ(next.unlockedAchievements().size(), 2u);
    // Requests count calls, so the repeated "kraken" makes three here against two stored ids.
    EXPECT_EQ(service.unlockRequests().size(), 3u);
}

TEST_F(GameServiceFixture, NothingIsUnlockedWithoutASignedInPlayer) {
    service.Init();
    std::optional<bool> answer;
    service.UnlockAchievement("first_level", [&](bool ok) { answer = ok; });
    service.Pump();
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(service.IsUnlocked("first_level"));
}

TEST_F(GameServiceFixture, ABrokenFileIsReportedAndTheGameGoesOn) {
    // Three ways to be unusable: no JSON at all, JSON with a list at the top, and an object whose
    // "unlocked" is a number.
    for (const std::string& text :
         {std::string("{not json"), std::string("[1, 2]"), std::string("{\"unlocked\": 3}")}) {
        platformtest::WriteAll(File(), text);
        // Cleared in each round, or the message of the first text would satisfy the check for the
        // next ones.
        Log::Clear();
        LocalGameService s;
        s.SetDataFolder(temp.path());
        s.Init();
        EXPECT_TRUE(s.unlockedAchievements().empty()) << text;
        EXPECT_TRUE(Log::Contains(File().string())) << text;
    }
    // One bad entry does not spoil the list: 7 is skipped and "kraken" is kept, which gives a size
    // of 1.
    platformtest::WriteAll(File(), "{\"unlocked\": [\"kraken\", 7]}");
    LocalGameService s;
    s.SetDataFolder(temp.path());
    SignedIn(s);
    EXPECT_TRUE(s.IsUnlocked("kraken"));
    EXPECT_EQ(s.unlockedAchievements().size(), 1u);
}

TEST_F(GameServiceFixture, AFailedSaveIsAnsweredAsAFailure) {
    SignedIn(service);
    // A folder where the file should be: the rename cannot replace it.
    std::filesystem::create_directories(File() / "blocker");
    std::optional<bool> answer;
    service.UnlockAchievement("first_level", [&](bool ok) { answer = ok; });
    service.Pump();
    EXPECT_EQ(answer, false);
    // The id must not stay unlocked in memory when the save failed, or it would vanish at the next
    // start.
    EXPECT_FALSE(service.IsUnlocked("first_level"));
    EXPECT_TRUE(Log::Contains("not saved"));
}

TEST_F(GameServiceFixture, ShowingAchievementsIsCounted) {
    SignedIn(service);
    service.ShowAchievements();
    EXPECT_EQ(service.achievementsScreenCount(), 1);
}

}  // namespace
