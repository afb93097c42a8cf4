#pragma once
// Picture files made in memory, for tests that feed pictures in (decoders, downloads). The
// pattern's bytes follow their index, so a decoded PNG can be checked byte for byte against it.

#include <cstdint>
#include <vector>

namespace testsupport {

// w x h pixels of `channels` (3 or 4) bytes, rows top to bottom.
std::vector<uint8_t> PatternPixels(int w, int h, int channels);
// The pattern as an RGBA PNG, and as an RGB JPEG of that quality (1 to 100).
std::vector<uint8_t> PatternPng(int w, int h);
std::vector<uint8_t> PatternJpeg(int w, int h, int quality);
// An RGB JPEG of one colour.
std::vector<uint8_t> SolidJpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b, int quality);

}  // namespace testsupport
