// The browser build decodes downloaded pictures with stb_image (Debian's libstb-dev headers),
// which reads both JPEG and PNG in one small piece of wasm instead of two libraries.
#include <climits>
#include <cstring>

#include "engine/image/ImageDecoder.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace eng {

ImageData ImageDecoder::Decode(const uint8_t* data, size_t size, int maxSide) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return {};
    const int len = static_cast<int>(size);
    int w = 0, h = 0, channels = 0;
    // The size is read from the header first, so a huge picture is refused before any pixel.
    if (!stbi_info_from_memory(data, len, &w, &h, &channels)) return {};
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) return {};
    stbi_uc* pixels = stbi_load_from_memory(data, len, &w, &h, &channels, 4);
    if (!pixels) return {};
    ImageData img;
    img.width = w;
    img.height = h;
    img.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return img;
}

}  // namespace eng
