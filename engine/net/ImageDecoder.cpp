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
// before stb sees it, by walking the marker segments of the file.
bool JpegTablesFit(const uint8_t* d, size_t n) {
    if (n < 2 || d[0] != 0xFF || d[1] != 0xD8) return true;  // not a JPEG: not this check's business
    size_t at = 2;
    while (at + 4 <= n) {
        if (d[at] != 0xFF) {
            ++at;  // entropy-coded bytes after a scan header
            continue;
        }
        uint8_t m = d[at + 1];
        if (m == 0xFF || m == 0x00 || (m >= 0xD0 && m <= 0xD7) || m == 0x01) {
            at += m == 0xFF ? 1 : 2;
            continue;
        }
        if (m == 0xD9) return true;
        size_t len = (size_t{d[at + 2]} << 8) | d[at + 3];
        if (len < 2 || at + 2 + len > n) return true;  // truncated: stb stops at the end safely
        if (m == 0xC4) {
            size_t p = at + 4, end = at + 2 + len;
            while (p < end) {
                if (p + 17 > end) return false;
                size_t symbols = 0;
                for (size_t i = 1; i <= 16; ++i)
                    symbols += d[p + i];
                if (symbols > 256 || p + 17 + symbols > end) return false;
                p += 17 + symbols;
            }
        }
        at += 2 + len;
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
