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

ImageData ImageDecoder::Decode(const uint8_t* data, size_t size, int maxSide) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return {};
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
