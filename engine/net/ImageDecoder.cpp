#include "engine/net/ImageDecoder.h"

#include <climits>
#include <cstdlib>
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
// Zeroed allocations: the decoder's state is never made of another picture's leftovers.
#define STBI_MALLOC(size) std::calloc(1, size)
#define STBI_REALLOC(p, size) std::realloc(p, size)
#define STBI_FREE(p) std::free(p)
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

// The stb_image release Debian ships (2.27) trusts JPEG and PNG files in ways a hostile
// download can abuse. The files that reach those places are refused here, before stb sees
// them, by walking their structure the way stb reads it.
class JpegWalk {
public:
    JpegWalk(const uint8_t* d, size_t n) : d_(d), n_(n) {}

    // False for a file stb must not decode; true for anything else (stb then decides).
    bool Safe() {
        size_t p = 0;
        if (At(0) != 0xFF) return true;  // not a JPEG
        while (p < n_ && At(p) == 0xFF)
            ++p;
        if (At(p) != 0xD8) return true;
        ++p;
        // Fill bytes before a marker are skipped, stray bytes between segments stepped over one
        // at a time, and bytes past the end of the data read as zeros, as stb does.
        while (p < n_) {
            if (d_[p] != 0xFF) {
                ++p;
                continue;
            }
            size_t q = p + 1;
            while (q < n_ && d_[q] == 0xFF)
                ++q;
            const uint8_t m = At(q);
            if (m == 0x00 || m == 0x01 || (m >= 0xD0 && m <= 0xD8)) {
                p = q + 1;  // stuffed byte, restart or stand-alone marker
                continue;
            }
            if (m == 0xD9) return true;
            const size_t len = (size_t{At(q + 1)} << 8) | At(q + 2);
            const size_t body = q + 3, end = q + 1 + len;
            if (m == 0xC4 && !HuffmanTables(body, end)) return false;
            if (m == 0xC2) progressive_ = true;
            if (m == 0xDA && !ScanUsesDefinedTables(body)) return false;
            if (len < 2) return true;  // stb gives up on such a segment
            p = end;
        }
        return true;
    }

private:
    uint8_t At(size_t i) const { return i < n_ ? d_[i] : 0; }

    // More than 256 symbols in one table makes stb write past the table's arrays.
    bool HuffmanTables(size_t t, size_t end) {
        while (t < end && t < n_) {
            const uint8_t kind = At(t);
            size_t symbols = 0;
            for (size_t i = 1; i <= 16; ++i)
                symbols += At(t + i);
            if (symbols > 256) return false;
            if ((kind >> 4) <= 1 && (kind & 15) <= 3) defined_[kind >> 4][kind & 15] = true;
            t += 17 + symbols;
        }
        return true;
    }

    // A scan that decodes with a Huffman table the file never defined makes stb index its
    // arrays with whatever the table's memory holds.
    bool ScanUsesDefinedTables(size_t s) const {
        const size_t count = At(s);
        const size_t spectrum = s + 1 + 2 * count;
        const uint8_t start = At(spectrum), stop = At(spectrum + 1), high = At(spectrum + 2) >> 4;
        const bool needDc = !progressive_ || (start == 0 && high == 0);
        const bool needAc = !progressive_ || stop > 0;
        for (size_t c = 0; c < count; ++c) {
            const uint8_t tables = At(s + 2 + 2 * c);
            const uint8_t dc = tables >> 4, ac = tables & 15;
            if (dc > 3 || ac > 3) continue;  // stb refuses these itself
            if ((needDc && !defined_[0][dc]) || (needAc && !defined_[1][ac])) return false;
        }
        return true;
    }

    const uint8_t* d_;
    size_t n_;
    bool progressive_ = false;
    bool defined_[2][4] = {};
};

// stb copies the first image-data chunk into a buffer it has not made yet when that chunk is
// empty (a null copy target), and sizes its buffer by what a chunk claims before reading it (a
// few bytes claiming gigabytes). Such files are refused.
bool PngDataChunksSafe(const uint8_t* d, size_t n) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < 8 || std::memcmp(d, signature, 8) != 0) return true;
    bool haveData = false;
    for (size_t p = 8; p + 8 <= n;) {
        const uint32_t len =
            (uint32_t{d[p]} << 24) | (uint32_t{d[p + 1]} << 16) | (uint32_t{d[p + 2]} << 8) | d[p + 3];
        const bool idat = std::memcmp(d + p + 4, "IDAT", 4) == 0;
        if (idat && len == 0 && !haveData) return false;
        haveData = haveData || (idat && len > 0);
        if (len > n - p - 8) return false;  // the chunk runs past the end of the data
        if (std::memcmp(d + p + 4, "IEND", 4) == 0) return true;
        p += 12 + size_t{len};
    }
    return true;
}

}  // namespace

ImageData ImageDecoder::Decode(const uint8_t* data, size_t size, int maxSide) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return {};
    if (!JpegWalk(data, size).Safe() || !PngDataChunksSafe(data, size)) return {};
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
