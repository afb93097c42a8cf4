// libFuzzer entry for rich-text tags of interface texts (they come from language files).
// Build with -fsanitize=fuzzer and this file alone for real fuzzing; the gtest beside it
// feeds a corpus of hostile texts through the same entry.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto runs = eng::RichText::Parse(text, eng::Color{});
    std::string stripped = eng::RichText::Strip(text);
    // What is shown is never longer than the text, and the runs spell the stripped text.
    std::string joined;
    for (const auto& r : runs)
        joined += r.text;
    if (stripped.size() > size || joined != stripped) __builtin_trap();
    eng::Color c;
    eng::RichText::ParseColor(text, c);
    return 0;
}
