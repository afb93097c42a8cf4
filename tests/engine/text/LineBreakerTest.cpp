// Word wrapping in logical order and the display order of each line.

#include "engine/text/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/BidiParagraph.h"
#include "engine/text/Utf8.h"

namespace {

using namespace eng;

// Every character one unit wide, so widths count characters.
std::vector<std::u32string> Lines(const std::string& utf8, float width) {
    std::vector<uint32_t> cps = DecodeUtf8(utf8);
    std::vector<float> advances(cps.size(), 1.0f);
    std::vector<std::u32string> out;
    for (const LineRange& r : LineBreaker::Break(cps, advances, width))
        out.emplace_back(cps.begin() + r.start, cps.begin() + r.end);
    return out;
}

TEST(LineBreakerTest, LinesEndAtSpacesNeverInsideAWord) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        {"fits", "PLAY NOW", 10, {U"PLAY NOW"}},
        {"wraps at the space", "PLAY NOW", 6, {U"PLAY", U"NOW"}},
        {"Russian, at the space", "ПОЛИТИКА КОНФИДЕНЦИАЛЬНОСТИ", 12, {U"ПОЛИТИКА", U"КОНФИДЕНЦИАЛЬНОСТИ"}},
        {"a word wider than the box stands alone", "A VERYLONGWORD B", 5, {U"A", U"VERYLONGWORD", U"B"}},
        {"spaces at the ends are dropped", "AB   CD  ", 3, {U"AB", U"CD"}},
        {"no width, no wrap", "A B C", 0, {U"A B C"}},
        {"a no-break space holds its neighbours", "10\u00A0000 COINS", 7, {U"10\u00A0000", U"COINS"}},
        {"only no-break spaces: one line over the box",
         "1\u00A02\u00A03\u00A04",
         3,
         {U"1\u00A02\u00A03\u00A04"}},
        {"CJK breaks between characters, not before a full stop",
         "設定を保存。",
         2,
         {U"設定", U"を保", U"存。"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.what;
}

std::u32string Shown(const std::string& utf8, int start, int end) {
    std::vector<uint32_t> cps = DecodeUtf8(utf8);
    BidiParagraph bidi(cps);
    std::u32string out;
    for (int i : bidi.VisualOrder(start, end))
        out += static_cast<char32_t>(cps[static_cast<size_t>(i)]);
    return out;
}

TEST(BidiParagraphTest, EachLineIsReorderedOnItsOwn) {
    // Two Arabic words on two lines: each line is turned around by itself, so the first word
    // stays on the first line.
    const std::string text = "\u0628\u064a\u062a \u0643\u062a\u0628";  // "bayt kataba"
    EXPECT_EQ(Shown(text, 0, 3), U"\u062a\u064a\u0628");
    EXPECT_EQ(Shown(text, 4, 7), U"\u0628\u062a\u0643");
    std::vector<uint32_t> cps = DecodeUtf8(text);
    EXPECT_TRUE(BidiParagraph(cps).RightToLeft());
    // Digits inside Arabic keep their own order, left of the word that comes before them.
    EXPECT_EQ(Shown("\u0631\u0642\u0645 123", 0, 7), U"123 \u0645\u0642\u0631");
    // A Latin name inside Arabic reads left to right.
    EXPECT_EQ(Shown("\u0628 Zan \u062a", 0, 7), U"\u062a Zan \u0628");
    // Plain Latin is left as it is.
    std::vector<uint32_t> latin = DecodeUtf8("PLAY 12");
    EXPECT_FALSE(BidiParagraph(latin).RightToLeft());
    EXPECT_EQ(Shown("PLAY 12", 0, 7), U"PLAY 12");
}

TEST(Utf8Test, BadSequencesBecomeOneReplacementEach) {
    struct Case {
        std::string in;
        std::vector<uint32_t> out;
    };
    const Case cases[] = {
        {"a\xc3\xa9", {'a', 0xE9}},
        {"\xff", {0xFFFD}},
        {"\xc3", {0xFFFD}},
        {"\xc3(", {0xFFFD, '('}},
        {"\xc0\xaf", {0xFFFD, 0xFFFD}},
        {"\xed\xa0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"\xf4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"\xf0\x9f\x98\x80", {0x1F600}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8(c.in), c.out) << testing::PrintToString(c.in);
    std::string back;
    for (uint32_t cp : {0x41u, 0xE9u, 0x20ACu, 0x1F600u, 0xD800u})
        AppendUtf8(cp, back);
    EXPECT_EQ(back, "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xef\xbf\xbd");
}

}  // namespace
