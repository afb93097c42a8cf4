/*
 * Turns logical-order UTF-8 into display-order UTF-8 for a renderer that simply draws left to
 * right. Each line is decoded to code points, run through FriBidi and encoded again. The arrays in
 * ShapeLine run parallel to the text, one entry per code point, and each FriBidi step reads what
 * earlier ones filled in, so their order matters.
 */
#include "engine/text/RightToLeft.h"

#include <fribidi.h>

#include <vector>

namespace eng {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// FriBidi's own UTF-8 reader trusts its input; language files are outside data, so the
// text is decoded here with every sequence checked (overlong forms, surrogates and code
// points above U+10FFFF are refused).
size_t DecodeOne(std::string_view s, size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    // Counts the continuation bytes the lead byte promises; -1 marks a stray continuation byte
    // (0x80 to 0xBF).
    const int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    // The length test comes before any further read, so a sequence cut off by the end of the text
    // is never read past it. Only the lead byte is consumed.
    if (extra < 0 || b0 > 0xF4 || i + static_cast<size_t>(extra) >= s.size()) {
        out = kReplacement;
        return 1;
    }
    // The mask keeps the lead byte's payload: 5 bits for one extra byte, 4 for two, 3 for three.
    // For D7 90 that is 0x17, then 0x17 << 6 | 0x10 = 0x5D0.
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            out = kReplacement;
            // Stops before the offending byte, which is then decoded afresh: E2 41 42 gives a
            // replacement, then "A" and "B".
            return k;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest code point that needs each length, indexed by extra; C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    out = cp;
    return static_cast<size_t>(extra) + 1;
}

std::vector<FriBidiChar> Decode(std::string_view s) {
    std::vector<FriBidiChar> out;
    out.reserve(s.size());
    // DecodeOne consumes at least one byte, so the loop ends on any input.
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        i += DecodeOne(s, i, cp);
        out.push_back(cp);
    }
    return out;
}

void Encode(FriBidiChar cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// One line: bidi levels, Arabic joining and shaping, then display order.
void ShapeLine(std::string_view line, std::string& out) {
    std::vector<FriBidiChar> text = Decode(line);
    if (text.empty()) return;
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    std::vector<FriBidiArabicProp> joining(text.size());
    fribidi_get_bidi_types(text.data(), length, types.data());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    // The base direction is fixed, so a line that opens with Latin text is still laid out from the
    // right.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                             levels.data())) {
        // Without levels nothing can be shaped or reordered, so the line goes out in logical
        // order.
        for (FriBidiChar c : text)
            Encode(c, out);
        return;
    }
    fribidi_get_joining_types(text.data(), length, joining.data());
    // Refines the joining types in place; shaping then picks each letter's form from them.
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_shape(flags, levels.data(), length, joining.data(), text.data());
    // 0 only when out of memory: the shaped line then stays in logical order.
    [[maybe_unused]] const FriBidiLevel maxLevel =
        fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), text.data(), nullptr);
    for (FriBidiChar c : text)
        if (c != FRIBIDI_CHAR_FILL) Encode(c, out);  // the second letter of a ligature
}

}  // namespace

std::string ShapeRightToLeft(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t start = 0;
    // Lines are split first so that reordering cannot move text across a break. Empty lines and a
    // trailing newline survive: "a\n" is handled as "a" and an empty line.
    while (true) {
        size_t end = utf8.find('\n', start);
        ShapeLine(utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                  out);
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace eng
