#include "engine/net/ImageDecoder.h"

#include <climits>
#include <cstring>

// The decoder is compiled into this file alone, with internal linkage, so no other part of the
// program can clash with it; only the formats the game downloads are built in.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 16384
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace eng {

namespace {

// The stb_image release Debian ships (2.27) trusts the symbol counts of a JPEG Huffman table
// and writes past its arrays when they add up to more than 256. Such a file is refused here,
// before stb sees it, by walking the marker segments the way stb does: fill bytes before a
// marker are skipped, stray bytes between segments are stepped over one at a time, and bytes
// past the end of the data read as zeros.
bool JpegTablesFit(const uint8_t* d, size_t n) {
    auto at = [&](size_t i) -> uint8_t { return i < n ? d[i] : 0; };
    size_t p = 0;
    if (at(0) != 0xFF) return true;  // not a JPEG: not this check's business
    while (at(p) == 0xFF && p < n)
        ++p;
    if (at(p) != 0xD8) return true;
    ++p;
    while (p < n) {
        if (d[p] != 0xFF) {
            ++p;  // stray or entropy-coded bytes
            continue;
        }
        size_t q = p + 1;
        while (q < n && d[q] == 0xFF)
            ++q;
        uint8_t m = at(q);
        if (m == 0x00 || m == 0x01 || (m >= 0xD0 && m <= 0xD8)) {
            p = q + 1;  // stuffed byte, restart or stand-alone markers
            continue;
        }
        if (m == 0xD9) return true;
        const size_t len = (size_t{at(q + 1)} << 8) | at(q + 2);
        const size_t end = q + 1 + len;
        if (m == 0xC4) {
            for (size_t t = q + 3; t < end && t < n;) {
                size_t symbols = 0;
                for (size_t i = 1; i <= 16; ++i)
                    symbols += at(t + i);
                if (symbols > 256) return false;
                t += 17 + symbols;
            }
        }
        if (len < 2) return true;  // stb gives up on such a segment
        p = end;
    }
    return true;
}

}  // namespace

ImageData ImageDecoder::Decode(const uint8_t* data, size_t size, int maxSide) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return {};
    if (!JpegTablesFit(data, size)) return {};
    int len = static_cast<int>(size);
    int w = 0, h = 0, channels = 0;
    // The header alone first, so a huge picture is refused before any pixel is allocated.
    if (!stbi_info_from_memory(data, len, &w, &h, &channels)) return {};
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) return {};
    unsigned char* pixels = stbi_load_from_memory(data, len, &w, &h, &channels, 4);
    if (!pixels) return {};
    ImageData img;
    if (w > 0 && h > 0 && w <= maxSide && h <= maxSide) {
        img.width = w;
        img.height = h;
        img.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        std::memcpy(img.rgba.data(), pixels, img.rgba.size());
    }
    stbi_image_free(pixels);
    return img;
}

}  // namespace eng
