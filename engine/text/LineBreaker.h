#pragma once
// Where a paragraph's lines end, given each character's advance: greedy, at word boundaries
// only. A line may end after a space (U+0020, U+3000) or between two characters of a script
// written without spaces (CJK); never inside a word and never at a no-break space (U+00A0),
// so a word wider than the box stands alone on its line, over the box, for the caller to
// shrink. Spaces at a line's ends are dropped from it.

#include <cstdint>
#include <span>
#include <vector>

namespace eng {

struct LineRange {
    int start = 0, end = 0;  // characters [start, end) of the paragraph, in logical order
    float width = 0;         // sum of their advances
};

class LineBreaker {
public:
    // `width` <= 0 never wraps: one line. `insideWords` lets a line end anywhere, the last
    // resort for a word that does not fit even at the smallest size.
    static std::vector<LineRange> Break(std::span<const uint32_t> text, std::span<const float> advances,
                                        float width, bool insideWords = false);
    // Whether a line may end just before character i (0 < i < size).
    static bool CanBreakBefore(std::span<const uint32_t> text, int i);
    static bool IsBreakingSpace(uint32_t cp);
};

}  // namespace eng
