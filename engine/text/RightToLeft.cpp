/*
 * Shapes Arabic text for display, one line at a time. ShapeRightToLeft splits at newlines;
 * ShapeLine decodes a line, lets FriBidi join and shape it, and appends it to the shared output as
 * UTF-8.
 */
#include "engine/text/RightToLeft.h"

#include <fribidi.h>

#include <vector>

#include "engine/text/Utf8.h"

namespace eng {

namespace {

// One line: bidi levels (joining follows the direction of each letter's run), then Arabic
// joining and shaping in place.
void ShapeLine(std::string_view line, std::string& out) {
    std::vector<FriBidiChar> text = DecodeUtf8(line);
    if (text.empty()) return;
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    std::vector<FriBidiArabicProp> joining(text.size());
    fribidi_get_bidi_types(text.data(), length, types.data());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    // The base direction is fixed right to left, whatever the first letter. It only affects the
    // levels; nothing is reordered here.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    // If this fails, the line is still written, with its letters unshaped.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data())) {
        // The order matters: joining types are looked up, then resolved against the neighbours,
        // then used to choose the forms.
        fribidi_get_joining_types(text.data(), length, joining.data());
        fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
        fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(),
                      text.data());
    }
    for (FriBidiChar c : text)
        if (c != FRIBIDI_CHAR_FILL) AppendUtf8(c, out);  // the second letter of a ligature
}

}  // namespace

std::string ShapeRightToLeft(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t start = 0;
    while (true) {
        size_t end = utf8.find('\n', start);
        ShapeLine(utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                  out);
        if (end == std::string_view::npos) break;
        out += '\n';
        // After a final newline `start` equals the size, which substr accepts, so the last line is
        // empty and the newline is kept.
        start = end + 1;
    }
    return out;
}

}  // namespace eng
