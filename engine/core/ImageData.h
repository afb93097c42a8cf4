#pragma once
// Decoded pixels, 8-bit RGBA, rows top to bottom. Downloads and files are decoded into
// this; the renderer uploads it.

#include <cstdint>
#include <vector>

namespace eng {

struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace eng
