/*
 * Cuts a paragraph into lines in one forward pass. Break remembers the latest place CanBreakBefore
 * allows and cuts there once the next visible character would overflow. `advances` needs one entry
 * for each character of `text`. Empty text still gives one empty line.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>

namespace eng {

namespace {

// Kana and CJK punctuation, ideographs, compatibility ideographs, full and half width forms, and
// Hangul syllables.
bool BreaksAnywhere(uint32_t cp) {
    return (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0xAC00 && cp <= 0xD7AF);
}

// Closing punctuation that must not start a line (the CJK full stop, comma, brackets).
bool NeverStartsALine(uint32_t cp) {
    // The long-vowel mark and the small kana belong to the character before them.
    if (cp == 0x30FC || cp == 0x3063 || cp == 0x30C3 || cp == 0x3083 || cp == 0x3085 || cp == 0x3087 ||
        cp == 0x30E3 || cp == 0x30E5 || cp == 0x30E7 || cp == 0x30A1 || cp == 0x30A3 || cp == 0x30A5 ||
        cp == 0x30A7 || cp == 0x30A9)
        return true;
    // The ASCII marks matter after a CJK character, where a break would otherwise be allowed.
    return cp == 0x3001 || cp == 0x3002 || cp == 0xFF0C || cp == 0xFF0E || cp == 0xFF01 || cp == 0xFF1F ||
           cp == 0x300D || cp == 0x300F || cp == 0xFF09 || cp == '.' || cp == ',' || cp == '!' || cp == '?' ||
           cp == ':' || cp == ';' || cp == ')';
}

}  // namespace

bool LineBreaker::IsBreakingSpace(uint32_t cp) {
    return cp == ' ' || cp == 0x3000;
}

bool LineBreaker::CanBreakBefore(std::span<const uint32_t> text, int i) {
    if (i <= 0 || i >= static_cast<int>(text.size())) return false;
    const uint32_t before = text[static_cast<size_t>(i - 1)], at = text[static_cast<size_t>(i)];
    // The order of the tests decides: a no-break space beats an ordinary space beside it, and a
    // space before i allows a break even ahead of closing punctuation. In "a  b" the only break is
    // before the b.
    if (before == 0xA0 || at == 0xA0) return false;
    if (IsBreakingSpace(at)) return false;  // spaces stay with the line they end
    if (IsBreakingSpace(before)) return true;
    if (NeverStartsALine(at)) return false;
    return BreaksAnywhere(at) || BreaksAnywhere(before);
}

std::vector<LineRange> LineBreaker::Break(std::span<const uint32_t> text, std::span<const float> advances,
                                          float width, bool insideWords) {
    const int n = static_cast<int>(text.size());
    auto trimmed = [&](int a, int b) {
        while (a < b && IsBreakingSpace(text[static_cast<size_t>(a)]))
            ++a;
        while (b > a && IsBreakingSpace(text[static_cast<size_t>(b - 1)]))
            --b;
        LineRange r{a, b, 0};
        for (int k = a; k < b; ++k)
            r.width += advances[static_cast<size_t>(k)];
        return r;
    };
    std::vector<LineRange> lines;
    int start = 0, lastBreak = -1;
    float run = 0;      // width from `start` to the character before i, spaces at its end left out
    float pending = 0;  // of those, the trailing spaces
    for (int i = 0; i < n; ++i) {
        // Noted before the overflow test, so a line can end right before the character that does
        // not fit.
        if (i > start &&
            (CanBreakBefore(text, i) || (insideWords && !IsBreakingSpace(text[static_cast<size_t>(i)]))))
            lastBreak = i;
        const uint32_t cp = text[static_cast<size_t>(i)];
        const float a = advances[static_cast<size_t>(i)];
        if (IsBreakingSpace(cp)) {
            // A space never causes a wrap; its width waits until a visible character follows it.
            pending += a;
            continue;
        }
        // Without an allowed break after `start` the line runs over the width, which also keeps
        // the cut from making no progress.
        if (width > 0 && run + pending + a > width && lastBreak > start) {
            lines.push_back(trimmed(start, lastBreak));
            start = lastBreak;
            lastBreak = -1;
            run = 0;
            pending = 0;
            // The break may lie well before i, so the characters carried over are measured again.
            // With advances of 10 and width 45, "ab cd" overflows at d; the cut falls before c,
            // whose 10 is counted here and d's below.
            for (int k = start; k < i; ++k) {
                const uint32_t c = text[static_cast<size_t>(k)];
                if (IsBreakingSpace(c)) {
                    if (run > 0) pending += advances[static_cast<size_t>(k)];
                } else {
                    run += pending + advances[static_cast<size_t>(k)];
                    pending = 0;
                }
            }
        }
        // While run is 0 the pending spaces lead the line, and `trimmed` drops those, so they are
        // not added.
        run += (run > 0 ? pending : 0) + a;
        pending = 0;
    }
    lines.push_back(trimmed(start, n));
    return lines;
}

}  // namespace eng
