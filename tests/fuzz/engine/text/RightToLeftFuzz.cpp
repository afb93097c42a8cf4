// libFuzzer entry for right-to-left shaping and the text layout's breaking and ordering (their
// texts come from language files). Build with
// -fsanitize=fuzzer and this file alone for real fuzzing; the gtest beside it feeds a corpus
// of hostile texts through the same entry.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <vector>

#include "engine/text/BidiParagraph.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/RightToLeft.h"
#include "engine/text/Utf8.h"

namespace {

bool IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        size_t n = b < 0x80             ? 1
                   : (b & 0xE0) == 0xC0 ? 2
                   : (b & 0xF0) == 0xE0 ? 3
                   : (b & 0xF8) == 0xF0 ? 4
                                        : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string shaped = eng::ShapeRightToLeft(text);
    // Always valid UTF-8, the same lines, and at most three bytes per input byte (a stray
    // byte becomes U+FFFD).
    if (!IsValidUtf8(shaped)) __builtin_trap();
    if (std::count(shaped.begin(), shaped.end(), '\n') != std::count(text.begin(), text.end(), '\n'))
        __builtin_trap();
    if (shaped.size() > 3 * size) __builtin_trap();

    // Lines in order, inside the text, and each shown as a permutation of its characters.
    const std::vector<uint32_t> cps = eng::DecodeUtf8(text);
    const std::vector<float> advances(cps.size(), 1.0f);
    const float width = static_cast<float>(size % 17);
    const eng::BidiParagraph bidi(cps);
    int previousEnd = 0;
    for (const eng::LineRange& r : eng::LineBreaker::Break(cps, advances, width, size % 2 == 1)) {
        if (r.start < previousEnd || r.end < r.start || r.end > static_cast<int>(cps.size()))
            __builtin_trap();
        previousEnd = r.end;
        std::vector<int> order = bidi.VisualOrder(r.start, r.end);
        std::sort(order.begin(), order.end());
        for (size_t k = 0; k < order.size(); ++k)
            if (order[k] != r.start + static_cast<int>(k)) __builtin_trap();
    }
    return 0;
}
