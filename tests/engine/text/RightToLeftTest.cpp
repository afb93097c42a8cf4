#include "engine/text/RightToLeft.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? b : b & (0x7F >> n);
        for (int k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

std::u32string Shaped(const char* utf8) {
    return Decode(eng::ShapeRightToLeft(utf8));
}

// The text keeps its reading order: the text engine puts each line into display order once
// it has broken the text into lines.
TEST(ShapeRightToLeftTest, ArabicLettersTakeJoinedFormsInReadingOrder) {
    // beh yeh teh ("house"): initial beh, medial yeh, final teh.
    EXPECT_EQ(Shaped("بيت"), U"\uFE91\uFEF4\uFE96");
    // A letter on its own takes its isolated form.
    EXPECT_EQ(Shaped("ب"), U"\uFE8F");
    // Dal and alef never join the letter after them: dal-alef-reh stand isolated.
    EXPECT_EQ(Shaped("دار"), U"\uFEA9\uFE8D\uFEAD");
    // Meem-alef: alef joins the meem before it and takes its final form.
    EXPECT_EQ(Shaped("ما"), U"\uFEE3\uFE8E");
    // A shadda between two letters does not break their joining ("rate us").
    EXPECT_EQ(Shaped("قيّمنا"), U"\uFED7\uFEF4\u0651\uFEE4\uFEE8\uFE8E");
}

TEST(ShapeRightToLeftTest, LamAlefBecomesOneLigature) {
    // "la": the two letters become one glyph, with no filler left behind.
    EXPECT_EQ(Shaped("لا"), U"\uFEFB");
    // seen-lam-alef-meem ("salam"): initial seen, final lam-alef, isolated meem.
    EXPECT_EQ(Shaped("سلام"), U"\uFEB3\uFEFC\uFEE1");
}

TEST(ShapeRightToLeftTest, NumbersLatinAndLineBreaksStayAsWritten) {
    EXPECT_EQ(Shaped("الطول: 185").substr(5), U": 185");
    std::u32string mixed = Shaped("Zandeck لعبة");
    EXPECT_EQ(mixed.substr(0, 8), U"Zandeck ");
    EXPECT_EQ(Shaped("بيت\nب"), U"\uFE91\uFEF4\uFE96\n\uFE8F");
    EXPECT_EQ(eng::ShapeRightToLeft("\n\n"), "\n\n");
    EXPECT_EQ(eng::ShapeRightToLeft(""), "");
}

TEST(ShapeRightToLeftTest, BrokenUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string input;
        size_t replacements;
    };
    const Case cases[] = {
        {"\xff", 1},              // never valid
        {"\xc3", 1},              // cut short at the end
        {"\xc3(", 1},             // continuation missing
        {"\xc0\xaf", 1},          // overlong slash
        {"\xed\xa0\x80", 1},      // surrogate
        {"\xf4\x90\x80\x80", 1},  // above U+10FFFF
    };
    for (const auto& c : cases) {
        std::u32string out = Decode(eng::ShapeRightToLeft(c.input));
        size_t count = 0;
        for (char32_t cp : out)
            count += cp == 0xFFFD;
        EXPECT_GE(count, c.replacements) << testing::PrintToString(c.input);
        for (char32_t cp : out)
            EXPECT_TRUE(cp == 0xFFFD || cp < 0x80) << testing::PrintToString(c.input);
    }
}

}  // namespace
