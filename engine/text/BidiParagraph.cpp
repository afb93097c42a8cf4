/*
 * Analyses a paragraph once with FriBidi, in the constructor, and keeps the type and level of each
 * character. VisualOrder then orders any line of it from those, without the text.
 */
#include "engine/text/BidiParagraph.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace eng {

BidiParagraph::BidiParagraph(std::span<const uint32_t> text) {
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    // Sized before the early returns, so Level and VisualOrder work with level 0 when the analysis
    // does not finish.
    types_.assign(text.size(), 0);
    levels_.assign(text.size(), 0);
    if (n == 0) return;
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    // Neutral on input: FriBidi picks the direction from the text and writes it back here.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()) == 0)
        return;  // out of memory: shown left to right as stored
    rightToLeft_ = FRIBIDI_IS_RTL(direction);
    for (size_t i = 0; i < text.size(); ++i) {
        types_[i] = types[i];
        levels_[i] = static_cast<uint8_t>(levels[i]);
        mixed_ = mixed_ || levels[i] != 0;
    }
}

std::vector<int> BidiParagraph::VisualOrder(int start, int end) const {
    start = std::clamp(start, 0, static_cast<int>(levels_.size()));
    end = std::clamp(end, start, static_cast<int>(levels_.size()));
    // The map spans the whole paragraph because FriBidi indexes it from the paragraph's start.
    // With levels 0 0 1 1 1, the line [1, 5) comes out as 1, 4, 3, 2.
    std::vector<FriBidiStrIndex> map(levels_.size());
    std::iota(map.begin(), map.end(), 0);
    if (mixed_ && end > start) {
        // The line's own copy: reordering resets the levels of its trailing spaces.
        std::vector<FriBidiCharType> types(types_.begin(), types_.end());
        std::vector<FriBidiLevel> levels(levels_.begin(), levels_.end());
        // Trailing spaces take the paragraph's level, so the line needs the paragraph's direction,
        // not its own.
        const FriBidiParType direction = rightToLeft_ ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
        // 0 only when out of memory: the line then stays in logical order.
        [[maybe_unused]] FriBidiLevel max =
            fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT & ~FRIBIDI_FLAG_REORDER_NSM, types.data(), end - start,
                                 start, direction, levels.data(), nullptr, map.data());
    }
    return {map.begin() + start, map.begin() + end};
}

}  // namespace eng
