// The gem and scroll panels as a tap in a level starts them: the progress model, the analytics
// event, the save and the journal page, the banner's and the scroll's timings, overlapping
// gems and unknown ids, collectables outside the tables, and no panel left over a new level.
#include "core/Game.h"
#include "core/Language.h"
#include "core/Model.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/GemCollectPanel.h"
#include "frontend/LevelUI.h"
#include "frontend/Note.h"
#include "frontend/Notes.h"
#include "frontend/ScrollCollectPanel.h"
#include "frontend/Windows.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace frontendtest {
namespace {

const std::string kGemPanel = kHud + "/GemPanel";
const std::string kScrollPanel = kHud + "/ScrollPanel";

// Adds short cuts to the two panels and the journal. They dereference what they find, so a test
// has to call StartLevel before it uses them. The default level, 16, is kept at index 15 of the
// progress arrays.
class CollectPanelsTest : public FrontendTest {
protected:
    void StartLevel(int id = 16) {
        Boot();
        PlayLevel(id);
    }
    float PanelAlpha() const { return Get<engine::CanvasGroup>(kGemPanel)->alpha(); }
    game::GemCollectPanel& GemPanel() const { return *Get<game::GemCollectPanel>(kGemPanel); }
    game::ScrollCollectPanel& ScrollPanel() const { return *Get<game::ScrollCollectPanel>(kScrollPanel); }
    game::Notes& Journal() const { return *Get<game::Notes>(kNotes); }
};

TEST_F(CollectPanelsTest, ATappedBlueGemIsRecordedSentSavedAndCelebratedOnItsTimeline) {
    StartLevel();
    EnterDrawer();
    ClearSounds();
    Tap(kBlueGem);
    const auto* sound = Sounds().Last(engine::AudioEvent::Kind::Play, "ui_gemcollected");
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->volume, 0.6f);
    // The timeline is measured from the moment the collect sound was played, not from the return
    // of the tap, so the frames the tap itself takes do not shift the checks.
    const double start = sound->time;
    EXPECT_TRUE(game::Model::blueGemsCollected[15]);
    EXPECT_FALSE(game::Model::redGemsCollected[15]);
    EXPECT_TRUE(AnalyticsSent("CollectGem_gemBlue_16"));
    // Read without any further wait: the record has to be on disk as soon as the gem is taken, not
    // when the panel closes.
    const auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->blueGems[15]);

    EXPECT_TRUE(Active(kGemPanel));
    EXPECT_EQ(TextOf(kGemPanel + "/GemTextContainer/GemText"), "Gem found!");
    // Each RunUntil here is used as a wait up to a point on the timeline. The last argument only
    // limits how long it may run.
    h->RunUntil([&] { return Now() - start >= 0.32; }, 1.0f);
    EXPECT_FLOAT_EQ(PanelAlpha(), 1.0f);
    EXPECT_TRUE(Active(kGemPanel + "/SmallBlue"));
    h->RunUntil([&] { return Now() - start >= 0.75; }, 1.0f);
    EXPECT_FALSE(Active(kGemPanel + "/SmallBlue"));
    EXPECT_TRUE(Active(kGemPanel + "/GemBlue"));  // index 1 of both lists
    EXPECT_FALSE(Active(kGemPanel + "/GemRed"));
    // The two checks at 1.95 s and 2.05 s bracket the moment the hide button comes alive, two
    // seconds after the start.
    h->RunUntil([&] { return Now() - start >= 1.95; }, 2.0f);
    EXPECT_FALSE(Interactable(kGemPanel + "/GemHideButton"));
    h->RunUntil([&] { return Now() - start >= 2.05; }, 1.0f);
    EXPECT_TRUE(Interactable(kGemPanel + "/GemHideButton"));
    EXPECT_TRUE(GemPanel().canShine);
    // The timed hide falls due at 3.5 s, so by 3.6 s the panel has gone and the shine has been
    // switched off with it.
    h->RunUntil([&] { return Now() - start >= 3.6; }, 2.0f);
    EXPECT_FALSE(Active(kGemPanel));
    EXPECT_FALSE(GemPanel().canShine);
}

TEST_F(CollectPanelsTest, TheHideButtonWorksFromTwoSecondsOnAndCancelsTheTimedHide) {
    StartLevel();
    // Calls the HUD directly instead of tapping a gem, so the test needs no drawer view and can
    // choose the gem id freely.
    Hud().CollectGem({500.0f, 900.0f, 0.0f}, "gemBlue");
    h->Wait(1.0f);
    ClearSounds();
    Tap(kGemPanel + "/GemHideButton");  // not yet: nothing happens
    EXPECT_TRUE(Active(kGemPanel));
    // Together with the first second this makes about 2.2 s, past the point where the button
    // starts to work and well before the timed hide at 3.5 s.
    h->Wait(1.2f);
    Tap(kGemPanel + "/GemHideButton");
    EXPECT_EQ(TapSounds(), 0);  // muted
    // Only about 2.35 s have passed since the gem was taken, so a panel that is gone now was
    // closed by the button and not by the timer.
    h->Wait(0.15f);
    EXPECT_FALSE(Active(kGemPanel));

    // Shown again: the first showing's 3.5 s hide does not cut the new one short.
    Hud().CollectGem({500.0f, 900.0f, 0.0f}, "gemRed");
    // The first showing's hide would fall due a little over one second into this one, while its
    // own comes at 3.5 s. At 2.5 s the panel can be missing only if the old hide was still
    // pending.
    h->Wait(2.5f);
    EXPECT_TRUE(Active(kGemPanel));
    EXPECT_TRUE(Active(kGemPanel + "/GemRed"));
}

// Starts the red gem while the blue one is still showing. The panel has to drop the blue picture
// at once and run the red gem's timeline from zero, yet both gems stay recorded.
TEST_F(CollectPanelsTest, ARedGemTwoSecondsAfterABlueOneRunsItsWholeAnimation) {
    StartLevel();
    Hud().CollectGem({500.0f, 900.0f, 0.0f}, "gemBlue");
    h->Wait(2.0f);
    Hud().CollectGem({500.0f, 900.0f, 0.0f}, "gemRed");
    EXPECT_FALSE(Active(kGemPanel + "/GemBlue"));
    // The blue gem's hide was due 1.5 s after the red one started.
    h->Wait(1.6f);
    EXPECT_TRUE(Active(kGemPanel));
    EXPECT_TRUE(Active(kGemPanel + "/GemRed"));
    EXPECT_FLOAT_EQ(PanelAlpha(), 1.0f);
    // 1.6 + 0.5 = 2.1 s after the red gem started, just past the two seconds after which its
    // button works.
    h->Wait(0.5f);
    EXPECT_TRUE(Interactable(kGemPanel + "/GemHideButton"));
    // 2.1 + 1.6 = 3.7 s, past the red gem's own hide at 3.5 s.
    h->Wait(1.6f);
    EXPECT_FALSE(Active(kGemPanel));
    EXPECT_TRUE(game::Model::blueGemsCollected[15]);
    EXPECT_TRUE(game::Model::redGemsCollected[15]);
}

// An id the panel does not know is logged and then treated as red in both places: the picture
// shown and the progress array.
TEST_F(CollectPanelsTest, AnUnknownGemIdShowsTheRedGemAndCountsAsRed) {
    StartLevel();
    Hud().CollectGem({500.0f, 900.0f, 0.0f}, "gemGreen");
    EXPECT_TRUE(engine::Log::Contains("unknown gem id"));
    EXPECT_TRUE(game::Model::redGemsCollected[15]);
    h->Wait(1.2f);
    EXPECT_TRUE(Active(kGemPanel + "/GemRed"));
    // 1.2 + 3.0 = 4.2 s, beyond the timed hide at 3.5 s, so the fallback gem closes like a known
    // one.
    h->Wait(3.0f);
    EXPECT_FALSE(Active(kGemPanel));
}

// Collectables in levels outside the tables animate but record nothing.
struct OutsideCase {
    int level;
    // True collects a blue gem, false the scroll.
    bool gem;
};

// Builds on the panel fixture, so StartLevel and the panel readers work here too, with the level
// taken from the parameter.
class CollectablesOutsideTheTables : public CollectPanelsTest,
                                     public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(CollectablesOutsideTheTables, AreShownButNotRecorded) {
    StartLevel(GetParam().level);
    // These are copies, not references, so the comparisons below hold the progress against its
    // state before the collectable was taken.
    const auto blueBefore = game::Model::blueGemsCollected;
    const auto scrollsBefore = game::Model::scrollsCollected;
    const int pageBefore = game::Model::lastUnlockedScrollId;
    if (GetParam().gem)
        Hud().CollectGem({500.0f, 900.0f, 0.0f}, "gemBlue");
    else
        Hud().CollectScroll({500.0f, 900.0f, 0.0f});
    EXPECT_TRUE(Active(GetParam().gem ? kGemPanel : kScrollPanel));
    EXPECT_EQ(game::Model::blueGemsCollected, blueBefore);
    EXPECT_EQ(game::Model::scrollsCollected, scrollsBefore);
    EXPECT_EQ(game::Model::lastUnlockedScrollId, pageBefore);
    EXPECT_FALSE(AnalyticsSent("CollectGem_gemBlue_" + std::to_string(GetParam().level)));
    // Every page has to stay locked. A level outside the tables must not use up the next free page
    // of the journal.
    for (const auto& page : Journal().notes) EXPECT_FALSE(page->isUnlocked);
    h->Wait(4.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, CollectablesOutsideTheTables,
                         ::testing::Values(OutsideCase{17, true}, OutsideCase{18, true},
                                           OutsideCase{20, true}, OutsideCase{20, false}));

TEST_F(CollectPanelsTest, TheScrollShowsItsLevelsNoteUnlocksTheJournalPageAndRollsUpOnlyWhenOpen) {
    StartLevel();
    EnterDrawer();
    ClearSounds();
    Tap(kScroll);
    EXPECT_EQ(SoundCount("ui_itempickup"), 1u);
    EXPECT_TRUE(Active(kScrollPanel));
    // The level played first shows its own note, by level id, not by play order.
    EXPECT_EQ(TextOf(kScrollPanel + "/Scroll/Text"), game::Language::GetText("note16"));
    // Pages are unlocked in the order scrolls are found while the progress array goes by level id,
    // so the first scroll found, in level 16, opens page 0 and sets flag 15.
    EXPECT_TRUE(Journal().notes[0]->isUnlocked);
    EXPECT_TRUE(game::Model::scrollsCollected[15]);
    EXPECT_EQ(game::Model::lastUnlockedScrollId, 1);
    ASSERT_TRUE(SavedRecord());
    EXPECT_TRUE(SavedRecord()->scrolls[15]);
    // The paper unrolls to its real height (not a squashed picture of it).
    const auto paperHeight = [this] {
        return engine::RectTransform::Find(*h->Find(kScrollPanel + "/Scroll/Paper"))->height();
    };
    EXPECT_NEAR(paperHeight(), 60.0f, 1e-3f);

    // Flying in, then unrolling: the roll-up button is inert until the unroll ends.
    h->Wait(0.5f);
    EXPECT_FALSE(Interactable(kScrollPanel + "/Scroll/HideButton"));
    // Tapped while still inert. The missing close sound shows that the tap did not start the
    // roll-up.
    Tap(kScrollPanel + "/Scroll/HideButton");
    EXPECT_EQ(SoundCount("ui_pergamentclose"), 0u);
    // Waits for the panel's own flag and not for a fixed time, so the checks of the open state do
    // not depend on how long the flight and the unrolling take.
    ASSERT_TRUE(h->RunUntil([this] { return ScrollPanel().unrolled; }, 3.0f));
    EXPECT_EQ(SoundCount("ui_pergamentopen"), 1u);
    EXPECT_TRUE(Interactable(kScrollPanel + "/Scroll/HideButton"));
    EXPECT_NEAR(Get<engine::Image>(kScrollPanel + "/Dim")->alpha(), 0.625f, 1e-4f);
    EXPECT_NEAR(paperHeight(), 900.0f, 1e-3f);

    // It waits for the player.
    h->Wait(10.0f);
    EXPECT_TRUE(Active(kScrollPanel));
    Tap(kScrollPanel + "/Scroll/HideButton");
    EXPECT_EQ(SoundCount("ui_pergamentclose"), 1u);
    // The button plays the parchment sound in place of the general tap sound.
    EXPECT_EQ(TapSounds(), 0);
    ASSERT_TRUE(h->RunUntil([this] { return !Active(kScrollPanel); }, 3.0f));
}

TEST_F(CollectPanelsTest, ANewLevelStartsWithNeitherPanelShowing) {
    StartLevel();
    Hud().CollectScroll({500.0f, 900.0f, 0.0f});
    Hud().CollectGem({500.0f, 900.0f, 0.0f}, "gemBlue");
    // At 2.5 s the gem's button already works and its hide at 3.5 s is still pending, so the level
    // change below meets both panels in the middle of their run.
    h->Wait(2.5f);
    ASSERT_TRUE(Active(kScrollPanel));
    ASSERT_TRUE(Interactable(kGemPanel + "/GemHideButton"));

    // Left through the options (the back key reaches them in the room) to another level.
    game::Game::instance->GotoLevel(14);
    // The instance is tested for null first, since there may be no level at all while one replaces
    // the other.
    ASSERT_TRUE(h->RunUntil([] { return game::Level::instance && game::Level::instance->id == 14; }, 10.0f));
    EXPECT_FALSE(Active(kScrollPanel));
    EXPECT_FALSE(Active(kGemPanel));
    EXPECT_FALSE(Get<engine::Button>(kScrollPanel + "/Scroll/HideButton")->interactable());
    EXPECT_FALSE(Get<engine::Button>(kGemPanel + "/GemHideButton")->interactable());
    // Longer than the whole 3.5 s gem timeline, so a step left over from the old level would have
    // its chance to bring a panel back.
    h->Wait(5.0f);
    EXPECT_FALSE(Active(kScrollPanel));
    EXPECT_FALSE(Active(kGemPanel));
}

}  // namespace
}  // namespace frontendtest
