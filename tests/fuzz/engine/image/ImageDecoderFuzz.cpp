// Fuzz target: downloaded pictures (avatars, promotion images) through the image decoder.
// The gtest beside it feeds it a corpus of hostile inputs; for a real fuzzing run:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I.
//       tests/fuzz/engine/image/ImageDecoderFuzz.cpp engine/image/ImageDecoder.cpp
//       -lturbojpeg -lpng -o /tmp/fuzz_image
//   /tmp/fuzz_image -max_len=65536 -rss_limit_mb=2048

#include <cstddef>
#include <cstdint>

#include "engine/image/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A small side limit keeps every run fast; the code path is the same as the game's.
    eng::ImageData img = eng::ImageDecoder::Decode(data, size, 512);
    if (!img.Empty() &&
        img.rgba.size() != static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4)
        __builtin_trap();
    if (img.Empty() && !img.rgba.empty()) __builtin_trap();
    return 0;
}
