/*
 * Checks how RichText splits tagged text into styled runs and strips it down to what a reader
 * sees, and that Text applies this only while its richText flag is on. Tags that cannot be
 * understood or matched are expected to stay in the output as ordinary characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

struct StripCase {
    const char* in;
    const char* out;
};

TEST(RichTextTest, StripKeepsWhatIsShown) {
    // Refused tags come back whole, and so does a closing tag that does not match the innermost
    // open one. In the crossed case </b> arrives while <i> is innermost, so it is shown, and </i>
    // then closes normally.
    const StripCase cases[] = {
        {"<color=green>Rate</color> and review.", "Rate and review."},
        {"plain", "plain"},
        {"", ""},
        {"<b>bold</b> <i>it</i> <size=40>big</size>", "bold it big"},
        {"<color=#FF8800>x</color><color=#ff880080>y</color>", "xy"},
        {"<color=\"red\">q</color>", "q"},
        {"<color=green>unclosed runs to the end", "unclosed runs to the end"},
        {"stray </color> closing", "stray </color> closing"},
        {"<unknown>tag</unknown>", "<unknown>tag</unknown>"},
        {"<color=nosuch>x</color>", "<color=nosuch>x</color>"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<size=0>x", "<size=0>x"},
        {"<size=-3>x", "<size=-3>x"},
        {"<b=1>x", "<b=1>x"},
        {"a < b > c", "a < b > c"},
        {"1 < 2", "1 < 2"},
        {"<b><i>crossed</b></i>", "crossed</b>"},
        {"<<b>>", "<>"},
    };
    for (const StripCase& c : cases)
        EXPECT_EQ(RichText::Strip(c.in), c.out) << c.in;
}

TEST(RichTextTest, ParseGivesRunsWithTheirStyle) {
    Color base{1, 1, 1, 1};
    auto runs = RichText::Parse("Get <color=green>5</color> <b>keys <size=20>now</size></b>", base);
    // An assertion that stops the test, because the lines below index the runs and a shorter list
    // would be read out of range.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], (TextRun{"Get ", base, false, false, 0}));
    EXPECT_EQ(runs[1], (TextRun{"5", {0.18f, 0.8f, 0.25f, 1}, false, false, 0}));
    EXPECT_EQ(runs[2], (TextRun{" ", base, false, false, 0}));
    EXPECT_EQ(runs[3], (TextRun{"keys ", base, true, false, 0}));
    // Styles add up through nesting: bold from the outer tag still holds inside the size tag. The
    // runs outside it carry size 0, meaning no size was given.
    EXPECT_EQ(runs[4], (TextRun{"now", base, true, false, 20}));
}

TEST(RichTextTest, NestedColoursRestoreTheOuterOne) {
    Color base{0, 0, 0, 1};
    auto runs = RichText::Parse("<color=red>a<color=#0000FF>b</color>c</color>d", base);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[1].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(runs[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[3].color, base);
}

TEST(RichTextTest, NestingDeeperThanTheBoundIsShownAsText) {
    std::string deep;
    for (int i = 0; i < RichText::kMaxDepth + 3; ++i)
        deep += "<b>";
    deep += "x";
    // With three tags more than kMaxDepth, the first kMaxDepth are consumed and exactly three
    // remain as text, whatever the bound is.
    std::string expected = "<b><b><b>x";
    EXPECT_EQ(RichText::Strip(deep), expected);
}

TEST(RichTextTest, TextPlainTextFollowsTheRichTextFlag) {
    Text t;
    t.text = "<color=green>Rate</color>";
    EXPECT_EQ(t.PlainText(), "Rate");
    t.richText = false;
    EXPECT_EQ(t.PlainText(), "<color=green>Rate</color>");
}

}  // namespace
