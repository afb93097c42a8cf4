// libFuzzer entry for the XML language files of the scene texts. Build with -fsanitize=fuzzer
// and this file alone for real fuzzing; the gtest beside it feeds a corpus of hostile files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/localisation/LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto file = zd::LanguageFile::Parse(text, error);
    if (!file && error.empty()) __builtin_trap();  // a refusal always says why
    if (file && file->id < 0) __builtin_trap();
    return 0;
}
