#pragma once
// Rich-text tags of interface texts: <color=name|#RRGGBB|#RRGGBBAA>, <b>, <i>, <size=N> and
// their closing tags. Texts come from language files, so anything else is plain text: an
// unknown or malformed tag is shown as written, an unclosed tag runs to the end, a stray
// closing tag is shown as written, and nesting is bounded.
//
// Colour names are the usual web ones, except "green": the web's #008000 is too dark to read
// on the dark panels interfaces put text on (2.6:1 on deep blue), so it is #2ECC40 (over 6:1).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the label's own font size
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    static constexpr int kMaxDepth = 32;
    // Runs of equal style in order; `base` is the label's colour.
    static std::vector<TextRun> Parse(std::string_view text, Color base);
    // What Parse would show, without the tags (for measuring and tests).
    static std::string Strip(std::string_view text);
    // "red", "#ff8800", "#ff880080"; false for anything else.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace eng
