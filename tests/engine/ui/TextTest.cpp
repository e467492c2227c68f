/*
 * Checks how a Text breaks, measures, sizes and places its lines inside a rect, using real font
 * faces. Most tests build a label with MakeText, change a setting or the rect, and query it
 * straight away without stepping a frame, so the answers have to follow the latest settings on
 * demand. Expected widths come from the font library or from a second label, not from fixed
 * numbers, which keeps the tests independent of exact glyph sizes. FitsAt serves as the
 * independent check on automatic sizing, by measuring one fixed size at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

class TextLayoutTest : public UiFixture {
protected:
    // Each call builds its own canvas, so several labels in one test do not share a parent. The
    // size is that of the rect the text has to fit.
    Text* MakeText(const std::string& content, glm::vec2 size, int fontSize = 40, bool wrap = true) {
        Canvas* canvas = MakeCanvas();
        Text* t = MakeRect(&canvas->gameObject(), "Label", size)->gameObject().AddComponent<Text>();
        t->SetText(content);
        t->SetFontSize(fontSize);
        t->SetWrap(wrap);
        return t;
    }
    // Whether a text fits its rect at a fixed size.
    static bool FitsAt(Text& t, int size) {
        // The probe changes the text itself, so both settings are saved here and put back at the
        // end. Afterwards chosenFontSize, lines and lineHeight answer for the automatic size
        // again, which the auto-size test relies on.
        const bool autoSize = t.enableAutoSizing();
        const int fixed = t.fontSize();
        t.SetEnableAutoSizing(false);
        t.SetFontSize(size);
        // Has to be read before the settings go back, or it would judge the automatic size instead
        // of the given one.
        const bool fits = t.fits();
        t.SetEnableAutoSizing(autoSize);
        t.SetFontSize(fixed);
        return fits;
    }
    static std::vector<std::string> Texts(const Text& t) {
        std::vector<std::string> out;
        for (const TextLine& l : t.lines()) out.push_back(l.text);
        return out;
    }
};

}  // namespace

TEST_F(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    struct Case {
        const char* what;
        std::string text;
        glm::vec2 rect;
        int min, max;
    };
    const Case cases[] = {
        {"a long caption",
         "The scroll you found tells of the old lighthouse keeper and his lamp",
         {500, 160},
         10,
         80},
        {"a short word", "Play", {500, 160}, 10, 200},
        {"two lines by hand", "Chapter\nOne", {400, 200}, 20, 120},
    };
    for (const Case& c : cases) {
        Text* t = MakeText(c.text, c.rect);
        t->SetEnableAutoSizing(true);
        t->SetFontSizeMin(c.min);
        t->SetFontSizeMax(c.max);
        const int chosen = t->chosenFontSize();
        // If the maximum were chosen, the scan below would have no larger size to try and would
        // prove nothing.
        EXPECT_LT(chosen, c.max) << c.what;  // each case is limited by its rect, not by the maximum
        EXPECT_TRUE(t->fits()) << c.what;
        EXPECT_GE(chosen, c.min) << c.what;
        EXPECT_LE(chosen, c.max) << c.what;
        EXPECT_TRUE(FitsAt(*t, chosen)) << c.what;
        // Tries every size up to the maximum and not just the next one, so a larger size that fits
        // after one that does not would also be caught.
        for (int larger = chosen + 1; larger <= c.max; ++larger)
            EXPECT_FALSE(FitsAt(*t, larger)) << c.what << " at " << larger;
        // The block is as high as its line count times the line height. Two lines in a rect 200
        // high leave at most 100 for each.
        const float height = t->lineHeight() * float(t->lines().size());
        EXPECT_LE(height, c.rect.y + 1e-3f) << c.what;
        for (const TextLine& l : t->lines()) EXPECT_LE(l.width, c.rect.x) << c.what;
    }
    // The short word is capped by the maximum, the long caption is not.
    Text* word = MakeText("Play", {500, 160});
    word->SetEnableAutoSizing(true);
    word->SetFontSizeMin(10);
    word->SetFontSizeMax(60);
    EXPECT_EQ(word->chosenFontSize(), 60);
}

TEST_F(TextLayoutTest, AutoSizeFallsBackToTheMinimumWhenNothingFits) {
    Text* t = MakeText("Far too much text for such a small box, however small the letters get", {60, 20});
    t->SetEnableAutoSizing(true);
    t->SetFontSizeMin(28);
    t->SetFontSizeMax(60);
    // The minimum is a floor even when it overflows; fits still reports the overflow, so a caller
    // can tell this from a real fit.
    EXPECT_EQ(t->chosenFontSize(), 28);
    EXPECT_FALSE(t->fits());
    // A smaller rect choosing again: the result follows the rect.
    RectTransform::Of(t->gameObject()).SetSize({2000, 400});
    // Only the rect has changed, from 60 by 20 to 2000 by 400, so a choice remembered from the
    // earlier query would still be 28.
    EXPECT_GT(t->chosenFontSize(), 28);
}

TEST_F(TextLayoutTest, LineBreaksAndWrapping) {
    Text* byHand = MakeText("One\nTwo\r\n\nThree", {1000, 1000}, 40, false);
    // A carriage return before a newline belongs to the same break and is not kept in the line,
    // while two breaks in a row leave an empty line between them.
    EXPECT_EQ(Texts(*byHand), (std::vector<std::string>{"One", "Two", "", "Three"}));

    Text* wrapped = MakeText("alpha beta gamma delta epsilon", {260, 1000}, 40, true);
    const std::vector<std::string> lines = Texts(*wrapped);
    // With a single line the checks on break points below would have nothing to look at, so the
    // test stops here.
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& l : lines) {
        EXPECT_FALSE(l.empty());
        EXPECT_NE(l.front(), ' ');
        EXPECT_NE(l.back(), ' ');
        // The space at a wrap belongs to neither line, so putting one back between lines must give
        // the source text again.
        joined += (joined.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(joined, "alpha beta gamma delta epsilon");
    for (const TextLine& l : wrapped->lines()) EXPECT_LE(l.width, 260.0f);
    // Greedy: each line but the last would overflow with the next word added.
    const FontFace& face = FontLibrary::Instance().Face(wrapped->font(), 40, FontStyle::Normal);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        // Takes the first word of the following line. When that line is a single word, find
        // returns npos and substr yields the whole line.
        const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
        EXPECT_GT(face.Width(lines[i] + " " + next), 260.0f) << lines[i];
    }

    // Without wrapping a long line stays whole and overflows.
    Text* unwrapped = MakeText("alpha beta gamma delta epsilon", {260, 1000}, 40, false);
    EXPECT_EQ(unwrapped->lines().size(), 1u);
    EXPECT_FALSE(unwrapped->fits());

    // A word wider than the line is cut, on code point boundaries, and counts as not fitting.
    Text* cut = MakeText("Привет-привет-привет", {120, 1000}, 40, true);
    EXPECT_GT(cut->lines().size(), 1u);
    EXPECT_FALSE(cut->fits());
    std::string rejoined;
    for (const TextLine& l : cut->lines()) rejoined += l.text;
    // The pieces are joined with nothing between them, so a cut may neither drop a character nor
    // add a hyphen or space.
    EXPECT_EQ(rejoined, "Привет-привет-привет");
}

TEST_F(TextLayoutTest, RichTextTagsAreLeftOutOfMeasuring) {
    EXPECT_EQ(TextLayout::StripRichText(
                  "<b>Bold</b> and <i>slanted</i> <color=#ff0000>red</color> <size=40>big</size>"),
              "Bold and slanted red big");
    // A lone bracket, a tag outside the known set and a colour tag without a value are ordinary
    // text and stay as they are.
    EXPECT_EQ(TextLayout::StripRichText("a < b and <u>kept</u> <color=>"), "a < b and <u>kept</u> <color=>");
    Text* rich = MakeText("<color=#ffcc00>Gold</color> gem", {1000, 200});
    rich->SetRichText(true);
    Text* plain = MakeText("Gold gem", {1000, 200});
    EXPECT_EQ(rich->displayText(), "Gold gem");
    // Equal widths show that the tags are removed before measuring, not merely hidden when drawn.
    EXPECT_FLOAT_EQ(rich->lines()[0].width, plain->lines()[0].width);
    rich->SetRichText(false);  // a plain text shows its brackets
    EXPECT_GT(rich->lines()[0].width, plain->lines()[0].width);
}

TEST_F(TextLayoutTest, FontsByNameWithBoldAndAFallbackWarnedOnce) {
    FontLibrary& fonts = FontLibrary::Instance();
    const float regular = fonts.Face("DejaVuSans", 40, FontStyle::Normal).Width("Journal");
    EXPECT_GT(regular, 0.0f);
    EXPECT_GT(fonts.Face("DejaVuSans", 40, FontStyle::Bold).Width("Journal"), regular);
    // Line height grows in proportion to the size: half of that at 80 equals that at 40.
    EXPECT_FLOAT_EQ(fonts.Face("DejaVuSans", 80, FontStyle::Normal).LineHeight() / 2.0f,
                    fonts.Face("DejaVuSans", 40, FontStyle::Normal).LineHeight());
    // Emptied so that the count below covers just the two requests for the missing font.
    Log::Clear();
    EXPECT_FLOAT_EQ(fonts.Face("NoSuchFont-Regular", 40, FontStyle::Normal).Width("Journal"), regular);
    // Another size of the same missing name must not warn again, so the warning goes by name and
    // not by name and size.
    fonts.Face("NoSuchFont-Regular", 30, FontStyle::Normal);
    int warnings = 0;
    for (const LogLine& l : Log::Lines())
        warnings += l.text.find("NoSuchFont-Regular") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheRect) {
    struct Case {
        Text::Alignment alignment;
        bool top, bottom, left, right;  // which edges the block touches
    };
    const Case cases[] = {
        {Text::Alignment::UpperLeft, true, false, true, false},
        {Text::Alignment::MiddleCenter, false, false, false, false},
        {Text::Alignment::LowerRight, false, true, false, true},
    };
    for (const Case& c : cases) {
        Text* t = MakeText("Hint\nPoints", {600, 400}, 40, false);
        t->SetAlignment(c.alignment);
        const auto& lines = t->lines();
        // Both lines are indexed below, so a different count has to end the test.
        ASSERT_EQ(lines.size(), 2u);
        // Positions are measured from the rect's lower left corner with y upwards, and a line's y
        // is its bottom edge. The block's top is therefore the first line's y plus one line
        // height, which is 400 when it touches the top.
        const float blockTop = lines[0].position.y + t->lineHeight();
        const float blockBottom = lines[1].position.y;
        // Comparing with the flag tests both ways: a named edge must be touched, and any other
        // must not be.
        EXPECT_EQ(std::abs(blockTop - 400.0f) < 1e-3f, c.top);
        EXPECT_EQ(std::abs(blockBottom) < 1e-3f, c.bottom);
        EXPECT_EQ(std::abs(lines[1].position.x) < 1e-3f, c.left);
        EXPECT_EQ(std::abs(lines[1].position.x + lines[1].width - 600.0f) < 1e-3f, c.right);
        // Only the centred case gets here: the gap above the block must equal the gap below it.
        if (!c.top && !c.bottom) {
            EXPECT_NEAR(400.0f - blockTop, blockBottom, 1e-3f);
        }
    }
}
