// Shaping and layout of interface texts: right-to-left joining and order, CJK through the
// font fallback, rich-text colours, wrapping, alignment, and hostile bytes.

#include <gtest/gtest.h>

#include <cmath>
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

TEST_F(TextEngineTest, ShapedArabicIsDrawnRightToLeft) {
    // The scene-text layer hands over joined presentation forms in reading order; the engine
    // draws them right to left, each a glyph of its own.
    const std::string shaped = ShapeRightToLeft("سلام");
    auto glyphs = Engine().ShapeLine(shaped, 32);
    ASSERT_EQ(glyphs.size(), 3u);
    for (size_t i = 1; i < glyphs.size(); ++i)
        EXPECT_GT(glyphs[i - 1].cluster, glyphs[i].cluster);
    for (auto& g : glyphs)
        EXPECT_NE(g.glyph, 0u);
}

// The lines of a layout, top first, as the quads of each (grouped by their baseline row).
std::vector<std::vector<GlyphQuad>> LinesOf(const TextLayout& layout) {
    std::vector<std::vector<GlyphQuad>> lines;
    std::vector<float> tops;
    for (const GlyphQuad& q : layout.quads) {
        const float mid = (q.y0 + q.y1) / 2;
        size_t k = 0;
        while (k < tops.size() && std::abs(tops[k] - mid) > 12)
            ++k;
        if (k == tops.size()) {
            tops.push_back(mid);
            lines.emplace_back();
        }
        lines[k].push_back(q);
    }
    return lines;  // quads come top line first
}

TEST_F(TextEngineTest, WrappedArabicKeepsItsFirstLineOnTopAndAlignsRight) {
    // "fi" (two letters) and "madinatina" (seven): one word on each line. The top line is the
    // first word, and a left-aligned box puts right-to-left lines at its right edge.
    TextStyle style;
    style.pixelSize = 30;
    style.boxWidth = 120;
    style.boxHeight = 200;
    style.alignment = TextAlign::upperLeft;
    for (const std::string& text : {std::string("في مدينتنا"), ShapeRightToLeft("في مدينتنا")}) {
        const TextLayout& layout = Engine().Layout(text, style);
        ASSERT_EQ(layout.lines, 2);
        auto lines = LinesOf(layout);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].size(), 2u) << "the first word is not on the top line";
        EXPECT_GT(lines[0][0].y0, lines[1][0].y0);
        for (auto& line : lines) {
            float right = 0;
            for (auto& q : line)
                right = std::max(right, q.x1);
            EXPECT_NEAR(right, style.boxWidth, 8) << "a right-to-left line starts at the right";
        }
    }
    // Digits inside a wrapped Arabic text still read left to right.
    auto shaped = Engine().ShapeLine(ShapeRightToLeft("الطول: 185 سم"), 28);
    std::vector<uint32_t> digits;
    for (auto& g : shaped)
        if (g.cluster >= 7 && g.cluster <= 9) digits.push_back(g.cluster);
    EXPECT_EQ(digits, (std::vector<uint32_t>{7, 8, 9}));
}

TEST_F(TextEngineTest, ALabelTooLongForItsBoxShrinksOrWrapsAndStaysInside) {
    struct Case {
        const char* what;
        std::string text;
        float w, h;
        int lines;  // expected line count, 0 for any
    };
    const Case cases[] = {
        {"Russian on a button: one line, smaller", "ПОЛИТИКА КОНФИДЕНЦИАЛЬНОСТИ", 420, 40, 1},
        {"Russian in a two-line box: wraps at the space", "ПОЛИТИКА КОНФИДЕНЦИАЛЬНОСТИ", 300, 80, 2},
        {"a long sentence in a small box", "Collect the letters of the word to finish the challenge", 200, 60,
         0},
        {"one long word", "Donaudampfschifffahrtsgesellschaftskapitän", 200, 40, 1},
    };
    TextStyle style;
    style.pixelSize = 32;
    for (const Case& c : cases) {
        style.boxWidth = c.w;
        style.boxHeight = c.h;
        const TextLayout& layout = Engine().Layout(c.text, style);
        if (c.lines) {
            EXPECT_EQ(layout.lines, c.lines) << c.what;
        }
        EXPECT_LE(layout.width, c.w + 0.5f) << c.what;
        EXPECT_LE(layout.height, c.h + 0.5f) << c.what;
        for (auto& q : layout.quads) {
            EXPECT_GE(q.x0, -2) << c.what;
            EXPECT_LE(q.x1, c.w + 2) << c.what;
            EXPECT_GE(q.y0, -4) << c.what;
            EXPECT_LE(q.y1, c.h + 4) << c.what;
        }
    }
    // A label that fits keeps its size.
    style.boxWidth = 400;
    style.boxHeight = 60;
    const TextLayout& fits = Engine().Layout("PLAY", style);
    EXPECT_EQ(fits.lines, 1);
    EXPECT_NEAR(fits.height, 32 * 1.164f, 2);
}

TEST_F(TextEngineTest, ANoBreakSpaceNeverBreaks) {
    TextStyle style;
    style.pixelSize = 28;
    style.boxWidth = 90;
    style.boxHeight = 400;
    const TextLayout& layout = Engine().Layout("10\u00A0000\u00A0coins", style);
    EXPECT_EQ(layout.lines, 1) << "shrunk to fit rather than broken at a no-break space";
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
