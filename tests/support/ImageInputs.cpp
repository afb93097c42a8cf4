/*
 * Builds pixel buffers in memory and hands them to ImageEncoder, so the PNG and JPEG inputs need
 * no files on disk.
 */
#include "tests/support/ImageInputs.h"

#include "engine/image/ImageEncoder.h"

namespace testsupport {

std::vector<uint8_t> PatternPixels(int w, int h, int channels) {
    // The product is taken in int before the cast, so it must fit in one.
    std::vector<uint8_t> px(static_cast<size_t>(w * h * channels));
    // Bytes run 11, 48, 85 and wrap modulo 256, repeating after 256 bytes.
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = static_cast<uint8_t>(i * 37 + 11);
    return px;
}

std::vector<uint8_t> PatternPng(int w, int h) {
    const std::vector<uint8_t> px = PatternPixels(w, h, 4);
    return eng::ImageEncoder::Png(px.data(), w, h, 4);
}

std::vector<uint8_t> PatternJpeg(int w, int h, int quality) {
    const std::vector<uint8_t> px = PatternPixels(w, h, 3);
    return eng::ImageEncoder::Jpeg(px.data(), w, h, 3, quality);
}

std::vector<uint8_t> SolidJpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b, int quality) {
    std::vector<uint8_t> px;
    px.reserve(static_cast<size_t>(w * h * 3));
    for (int i = 0; i < w * h; ++i)
        px.insert(px.end(), {r, g, b});
    return eng::ImageEncoder::Jpeg(px.data(), w, h, 3, quality);
}

}  // namespace testsupport
