// The settings window: each switch flips its state, shows it in words and rewrites the save file.
#include <gtest/gtest.h>

#include <functional>

#include "core/Haptics.h"
#include "core/Language.h"
#include "core/Model.h"
#include "core/Quality.h"
#include "frontend/SettingsWindow.h"
#include "tests/game/menus/MenuTestSupport.h"

namespace menutest {
namespace {

using Type = game::Windows::WindowType;
const std::string kSettings = "/Flow/UI/WindowCanvas/Windows/Settings/Panel/";

class SettingsWindowTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        BootWithWindow(Type::SETTINGS);
    }
};

TEST_F(SettingsWindowTest, EachSwitchRelabelsSavesAndComesBackOnASecondPress) {
    // One row per switch. The two functions read the live flag and the field of a loaded save
    // record afresh at every call, so the loop can compare them after each press.
    struct Case {
        const char* button;
        std::function<bool()> state;
        std::function<bool(const game::GameData&)> saved;
        std::string onKey, offKey;
    };
    // Despite their names, muteMusic and muteSound are expected to be true while music or sound is
    // on: the loop compares them with the live flag without negating them, just as it does
    // hapticsOn.
    const std::vector<Case> cases = {
        {"Music", [] { return game::Model::isMusicOn; }, [](const game::GameData& d) { return d.muteMusic; },
         "musicOn", "musicOff"},
        {"Sound", [] { return game::Model::isSoundOn; }, [](const game::GameData& d) { return d.muteSound; },
         "soundOn", "soundOff"},
        {"Haptics", [] { return game::Model::isHapticsOn; },
         [](const game::GameData& d) { return d.hapticsOn; }, "hapticsOn", "hapticsOff"},
    };
    for (const Case& c : cases) {
        const std::string label = kSettings + c.button + "/Label";
        // The starting state is read, not assumed. If it is true, press 1 must give false and
        // press 2 true again, so each switch ends where it began.
        const bool before = c.state();
        EXPECT_EQ(TextOf(label), game::Language::GetText(before ? c.onKey : c.offKey)) << c.button;
        for (int press = 1; press <= 2; ++press) {
            ClearSounds();
            Tap(kSettings + c.button);
            const bool now = c.state();
            EXPECT_EQ(now, press == 1 ? !before : before) << c.button << " press " << press;
            EXPECT_EQ(TextOf(label), game::Language::GetText(now ? c.onKey : c.offKey)) << c.button;
            // Parsed from disk after every press, so a save that happened only on the first press
            // would fail on the second. The assert protects the dereference below.
            auto record = SavedRecord();
            ASSERT_TRUE(record) << c.button << ": no save file";
            EXPECT_EQ(c.saved(*record), now) << c.button << " press " << press;
            EXPECT_EQ(TapSounds(), 1) << c.button;
        }
    }
    // The label checks compare two lookups, so they would also agree if both texts were missing;
    // this rules that out for one key.
    EXPECT_NE(game::Language::GetText("musicOn"), game::Language::NULL_TEXT)
        << "the labels are language texts";
}

TEST_F(SettingsWindowTest, OnlySwitchingHapticsOnGivesALightPulse) {
    // The order of the two taps rests on this: the first must switch off and the second on.
    ASSERT_TRUE(game::Model::isHapticsOn);
    // Pulses are counted from here, so any given during start-up do not matter.
    const int start = Device().hapticLightCount();
    Tap(kSettings + "Haptics");
    EXPECT_FALSE(game::Haptics::enabled);
    EXPECT_EQ(Device().hapticLightCount(), start) << "switching off: no pulse";
    Tap(kSettings + "Haptics");
    EXPECT_TRUE(game::Haptics::enabled);
    EXPECT_EQ(Device().hapticLightCount(), start + 1);
}

TEST_F(SettingsWindowTest, QualityFromLowReadsHighAndTheChoiceSurvivesARestart) {
    game::Quality::SwitchQuality(game::Quality::QualityType::Low);
    h->Frames(1);  // the screen takes the lower render size
    const std::string label = kSettings + "Quality/Label";
    EXPECT_EQ(TextOf(label), "Graphics: " + game::Language::GetText("qualityLevel0"));

    Tap(kSettings + "Quality");
    EXPECT_EQ(game::Quality::currentQuality, game::Quality::QualityType::High);
    EXPECT_EQ(TextOf(label), "Graphics: " + game::Language::GetText("qualityLevel2"));
    auto record = SavedRecord();
    ASSERT_TRUE(record);
    // High is stored as 1, while its label text is qualityLevel2; the saved number and the label's
    // number are separate scales and must not be swapped.
    EXPECT_EQ(record->quality, 1);
    EXPECT_TRUE(record->manualQuality);

    // The bytes are taken while the first run is still up. Then the harness goes, the game state
    // is reset, and only then does Boot put the bytes back as the save of an earlier run.
    const std::string save = SavedBytes();
    h.reset();
    ResetGameState();
    Boot({{1125, 2436}, save, false});
    EXPECT_EQ(game::Quality::currentQuality, game::Quality::QualityType::High);
    EXPECT_TRUE(game::Quality::manualQuality);
    // This Boot stops at the title menu, so the label has to be right before the settings window
    // has been opened in the new run.
    EXPECT_EQ(TextOf(label), "Graphics: " + game::Language::GetText("qualityLevel2"));
}

TEST_F(SettingsWindowTest, TheQualityLabelDropsALineEndLeftOnTheLanguageText) {
    game::SettingsWindow& window = *game::SettingsWindow::instance;
    const std::string label = kSettings + "Quality/Label";
    // All three stems must give the same label, with the level on the same line. The text table is
    // changed directly, so the label is refreshed by hand each time.
    for (const char* stem : {"Graphics: \r", "Graphics: \n", "Graphics: "}) {
        game::Language::textItems["quality"] = std::string(stem);
        window.UpdateQualityText();
        EXPECT_EQ(TextOf(label), "Graphics: " + game::Language::GetText("qualityLevel2"));
    }
}

TEST_F(SettingsWindowTest, TheQualityLabelFollowsAChangeMadeElsewhere) {
    // No frame runs between the switch and the check, so the label must be updated within the
    // SwitchQuality call itself.
    game::Quality::SwitchQuality(game::Quality::QualityType::Low);
    EXPECT_EQ(TextOf(kSettings + "Quality/Label"), "Graphics: " + game::Language::GetText("qualityLevel0"));
    game::Quality::SwitchQuality(game::Quality::QualityType::High);
    EXPECT_EQ(TextOf(kSettings + "Quality/Label"), "Graphics: " + game::Language::GetText("qualityLevel2"));
}

}  // namespace
}  // namespace menutest
