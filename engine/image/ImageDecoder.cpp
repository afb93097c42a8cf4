#include "engine/image/ImageDecoder.h"

#include <png.h>
#include <turbojpeg.h>

#include <climits>
#include <cstring>

namespace eng {

namespace {

// libjpeg-turbo and libpng are both fuzzed continuously upstream and refuse damaged files on
// their own; what is left to us is refusing pictures too large to be worth decoding, before
// any pixel is allocated.
bool SideOk(int w, int h, int maxSide) {
    return w > 0 && h > 0 && w <= maxSide && h <= maxSide;
}

ImageData DecodeJpeg(const uint8_t* data, size_t size, int maxSide) {
    ImageData img;
    tjhandle tj = tjInitDecompress();
    if (!tj) return img;
    int w = 0, h = 0, subsampling = 0, colorspace = 0;
    auto* bytes = const_cast<unsigned char*>(data);
    auto len = static_cast<unsigned long>(size);
    if (tjDecompressHeader3(tj, bytes, len, &w, &h, &subsampling, &colorspace) == 0 &&
        SideOk(w, h, maxSide)) {
        img.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        // A scan limit keeps a progressive file with thousands of tiny scans from eating the frame.
        int rc = tjDecompress2(tj, bytes, len, img.rgba.data(), w, 0, h, TJPF_RGBA, TJFLAG_LIMITSCANS);
        // Warnings (a file cut short) still leave a picture; errors leave none.
        if (rc == 0 || tjGetErrorCode(tj) == TJERR_WARNING) {
            img.width = w;
            img.height = h;
        } else {
            img.rgba.clear();
        }
    }
    tjDestroy(tj);
    return img;
}

ImageData DecodePng(const uint8_t* data, size_t size, int maxSide) {
    ImageData img;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) return img;
    const int w = static_cast<int>(png.width), h = static_cast<int>(png.height);
    if (!SideOk(w, h, maxSide)) {
        png_image_free(&png);
        return img;
    }
    png.format = PNG_FORMAT_RGBA;
    img.rgba.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, img.rgba.data(), 0, nullptr)) {
        img.width = w;
        img.height = h;
    } else {
        img.rgba.clear();
    }
    png_image_free(&png);
    return img;
}

bool IsPng(const uint8_t* d, size_t n) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return n >= 8 && std::memcmp(d, signature, 8) == 0;
}

bool IsJpeg(const uint8_t* d, size_t n) {
    return n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF;
}

}  // namespace

ImageData ImageDecoder::Decode(const uint8_t* data, size_t size, int maxSide) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return {};
    if (IsPng(data, size)) return DecodePng(data, size, maxSide);
    if (IsJpeg(data, size)) return DecodeJpeg(data, size, maxSide);
    return {};
}

}  // namespace eng
