/*
 * Saves and loads pictures as PNG through the image encoder and decoder, and measures them in
 * memory. Failures come back as values: false, an empty picture or a difference left at its worst.
 * The measuring functions read four bytes per pixel and trust width and height to match the size
 * of rgba.
 */
#include "engine/desktop/ImageFiles.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageEncoder.h"

namespace eng {

bool WritePng(const std::string& path, const ImageData& image) {
    if (image.Empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        Log::Error("VIDEO: no picture to write to " + path);
        return false;
    }
    if (!ImageEncoder::WritePngFile(path, image)) {
        Log::Error("VIDEO: cannot write " + path);
        return false;
    }
    return true;
}

ImageData ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ImageDecoder::Decode(bytes.data(), bytes.size());
}

ImageDifference CompareImages(const ImageData& a, const ImageData& b, int channelTolerance) {
    ImageDifference d;
    // Pictures that cannot be compared keep the defaults: sameSize false, fraction 1, largest
    // difference 255.
    if (a.width != b.width || a.height != b.height || a.Empty()) return d;
    d.sameSize = true;
    d.largestDifference = 0;
    size_t differing = 0;
    const size_t pixels = static_cast<size_t>(a.width) * a.height;
    for (size_t i = 0; i < pixels; ++i) {
        int worst = 0;
        for (int c = 0; c < 4; ++c)
            worst = std::max(worst, std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])));
        d.largestDifference = std::max(d.largestDifference, worst);
        // The tolerance is inclusive: with 2, a pixel off by 2 passes and one off by 3 counts.
        // Alpha counts like the colours.
        if (worst > channelTolerance) ++differing;
    }
    d.differingFraction = static_cast<double>(differing) / static_cast<double>(pixels);
    return d;
}

int CountColours(const ImageData& image, int cap) {
    std::unordered_set<uint32_t> seen;
    const size_t pixels = static_cast<size_t>(image.width) * image.height;
    // Stops as soon as cap colours are found. Alpha is left out of the key, so pixels differing
    // only in alpha count once.
    for (size_t i = 0; i < pixels && static_cast<int>(seen.size()) < cap; ++i)
        seen.insert(uint32_t(image.rgba[i * 4]) << 16 | uint32_t(image.rgba[i * 4 + 1]) << 8 |
                    image.rgba[i * 4 + 2]);
    return static_cast<int>(seen.size());
}

}  // namespace eng
