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

TEST(ShapeRightToLeftTest, ArabicLettersTakeJoinedFormsInDisplayOrder) {
    // beh yeh teh ("house"): initial beh, medial yeh, final teh, drawn right to left.
    EXPECT_EQ(Shaped("بيت"), U"\uFE96\uFEF4\uFE91");
    // A letter on its own takes its isolated form.
    EXPECT_EQ(Shaped("ب"), U"\uFE8F");
    // Dal and alef never join the letter after them: dal-alef-reh stand isolated.
    EXPECT_EQ(Shaped("دار"), U"\uFEAD\uFE8D\uFEA9");
    // Meem-alef: alef joins the meem before it and takes its final form.
    EXPECT_EQ(Shaped("ما"), U"\uFE8E\uFEE3");
}

TEST(ShapeRightToLeftTest, LamAlefBecomesOneLigature) {
    // "la": the two letters become one glyph, with no filler left behind.
    EXPECT_EQ(Shaped("لا"), U"\uFEFB");
    // seen-lam-alef-meem ("salam"): initial seen, final lam-alef, isolated meem.
    EXPECT_EQ(Shaped("سلام"), U"\uFEE1\uFEFC\uFEB3");
}

TEST(ShapeRightToLeftTest, NumbersAndLatinKeepTheirOwnOrderInsideArabic) {
    // "length: 185 cm" with the Arabic words around a number.
    std::u32string out = Shaped("الطول: 185");
    EXPECT_EQ(out.substr(0, 3), U"185");
    // A Latin name first still reads left to right, placed at the right end of the line.
    std::u32string mixed = Shaped("Zandeck لعبة");
    EXPECT_EQ(mixed.substr(mixed.size() - 7), U"Zandeck");
}

TEST(ShapeRightToLeftTest, EachLineIsOrderedOnItsOwn) {
    std::u32string out = Shaped("بيت\nب");
    EXPECT_EQ(out, U"\uFE96\uFEF4\uFE91\n\uFE8F");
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
