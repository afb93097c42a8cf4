#pragma once
// Pixels to PNG or JPEG bytes: screenshots and golden pictures are written as PNG, and tests
// and benchmarks make their picture inputs with these. Pixels are 8-bit, rows top to bottom,
// `channels` 3 (RGB) or 4 (RGBA); bad sizes or a failing library give no bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ImageData.h"

namespace eng {

class ImageEncoder {
public:
    static std::vector<uint8_t> Png(const uint8_t* pixels, int width, int height, int channels);
    static std::vector<uint8_t> Png(const ImageData& image) {
        return Png(image.rgba.data(), image.width, image.height, 4);
    }
    // `quality` 1 to 100.
    static std::vector<uint8_t> Jpeg(const uint8_t* pixels, int width, int height, int channels, int quality);
    // False when the picture is empty or short of pixels, or the file cannot be written.
    static bool WritePngFile(const std::string& path, const ImageData& image);
};

}  // namespace eng
