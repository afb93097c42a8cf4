// Shaping and layout of interface texts: right-to-left joining and order, CJK through the
// font fallback, rich-text colours, wrapping, alignment, and hostile bytes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/desktop/TextEngine.h"
#include "engine/text/RightToLeft.h"

namespace {

using namespace eng;

TextEngine& Engine() {
    static TextEngine engine;
    return engine;
}

class TextEngineTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Engine().Ready()) << "fontconfig found no font"; }
};

TEST_F(TextEngineTest, AnArabicWordJoinsItsLetters) {
    // "kataba": alone each letter takes its isolated form; in the word the first takes its
    // initial, the middle one its medial and the last its final form.
    const std::string word = "كتب";
    auto joined = Engine().ShapeLine(word, 32);
    ASSERT_EQ(joined.size(), 3u);
    std::vector<uint32_t> isolated;
    for (const char* letter : {"ك", "ت", "ب"})
        isolated.push_back(Engine().ShapeLine(letter, 32).at(0).glyph);
    for (auto& g : joined) {
        EXPECT_NE(g.glyph, 0u) << "a letter without a glyph";
        EXPECT_TRUE(Engine().GlyphHasOutline(g.face, g.glyph, 32));
    }
    // Display order is right to left: the first letter of the word is drawn last.
    EXPECT_EQ(joined.back().cluster, 0u);
    EXPECT_EQ(joined.front().cluster, 2u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NE(joined[2 - i].glyph, isolated[i]) << "letter " << i << " kept its isolated form";
    // Lam and alef become one ligature.
    EXPECT_EQ(Engine().ShapeLine("سلام", 32).size(), 3u);
}

TEST_F(TextEngineTest, ANumberInsideArabicKeepsItsOwnOrder) {
    auto shaped = Engine().ShapeLine("رقم 12345", 28);
    // The digits come out left to right (clusters ascending) although the line runs right to left.
    std::vector<uint32_t> digits;
    for (auto& g : shaped)
        if (g.cluster >= 4) digits.push_back(g.cluster);
    ASSERT_EQ(digits.size(), 5u);
    for (size_t i = 1; i < digits.size(); ++i)
        EXPECT_LT(digits[i - 1], digits[i]);
    // And the number stands left of the word.
    EXPECT_GE(shaped.front().cluster, 4u);
}

TEST_F(TextEngineTest, TextAlreadyInDisplayOrderIsDrawnAsGiven) {
    // The scene-text layer hands over joined presentation forms in display order; shaping
    // them again must not turn them around.
    const std::string shaped = ShapeRightToLeft("سلام");
    auto glyphs = Engine().ShapeLine(shaped, 32);
    ASSERT_FALSE(glyphs.empty());
    for (size_t i = 1; i < glyphs.size(); ++i)
        EXPECT_LT(glyphs[i - 1].cluster, glyphs[i].cluster);
    for (auto& g : glyphs)
        EXPECT_NE(g.glyph, 0u);
}

TEST_F(TextEngineTest, AJapaneseLineDrawsGlyphsNotBoxes) {
    auto shaped = Engine().ShapeLine("設定を保存しました", 28);
    ASSERT_EQ(shaped.size(), 9u);
    for (auto& g : shaped) {
        EXPECT_NE(g.glyph, 0u) << "no font for character " << g.cluster;
        EXPECT_TRUE(Engine().GlyphHasOutline(g.face, g.glyph, 28));
        EXPECT_GT(g.face, 0) << "the interface font has no kanji: a fallback face draws them";
    }
    EXPECT_NE(Engine().FaceName(shaped[0].face).find("CJK"), std::string::npos)
        << Engine().FaceName(shaped[0].face);

    TextStyle style;
    style.pixelSize = 28;
    style.boxWidth = 400;
    style.boxHeight = 60;
    const TextLayout& layout = Engine().Layout("設定を保存しました", style);
    EXPECT_EQ(layout.missingGlyphs, 0);
    EXPECT_EQ(layout.quads.size(), 9u);
}

TEST_F(TextEngineTest, RichTextTagsColourTheirGlyphsAndAreNotDrawn) {
    TextStyle style;
    style.pixelSize = 30;
    style.color = {1, 1, 1, 1};
    style.boxWidth = 600;
    style.boxHeight = 60;
    const TextLayout& layout = Engine().Layout("<color=#ff0000>AB</color>CD", style);
    ASSERT_EQ(layout.quads.size(), 4u);
    EXPECT_EQ(layout.quads[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(layout.quads[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(layout.quads[2].color, (Color{1, 1, 1, 1}));
    // With rich text off the tags are plain characters.
    style.richText = false;
    EXPECT_GT(Engine().Layout("<color=#ff0000>AB</color>CD", style).quads.size(), 20u);
}

TEST_F(TextEngineTest, LongTextsWrapAtTheBoxWidthAndKeepWithinIt) {
    TextStyle style;
    style.pixelSize = 24;
    style.boxWidth = 200;
    style.boxHeight = 300;
    style.alignment = TextAlign::upperLeft;
    const TextLayout& words =
        Engine().Layout("Collect the letters of the word to finish the challenge today", style);
    EXPECT_GE(words.lines, 3);
    for (auto& q : words.quads) {
        EXPECT_GE(q.x0, -2);
        EXPECT_LE(q.x1, 202);
        EXPECT_LE(q.y1, 302) << "upper alignment starts at the top of the box";
    }
    const TextLayout& cjk = Engine().Layout("設定を保存しました設定を保存しました設定を保存しました", style);
    EXPECT_GE(cjk.lines, 3) << "CJK breaks between characters";
    // An explicit line break is kept even when the box is wide.
    style.boxWidth = 0;
    EXPECT_EQ(Engine().Layout("YOU\nWIN", style).lines, 2);
}

TEST_F(TextEngineTest, AlignmentPlacesTheBlockInItsBox) {
    struct Case {
        TextAlign align;
        float left, top;  // where the first glyph's left and top edges are expected
    };
    TextStyle style;
    style.pixelSize = 20;
    style.boxWidth = 400;
    style.boxHeight = 200;
    for (const Case& c : {Case{TextAlign::upperLeft, 2, 196}, Case{TextAlign::middleCenter, 190, 108},
                          Case{TextAlign::lowerRight, 378, 18}}) {
        style.alignment = c.align;
        const TextLayout& l = Engine().Layout("Hi", style);
        ASSERT_FALSE(l.quads.empty());
        EXPECT_NEAR(l.quads.front().x0, c.left, 12) << static_cast<int>(c.align);
        EXPECT_NEAR(l.quads.front().y1, c.top, 12) << static_cast<int>(c.align);
    }
}

TEST_F(TextEngineTest, HostileTextLaysOutWithoutTrouble) {
    const std::vector<std::string> inputs = {
        std::string("\xff\xfe\xc0\x80\xed\xa0\x80", 7),  // not UTF-8, overlong, surrogate
        std::string(3000, 'W'),                          // one long word
        "<color=#12>x</color><size=999999>big</size><b><i>",
        std::string("a\0b", 3),
        "\t\r\n\n\n",
        "\u202e\u202dmixed \u05d0\u05d1 (ab) [\u0645]",  // bidi controls, Hebrew, brackets
    };
    TextStyle style;
    style.pixelSize = 18;
    style.boxWidth = 120;
    style.boxHeight = 40;
    for (const std::string& s : inputs) {
        const TextLayout& l = Engine().Layout(s, style);
        EXPECT_GE(l.lines, 1);
        for (auto& q : l.quads) {
            EXPECT_LE(q.u1, 1.0f);
            EXPECT_LE(q.v1, 1.0f);
        }
    }
}

}  // namespace
