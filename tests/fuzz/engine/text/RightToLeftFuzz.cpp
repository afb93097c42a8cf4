// libFuzzer entry for right-to-left shaping (its texts come from language files). Build with
// -fsanitize=fuzzer and this file alone for real fuzzing; the gtest beside it feeds a corpus
// of hostile texts through the same entry.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/RightToLeft.h"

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
    return 0;
}
