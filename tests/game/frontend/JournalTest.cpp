// The journal: its 18 pages in play order, locked until their scroll is found, opening at the
// page of the last scroll found, snap points taken from the layout, and a release snapping to
// a whole page through 0.2 s of the release velocity, a sixth of the gap each frame.
#include <cmath>

#include "core/Language.h"
#include "core/Model.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/LevelUI.h"
#include "frontend/Note.h"
#include "frontend/Notes.h"
#include "frontend/NotesContentSlider.h"
#include "frontend/Windows.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace frontendtest {
namespace {

using Window = game::Windows::WindowType;

const std::string kView = kNotes + "/Panel/View";

class JournalTest : public FrontendTest {
protected:
    game::Notes& Journal() const { return *Get<game::Notes>(kNotes); }
    engine::ScrollRect& View() const { return *Get<engine::ScrollRect>(kView); }
    std::string Page(int n) const { return kView + "/Content/Page" + std::to_string(n); }
    void OpenJournal() {
        Stack().OpenWindow(Window::NOTES, false);
        h->Wait(0.5f);
    }
    // The page whose snap point is nearest to a content position.
    int NearestPage(float x) const {
        const auto& points = Journal().contentNonNormalizedSnapPositions;
        int best = 0;
        for (size_t i = 1; i < points.size(); ++i)
            if (std::fabs(points[i] - x) < std::fabs(points[static_cast<size_t>(best)] - x))
                best = static_cast<int>(i);
        return best + 1;
    }
};

TEST_F(JournalTest, PagesFollowThePlayOrderAndStayLockedUntilTheirScrollIsFound) {
    game::Model::scrollsCollected[2] = true;  // level 3, play order 5
    Boot();
    ASSERT_EQ(Journal().notes.size(), 18u);
    EXPECT_EQ(TextOf(Page(1) + "/Text"), game::Language::GetText("note16"));
    EXPECT_EQ(SpriteOf(Page(1) + "/Rune"), "images/runes/Rune16");
    EXPECT_EQ(TextOf(Page(5) + "/Text"), game::Language::GetText("note3"));
    EXPECT_EQ(SpriteOf(Page(17) + "/Rune"), "images/runes/Rune17");
    // Booted with the save's model: page 5 is open, page 1 locked.
    EXPECT_TRUE(Journal().notes[4]->isUnlocked);
    EXPECT_FALSE(Journal().notes[0]->isUnlocked);
    OpenJournal();
    EXPECT_FALSE(Active(Page(1) + "/Text"));
    EXPECT_TRUE(Active(Page(1) + "/LockedText"));
    EXPECT_TRUE(Active(Page(5) + "/Text"));
    EXPECT_TRUE(Active(Page(5) + "/Rune"));
    EXPECT_FALSE(Active(Page(5) + "/LockedRune"));

    Journal().OnScrollCollect(1);
    EXPECT_TRUE(Active(Page(1) + "/Text"));
    EXPECT_FALSE(Active(Page(1) + "/LockedText"));
}

TEST_F(JournalTest, SnapPointsComeFromTheStripsLayoutWhileTheWindowIsClosed) {
    Boot();
    ASSERT_FALSE(Active(kNotes));
    const auto* content = Get<engine::RectTransform>(kView + "/Content");
    const auto* viewport = Get<engine::RectTransform>(kView);
    const float x0 = (content->width() - viewport->width()) / 2.0f;
    ASSERT_GT(x0, 0.0f);
    const auto& points = Journal().contentNonNormalizedSnapPositions;
    ASSERT_EQ(points.size(), 18u);
    EXPECT_FLOAT_EQ(points.front(), x0);
    EXPECT_FLOAT_EQ(points.back(), -x0);
    EXPECT_FLOAT_EQ(Journal().contentSnapPositions[17], 1.0f);
    for (size_t i = 1; i < points.size(); ++i)
        EXPECT_NEAR(points[i - 1] - points[i], 2.0f * x0 / 17.0f, 1e-2f);
}

struct OpenCase {
    int lastUnlocked;
    int page;
};

class JournalOpens : public JournalTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(JournalOpens, AtTheLastPageFound) {
    Boot();
    game::Model::lastUnlockedScrollId = GetParam().lastUnlocked;
    OpenJournal();
    EXPECT_EQ(TextOf(kNotes + "/Panel/PageNumber"), std::to_string(GetParam().page));
    EXPECT_NEAR(View().contentPosition(),
                Journal().contentNonNormalizedSnapPositions[static_cast<size_t>(GetParam().page - 1)], 0.5f);
    // No snapping until the first drag.
    h->Wait(0.5f);
    EXPECT_FALSE(Journal().canDoSnap);
}

INSTANTIATE_TEST_SUITE_P(Table, JournalOpens,
                         ::testing::Values(OpenCase{1, 1}, OpenCase{5, 5}, OpenCase{18, 18},
                                           // A page number outside the journal opens at its nearest end.
                                           OpenCase{0, 1}, OpenCase{40, 18}));

TEST_F(JournalTest, AfterTheScrollOfPlayOrderFiveTheOptionsOpenTheJournalOnPageFive) {
    Boot();
    PlayLevel(3);  // play order 5
    Hud().CollectScroll({500.0f, 900.0f, 0.0f});
    EXPECT_TRUE(Journal().notes[4]->isUnlocked);
    EXPECT_EQ(game::Model::lastUnlockedScrollId, 5);
    h->Wait(0.5f);
    Hud().HideScroll();
    h->Wait(2.0f);

    Tap(kHud + "/Controls/Play/Options");
    h->Wait(0.5f);
    Tap(kWindows + "/Options/Panel/Notes");
    h->Wait(0.6f);
    ASSERT_EQ(Stack().currentWindowType, Window::NOTES);
    EXPECT_EQ(TextOf(kNotes + "/Panel/PageNumber"), "5");
    EXPECT_TRUE(Active(Page(5) + "/Text"));
    EXPECT_EQ(TextOf(Page(5) + "/Text"), game::Language::GetText("note3"));
}

TEST_F(JournalTest, AFlickCarriesThePageOnBeyondWhereTheFingerLeftIt) {
    Boot();
    OpenJournal();
    const float start = View().contentPosition();
    ASSERT_TRUE(h->Drag(kView, {-500.0f, 0.0f}, 0.1f));
    // Let go 500 units on: still nearer the first page than the second.
    EXPECT_EQ(NearestPage(start - 500.0f), 1);
    EXPECT_TRUE(Journal().canDoSnap);
    EXPECT_EQ(Journal().currentPage, 2);

    // A sixth of the gap per frame, then exactly on the page.
    const float before = Journal().contentCurrentPos;
    h->Frames(1);
    EXPECT_NEAR(Journal().contentCurrentPos, before + (Journal().contentTargetPos - before) / 6.0f, 1e-4f);
    h->Wait(2.0f);
    EXPECT_EQ(Journal().contentCurrentPos, Journal().contentTargetPos);
    EXPECT_NEAR(View().contentPosition(), Journal().contentNonNormalizedSnapPositions[1], 0.5f);
    EXPECT_EQ(TextOf(kNotes + "/Panel/PageNumber"), "2");
}

TEST_F(JournalTest, ASlowReleaseSnapsToTheNearestPage) {
    Boot();
    game::Model::lastUnlockedScrollId = 3;
    OpenJournal();
    const float start = View().contentPosition();
    ASSERT_TRUE(h->Drag(kView, {500.0f, 0.0f}, 3.0f));
    EXPECT_EQ(NearestPage(start + 500.0f), 3);
    h->Wait(2.0f);
    EXPECT_EQ(Journal().currentPage, 3);
    EXPECT_NEAR(View().contentPosition(), Journal().contentNonNormalizedSnapPositions[2], 0.5f);

    // Taking hold again stops the snapping.
    ASSERT_TRUE(h->Press(kView));
    h->Frames(1);
    engine::GameObject* view = Find(kView);
    for (auto* slider : view->GetComponentsInChildren<game::NotesContentSlider>())
        slider->OnBeginDrag({0.0f, 0.0f});
    EXPECT_FALSE(Journal().canDoSnap);
    h->Release();
}

TEST_F(JournalTest, ClosingTheJournalStopsTheSnapping) {
    Boot();
    OpenJournal();
    ASSERT_TRUE(h->Drag(kView, {-300.0f, 0.0f}, 0.5f));
    ASSERT_TRUE(Journal().canDoSnap);
    Back();
    EXPECT_FALSE(Journal().canDoSnap);
}

}  // namespace
}  // namespace frontendtest
