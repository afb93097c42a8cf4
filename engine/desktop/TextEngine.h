#pragma once
// Interface text to glyph quads: fonts from fontconfig (a bold sans for the interface, and for
// any character it lacks the first font fontconfig offers that has it: Arabic, CJK, symbols),
// FreeType rasters packed in a GlyphAtlas, the rich-text tags of RichText as colours, sizes,
// bold and slant. A text is laid out in four steps:
//   shaping   HarfBuzz, per run of one face, size, style and bidi level (FriBidi's levels);
//   breaking  LineBreaker's greedy word wrap at the box width, in logical order;
//   ordering  each line put into display order by FriBidi's line reordering, so a wrapped
//             right-to-left text keeps its first line on top;
//   placing   the lines stacked by the nine alignments of Text, a right-to-left paragraph's
//             left and right alignments swapped (its lines start at the right).
// A text too long for its box shrinks to fit (down to a minimum share of its size) and then
// wraps at word boundaries, smaller again as needed, so it keeps inside the box.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/desktop/GlyphAtlas.h"
#include "engine/ui/Text.h"

namespace eng {

struct TextStyle {
    float pixelSize = 28;  // of the label's own size, in screen pixels
    Color color;
    TextAlign alignment = TextAlign::middleCenter;
    bool richText = true;
    float boxWidth = 0, boxHeight = 0;  // screen pixels; width 0 never wraps
    float sizeScale = 1;                // screen pixels per unit of a <size=N> tag
};

struct GlyphQuad {
    // Screen pixels relative to the box's bottom-left corner, y up.
    float x0, y0, x1, y1;
    // Atlas coordinates 0..1, v from the top of the page.
    float u0, v0, u1, v1;
    Color color;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    int glyphs = 0;         // drawn glyphs, spaces included
    int missingGlyphs = 0;  // characters no font could draw (shown as the font's box)
    int lines = 0;
    float width = 0, height = 0;  // of the laid-out block, pixels
    uint64_t atlasGeneration = 0;
};

// One shaped glyph in display order, for tests and measuring.
struct ShapedGlyph {
    uint32_t glyph;    // glyph index in its face (0: the font has none)
    int face;          // index into FaceName()
    uint32_t cluster;  // index of the first character it draws, in logical order
    float advance;     // pixels
};

class TextEngine {
public:
    TextEngine();
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // False when fontconfig found no font at all (texts then draw nothing, one "TEXT:" line).
    bool Ready() const;
    // Cached by text and style; valid until the atlas starts over.
    const TextLayout& Layout(std::string_view text, const TextStyle& style);
    GlyphAtlas& Atlas() { return atlas_; }

    // One line of plain text shaped at a pixel size, in display order.
    std::vector<ShapedGlyph> ShapeLine(std::string_view utf8, float pixelSize);
    // "family style" of a loaded face.
    std::string FaceName(int face) const;
    // Whether a glyph outline draws anything (false for the empty box of a missing glyph and
    // for spaces): tests use it to tell glyphs from boxes.
    bool GlyphHasOutline(int face, uint32_t glyph, float pixelSize);

    struct Impl;
    struct Paragraph;

private:
    struct Trial;
    struct LineOrder;
    Trial TryLayout(std::vector<Paragraph>& paragraphs, const TextStyle& style, int basePx, float scale,
                    bool wrap, int& missing, bool insideWords = false);
    Trial Fit(std::vector<Paragraph>& paragraphs, const TextStyle& style, int basePx, int& missing);
    void Place(const Trial& trial, const TextStyle& style, TextLayout& layout);

    std::unique_ptr<Impl> impl_;
    GlyphAtlas atlas_;
    std::unordered_map<std::string, TextLayout> cache_;
    bool relayout_ = false;
};

}  // namespace eng
