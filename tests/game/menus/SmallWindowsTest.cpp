// The small windows: the credits' hidden frame-rate switch, the exit question, the rating
// request and the game-services window.
#include <gtest/gtest.h>

#include "core/Language.h"
#include "core/Main.h"
#include "engine/platform/LocalGameService.h"
#include "frontend/Credits.h"
#include "tests/game/menus/MenuTestSupport.h"

namespace menutest {
namespace {

using Type = game::Windows::WindowType;
const std::string kPanel = "/Flow/UI/WindowCanvas/Windows/";

// There is no SetUp here: each test boots for itself, because some start at the title and others
// with a window already open.
class SmallWindowsTest : public MenuTest {
protected:
    Type WindowShown() const { return Stack().currentWindow ? Stack().currentWindowType : Type::NONE; }
    bool OverlayShown() const { return Active("/Flow/FpsOverlay"); }
};

TEST_F(SmallWindowsTest, EveryTenthTapOnTheCreditsLogoTogglesTheFrameRateOverlay) {
    BootWithWindow(Type::CREDITS);
    const std::string logo = kPanel + "Credits/Panel/Logo";
    for (int tap = 1; tap <= 20; ++tap) {
        TapWithoutSettling(logo);
        // Taps 1 to 9 leave the overlay hidden, tap 10 shows it, taps 11 to 19 keep it, and tap 20
        // hides it again.
        const bool expected = tap >= 10 && tap < 20;
        ASSERT_EQ(OverlayShown(), expected) << "after tap " << tap;
    }
    // The stack's reference is to the general window type, so the cast is needed to reach the tap
    // counter; it gives null if another kind of window is wired there.
    auto* credits = dynamic_cast<game::Credits*>(Stack().credits.Get());
    ASSERT_TRUE(credits);
    // After tap 20 the counter stands at zero, so the next ten taps would start a new round.
    EXPECT_EQ(credits->count, 0);
    EXPECT_EQ(TapSounds(), 0) << "the logo is no menu button";
    EXPECT_EQ(WindowShown(), Type::CREDITS);
}

TEST_F(SmallWindowsTest, YesOnTheExitQuestionQuitsTheGame) {
    Boot();
    Back();
    ASSERT_EQ(WindowShown(), Type::EXIT);
    Tap(kPanel + "Exit/Panel/YesButton");
    EXPECT_TRUE(Device().quitRequested());
}

TEST_F(SmallWindowsTest, NoOnTheExitQuestionClosesItWithOneTapSound) {
    Boot();
    Back();
    // Cleared after Back, so that the count covers the tap on the No button alone.
    ClearSounds();
    Tap(kPanel + "Exit/Panel/NoButton");
    EXPECT_EQ(WindowShown(), Type::NONE);
    EXPECT_EQ(TapSounds(), 1);
    EXPECT_FALSE(Device().quitRequested());
    EXPECT_TRUE(Active(kTitle));
}

// The link is authored data: only web links are handed to the system's opener (never a shell),
// an empty one opens nothing, and the window stays up either way.
TEST_F(SmallWindowsTest, TheRatingButtonOpensOnlyAWebLinkAndKeepsTheWindowOpen) {
    const std::vector<std::pair<std::string, bool>> links = {
        {"https://store.example.org/app/halvik", true},
        {"http://store.example.org/app/halvik", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"xdg-open https://evil.example.org", false},
        {"market://details?id=halvik", false},
    };
    BootWithWindow(Type::RATE);
    for (const auto& [link, opens] : links) {
        game::Main::instance->settings.RATE_ME_URL = link;
        // The list of opened links grows through the loop, so each row compares with the size just
        // before its own tap. After the two web links it stays at 2 for the remaining five rows.
        const size_t before = Device().openedLinks().size();
        ClearSounds();
        Tap(kPanel + "Rate/Panel/RateUsPopup");
        // An assert, because back() on an empty list would be undefined.
        ASSERT_EQ(Device().openedLinks().size(), before + (opens ? 1 : 0)) << link;
        if (opens) {
            EXPECT_EQ(Device().openedLinks().back(), link);
        }
        EXPECT_EQ(WindowShown(), Type::RATE) << link;
        EXPECT_EQ(TapSounds(), 0) << "the rating button is muted";
    }
    Tap(kPanel + "Rate/Panel/Back");
    EXPECT_EQ(WindowShown(), Type::NONE) << "the rate window has a visible way out";
}

TEST_F(SmallWindowsTest, TheGameServicesWindowFollowsTheSignInState) {
    BootWithWindow(Type::GOOGLE_PLAY);
    auto& service = h->engine().platform.gameService;
    const std::string label = kPanel + "GooglePlay/Panel/Connect/Label";
    const std::string achievements = kPanel + "GooglePlay/Panel/Achievements";
    ASSERT_TRUE(service.IsSignedIn()) << "start-up signs in by default";
    EXPECT_EQ(TextOf(label), game::Language::GetText("disconnectButton"));
    EXPECT_TRUE(Active(achievements));

    // Tapped while still signed in: the button is hidden once the service is disconnected below.
    Tap(achievements);
    EXPECT_EQ(service.achievementsScreenCount(), 1);

    // The same button works both ways: this tap signs out, and the later one signs in again. The
    // label names the action the next tap will take, not the current state.
    Tap(kPanel + "GooglePlay/Panel/Connect");
    h->Wait(1.5f);  // the start-up object notices a sign-out within a second
    EXPECT_FALSE(service.IsSignedIn());
    EXPECT_EQ(TextOf(label), game::Language::GetText("connectButton"));
    EXPECT_FALSE(Active(achievements));

    Tap(kPanel + "GooglePlay/Panel/Connect");
    h->Wait(0.5f);
    EXPECT_TRUE(service.IsSignedIn());
    EXPECT_EQ(TextOf(label), game::Language::GetText("disconnectButton"));
    EXPECT_TRUE(Active(achievements));
}

TEST_F(SmallWindowsTest, TheTitlesServicesButtonOpensTheGameServicesWindow) {
    Boot();
    Tap(kTitle + "/Buttons/GooglePlayButton");
    EXPECT_EQ(WindowShown(), Type::GOOGLE_PLAY);
    // No ClearSounds comes before the tap, so the count of one also shows that start-up plays no
    // tap sound.
    EXPECT_EQ(TapSounds(), 1);
}

}  // namespace
}  // namespace menutest
