// libFuzzer entry for the piece files of the track. Build with -fsanitize=fuzzer and this file
// alone for real fuzzing; the gtest beside it feeds a corpus of hostile files.
//
// The first byte picks what the rest is read as: a piece (against the shipped-like prefabs
// below), a prefab file, or a scene file. A refusal always names the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/track/TrackLibrary.h"

namespace {

constexpr std::string_view kPrefabs = R"({"prefabs": [
  {"name": "Coin", "position": [0, 1, 0], "item": {"typeItem": "coin"},
   "collider": {"size": [1, 1, 1], "trigger": true}, "children": [{"name": "Mesh", "look": {"shape": "cylinder"}}]},
  {"name": "Barrier_1", "barrier": {"lengthBarrier": 0.5},
   "children": [{"name": "Body", "collider": {"size": [4, 1.5, 0.5]}, "barrierInfo": {"typeFalling": "front"}}]}
]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    zd::TrackLibrary lib;
    if (!lib.ParsePrefabs(kPrefabs, "track/prefabs.json")) __builtin_trap();
    bool ok = false;
    switch (data[0] % 3) {
        case 0:
            ok = lib.ParsePiece(text, "track/pieces/F00.json");
            break;
        case 1:
            ok = lib.ParsePrefabs(text, "track/more.json");
            break;
        default:
            lib.ParsePiece(R"({"code": "F00", "length": 60})", "track/pieces/F00.json");
            ok = lib.ParseScenes(text, "track/scenes.json");
            lib.Validate();
            break;
    }
    if (!ok && lib.errors.empty()) __builtin_trap();
    for (const auto& e : lib.errors)
        if (e.file.empty() || e.Line().rfind("TRACK: ", 0) != 0) __builtin_trap();
    return 0;
}
