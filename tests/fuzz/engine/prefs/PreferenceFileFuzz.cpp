// Fuzz target: a saved preference file as it may be found on disk (damaged, foreign, edited).
// Opening must give a usable store, possibly empty, and never touch the kept-aside copy.
// For a real fuzzing run (needs the engine's Log and the prefs sources):
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I.
//       tests/fuzz/engine/prefs/PreferenceFileFuzz.cpp engine/prefs/*.cpp engine/core/Log.cpp -lsqlite3
//       -o /tmp/fuzz_prefs
//   /tmp/fuzz_prefs -max_len=65536 -rss_limit_mb=1024

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/prefs/SqlitePreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zd-fuzz-prefs-" + std::to_string(getpid()));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    const auto file = dir / "prefs.db";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    if (auto store = eng::SqlitePreferenceStore::Open(file)) {
        if (!store->SetAsidePath().empty()) {
            std::ifstream kept(store->SetAsidePath(), std::ios::binary);
            std::string bytes(std::istreambuf_iterator<char>(kept), {});
            if (bytes.size() != size || (size && std::memcmp(bytes.data(), data, size) != 0))
                __builtin_trap();
        }
        size_t total = 0;
        for (const auto& [key, value] : store->AllValues())
            total += key.size() + value.index();
        store->SetString("fuzz", std::to_string(total));
        store->SetInt("n", static_cast<int>(size));
        if (!store->Save()) __builtin_trap();  // a store that opened must take a save
        store.reset();
        auto again = eng::SqlitePreferenceStore::Open(file);
        if (!again || again->GetInt("n", -1) != static_cast<int>(size)) __builtin_trap();
    }
    std::filesystem::remove_all(dir, ec);
    return 0;
}
