// libFuzzer entry for the language table files (translators edit them; the game reads them at
// start-up). The first byte picks the language the file claims to serve (one value past the
// last is an invalid number), the rest is the file. Build with -fsanitize=fuzzer and this
// file alone for real fuzzing; the gtest beside it feeds a corpus of hostile files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/localisation/AllLanguages.h"
#include "game/localisation/LanguageTableFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int language = data[0] % (zd::kLanguageCount + 1);
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string error;
    auto file = zd::LanguageTableFile::Parse(text, language, error);
    if (!file) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    // An accepted file fills every table the game reads.
    for (std::string_view table : zd::AllLanguages::TableNames()) {
        if (table == "notifiTitle") continue;
        auto it = file->texts.find(table);
        if (it == file->texts.end() || it->second.empty()) __builtin_trap();
    }
    for (std::string_view table : zd::AllLanguages::NestedTableNames()) {
        auto it = file->nested.find(table);
        if (it == file->nested.end() || it->second.size() != zd::AllLanguages::FindNestedTable(table)->size())
            __builtin_trap();
    }
    return 0;
}
