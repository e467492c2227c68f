// The transition overlay on its own: the order of its announcements for a normal and an
// instant cover, a cover that replaces another, the level-complete text, the epilogue ending
// and its tap gate, and the caption's upper case.
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/Language.h"
#include "core/Main.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Transition.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace flowtest {
namespace {

using Type = game::EventManager::SystemEventType;
using TT = game::Transition::TransitionType;
using CS = game::Transition::ColorScheme;
using game::Transition;

// Events carry the transition type as an int. InGame is 4, which is why the expected names below
// read "TransitionIn(4)".
constexpr int kInGame = static_cast<int>(TT::InGame);
constexpr int kAutoPlay = static_cast<int>(TT::AutoPlay);
constexpr int kLevelComplete = static_cast<int>(TT::LevelComplete);

class TransitionTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Boot();
        t = Transition::instance;
        ASSERT_NE(t, nullptr);
        // The mark is taken after Boot(), so Names(mark) lists only what the test itself caused.
        // Count() is called without a mark and therefore also sees anything sent while booting.
        mark = events->entries.size();
    }
    double Now() const { return h->world().time.time; }
    void RunTo(double time) {
        // The target is an absolute world time, so several RunTo calls measured from one start do
        // not add up their frame rounding. The limit is the time still to go plus one second, and
        // reaching it is not reported here: the expectations after the call would fail instead.
        h->RunUntil([&] { return Now() >= time - 1e-6; }, static_cast<float>(time - Now()) + 1.0f);
    }
    Transition* t = nullptr;
    size_t mark = 0;
};

TEST_F(TransitionTest, ANormalCoverAnnouncesItselfThenTheCoveredScreenLater) {
    const double start = Now();
    t->StartTransition(TT::InGame, CS::Black);
    // Both announcements are made inside StartTransition, since no frame has run yet. Only the
    // completion has to wait for the cover to finish.
    EXPECT_EQ(events->Names(mark), (std::vector<std::string>{"TransitionIn(4)", "StartTransition(4)"}));
    EXPECT_TRUE(t->active);
    ASSERT_TRUE(h->RunUntil([&] { return events->Count(Type::TransitionInComplete, kInGame) == 1; }, 1.0f));
    // Despite its name, transitionInSpeed is a duration in seconds. The tolerance leaves room for
    // the completion landing on a frame.
    EXPECT_NEAR(events->Of(Type::TransitionInComplete).back().time - start, t->transitionInSpeed, 0.02);
    EXPECT_FLOAT_EQ(t->transitionProgress, 1.0f);
    EXPECT_FLOAT_EQ(t->background->alpha(), 1.0f);

    t->TransitionOut();
    ASSERT_TRUE(h->RunUntil([&] { return !t->active; }, 1.0f));
    EXPECT_EQ(events->Names(mark),
              (std::vector<std::string>{"TransitionIn(4)", "StartTransition(4)", "TransitionInComplete(4)",
                                        "TransitionOut(4)", "TransitionOutComplete(4)"}));
    EXPECT_FALSE(t->background->gameObject().activeSelf());
    EXPECT_FALSE(t->gameObject().activeSelf());
}

TEST_F(TransitionTest, ACoverStartedWhileActiveIsCompleteBeforeItIsAnnounced) {
    t->StartTransition(TT::InGame, CS::Black);
    const size_t second = events->entries.size();
    t->StartTransition(TT::InGame, CS::White);
    // No frame runs between the call and this check, so the second cover completes within
    // StartTransition, and its completion comes before its own TransitionIn and StartTransition,
    // the reverse of a normal cover.
    EXPECT_EQ(events->Names(second),
              (std::vector<std::string>{"TransitionInComplete(4)", "TransitionIn(4)", "StartTransition(4)"}));
    EXPECT_FLOAT_EQ(t->transitionProgress, 1.0f);
    EXPECT_EQ(t->background->color(), t->regularEnding);  // white, fully covering
}

TEST_F(TransitionTest, ASupersededCoverNeitherCompletesTwiceNorClearsTheNewCover) {
    // A cover replaced halfway: its tween must not report the screen covered a second time.
    t->StartTransition(TT::InGame, CS::Black);
    h->Wait(0.1f);
    t->StartTransition(TT::InGame, CS::Black);
    h->Wait(1.0f);
    // The second StartTransition completes at once and accounts for the one event. The wait is
    // long enough for the first cover's tween to have ended too, so a tween left running would
    // raise the count to 2.
    EXPECT_EQ(events->Count(Type::TransitionInComplete, kInGame), 1);

    // An uncover replaced halfway: it must not clear the overlay over the cover that replaced it.
    t->TransitionOut();
    h->Wait(0.1f);
    t->StartTransition(TT::InGame, CS::Black);
    h->Wait(1.0f);
    EXPECT_TRUE(t->active);
    EXPECT_EQ(events->Count(Type::TransitionOutComplete, kInGame), 0);
    EXPECT_FLOAT_EQ(t->transitionProgress, 1.0f);
    // activeInHierarchy also requires the parents to be active, so this fails if the old uncover
    // switched off either the background or the overlay object that holds it.
    EXPECT_TRUE(t->background->gameObject().activeInHierarchy());
}

TEST_F(TransitionTest, ACoverDuringTheLevelIntroKeepsTheScreenCovered) {
    game::Main::instance->GotoGame(16);
    ASSERT_TRUE(h->RunUntil([&] { return events->Count(Type::LevelInited) == 1; }, 2.0f));
    h->Wait(2.0f);
    // Loading the level may have uncovered the screen already, so the count is a baseline. The
    // five seconds that follow give the intro time to reach any uncover of its own, which must not
    // happen under the new cover.
    const int uncovers = events->Count(Type::TransitionOut);
    t->StartTransition(TT::InGame, CS::Black);
    h->Wait(5.0f);
    EXPECT_EQ(events->Count(Type::TransitionOut), uncovers);
    EXPECT_TRUE(t->active);
    EXPECT_FALSE(CurrentLevel()->playing);
}

TEST_F(TransitionTest, TheLevelCompleteTextEndsInAutoPlay) {
    t->StartTransition(TT::InGame, CS::White);
    h->Wait(0.4f);
    // This has to be set before ShowCompleteText, which writes the number into its text during the
    // call: the check right after it already expects "5".
    t->lastCompletedLevel = 5;
    const double start = Now();
    t->ShowCompleteText();
    EXPECT_EQ(t->numberText->text(), "5");
    EXPECT_EQ(t->textbox->text(), Transition::ToUpper(game::Language::GetText("levelCompleteText")));
    EXPECT_NEAR(t->levelGroup->transform().localPosition().y, 160.0f, 0.01f);
    // The checkpoints bracket the number's life: still hidden at 1.15 s, fully shown at 1.75 s,
    // gone again at 4.55 s. The closing event follows at about 5.2 s.
    RunTo(start + 1.15);
    EXPECT_EQ(t->numberText->alpha(), 0.0f);
    RunTo(start + 1.75);
    EXPECT_FLOAT_EQ(t->numberText->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(t->portal->alpha(), 1.0f);
    RunTo(start + 4.55);
    EXPECT_EQ(t->numberText->alpha(), 0.0f);
    EXPECT_EQ(t->portal->alpha(), 0.0f);
    // The sequence ends by sending TransitionInComplete a second time, now with AutoPlay as its
    // type in place of InGame, so listeners must look at the type and not just at the event.
    ASSERT_TRUE(h->RunUntil([&] { return events->Count(Type::TransitionInComplete, kAutoPlay) == 1; }, 2.0f));
    EXPECT_NEAR(events->Of(Type::TransitionInComplete).back().time - start, 5.2, 0.03);
    EXPECT_TRUE(t->active);  // the screen stays covered for what follows
}

TEST_F(TransitionTest, ALevelCompleteCoverOverAnotherKeepsWhatItsHandlerScheduled) {
    // Without an overlay picture to turn black, the game's handler shows the complete text at once,
    // scheduling the automatic continuation; starting the cover must not cancel that afterwards.
    t->background.Reset();
    t->StartTransition(TT::InGame, CS::Black);
    h->Wait(0.4f);
    // A cover is already active, so this one completes inside the call and the handler runs in the
    // middle of StartTransition. Whatever that call cancels has to be cancelled before the event
    // goes out, or the continuation scheduled by the handler is lost and the wait for AutoPlay
    // runs out.
    t->StartTransition(TT::LevelComplete, CS::White);
    EXPECT_EQ(events->Count(Type::TransitionInComplete, kLevelComplete), 1);
    EXPECT_TRUE(h->RunUntil([&] { return events->Count(Type::TransitionInComplete, kAutoPlay) == 1; }, 8.0f));
}

TEST_F(TransitionTest, TheBlueEndingOpensAfterItsCoverTurnsBlackAndClosesOnALateTap) {
    // The game flow answers the covered screen with the level-complete sequence of its play order.
    game::Game::instance->levelOrderIndex = 17;
    t->StartTransition(TT::LevelComplete, CS::Blue);
    // Only the colour channels are compared, because the cover has just begun and its alpha is
    // still on the way to 1.
    EXPECT_EQ(glm::vec3(t->background->color()), glm::vec3(t->blueEnding));
    ASSERT_TRUE(
        h->RunUntil([&] { return events->Count(Type::TransitionInComplete, kLevelComplete) == 1; }, 1.0f));
    const double start = events->Of(Type::TransitionInComplete).back().time;
    EXPECT_EQ(t->lastCompletedLevel, 17);
    // The ending begins 0.5 s after the covered screen is announced, once the blue has turned
    // black; the extra 0.05 s is slack.
    RunTo(start + 0.55);
    EXPECT_EQ(t->background->color(), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(t->endingText->text(), game::Language::GetText("epilogueEnding1"));
    // The check above compares two lookups of the same key, which would also agree if both gave
    // NULL_TEXT. This one rules that out.
    EXPECT_NE(t->endingText->text(), game::Language::NULL_TEXT);
    EXPECT_EQ(t->description->text(), game::Language::GetText("endingCaption"));

    // By 2.25 s after the cover completed the fade-ins are over. The ending background stops at
    // 0.58 and not at 1, so its colour is blended with the black behind it.
    RunTo(start + 0.5 + 1.2 + 0.55);
    EXPECT_NEAR(t->endingBackground->alpha(), 0.58f, 1e-4f);
    EXPECT_FLOAT_EQ(t->topBracket->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(t->bottomBracket->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(t->endingText->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(t->description->alpha(), 1.0f);
    EXPECT_EQ(glm::vec3(t->endingBackground->color()), glm::vec3(t->blueEnding));

    // Taps before 3 s from the ending are ignored.
    RunTo(start + 0.5 + 2.9);
    t->OnTransitionClicked();
    EXPECT_EQ(events->Count(Type::TransitionInComplete, kAutoPlay), 0);
    // The gate counts from the start of the ending, so the two taps fall 3.4 s and 3.6 s after the
    // cover completed, one on each side of 3.5 s. An accepted tap sends AutoPlay during the call,
    // with no frame needed.
    RunTo(start + 0.5 + 3.1);
    t->OnTransitionClicked();
    t->OnTransitionClicked();  // a second tap does nothing more
    EXPECT_EQ(events->Count(Type::TransitionInComplete, kAutoPlay), 1);
    h->Wait(0.6f);
    EXPECT_EQ(t->endingBackground->alpha(), 0.0f);
    EXPECT_EQ(t->endingText->alpha(), 0.0f);
    EXPECT_EQ(t->description->alpha(), 0.0f);
}

TEST_F(TransitionTest, TheRedEndingShowsTheSecondText) {
    game::Game::instance->levelOrderIndex = 18;
    t->StartTransition(TT::LevelComplete, CS::Red);
    EXPECT_EQ(glm::vec3(t->background->color()), glm::vec3(t->redEnding));
    // No tap is made, so the ending is still fully shown when it is checked.
    h->Wait(3.0f);
    EXPECT_EQ(t->endingText->text(), game::Language::GetText("epilogueEnding2"));
    EXPECT_EQ(glm::vec3(t->endingBackground->color()), glm::vec3(t->redEnding));
    EXPECT_NEAR(t->endingBackground->alpha(), 0.58f, 1e-4f);
}

TEST_F(TransitionTest, CaptionsAreUpperCasedLetterByLetter) {
    // One letter may become two, as "ß" does, and characters without case pass through. The last
    // two inputs are not valid UTF-8, a stray 0xFF and a lead byte with nothing after it, and
    // those bytes must come out unchanged. The space after \xff matters in the source: a hex digit
    // such as "b" directly behind it would be read as part of the escape.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Room solved", "ROOM SOLVED"},
        {"Raum gelöst", "RAUM GELÖST"},
        {"Straße", "STRASSE"},
        {"comté à l'été", "COMTÉ À L'ÉTÉ"},
        {"łódź", "ŁÓDŹ"},
        {"комната решена", "КОМНАТА РЕШЕНА"},
        {"ёж", "ЁЖ"},
        {"ελλάδα", "ΕΛΛΆΔΑ"},
        {"12 ≠ 3", "12 ≠ 3"},
        {std::string("bad \xff byte"), std::string("BAD \xff BYTE")},
        {std::string("cut \xc3"), std::string("CUT \xc3")},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Transition::ToUpper(in), out) << in;
}

TEST_F(TransitionTest, TheOverlayTakesEveryTapWhileItCovers) {
    t->StartTransition(TT::InGame, CS::Black);
    h->Wait(0.5f);
    // The title's play button lies under the overlay: a tap there goes nowhere but the overlay.
    const int menusBefore = events->Count(Type::OpenMenu);
    // Tap is expected to succeed both here and after the uncover, so its result does not tell who
    // received the tap. The OpenMenu count does.
    ASSERT_TRUE(h->Tap(PlayButtonPath()));
    h->Wait(1.0f);
    EXPECT_EQ(events->Count(Type::OpenMenu), menusBefore);

    // Uncovered, the same tap reaches the button.
    t->TransitionOut();
    // The uncover needs time to finish: the overlay is switched off only at its end.
    h->Wait(0.5f);
    ASSERT_TRUE(h->Tap(PlayButtonPath()));
    EXPECT_TRUE(h->RunUntil([&] { return events->Count(Type::OpenMenu) == menusBefore + 1; }, 1.0f));
}

}  // namespace
}  // namespace flowtest
