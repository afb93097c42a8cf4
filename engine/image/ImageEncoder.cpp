/*
 * Compresses 8-bit pixel rows to PNG through libpng's simplified interface and to JPEG through
 * TurboJPEG. The memory encoders check their arguments first and report failure as an empty
 * vector, the file writer as false. Rows are tightly packed: the stride is width times channels,
 * with no padding.
 */
#include "engine/image/ImageEncoder.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstring>

namespace eng {

namespace {

bool SizesOk(const uint8_t* pixels, int width, int height, int channels) {
    return pixels && width > 0 && height > 0 && (channels == 3 || channels == 4);
}

// libpng's simplified interface: no setjmp, errors come back as a zero result.
png_image Header(int width, int height, int channels) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    // Whatever is not 4 counts as RGB here, so callers must have settled the channel count before.
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    return image;
}

}  // namespace

std::vector<uint8_t> ImageEncoder::Png(const uint8_t* pixels, int width, int height, int channels) {
    std::vector<uint8_t> out;
    if (!SizesOk(pixels, width, height, channels)) return out;
    png_image image = Header(width, height, channels);
    png_alloc_size_t size = 0;
    const png_int_32 stride = width * channels;
    // With a null buffer libpng only reports the space needed; the second call does the writing.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, stride, nullptr)) return out;
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, stride, nullptr)) {
        png_image_free(&image);
        return {};
    }
    // The second call leaves in size the bytes really written, so the vector ends where the PNG
    // does.
    out.resize(size);
    return out;
}

std::vector<uint8_t> ImageEncoder::Jpeg(const uint8_t* pixels, int width, int height, int channels,
                                        int quality) {
    std::vector<uint8_t> out;
    if (!SizesOk(pixels, width, height, channels) || quality < 1 || quality > 100) return out;
    tjhandle tj = tjInitCompress();
    if (!tj) return out;
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int format = channels == 4 ? TJPF_RGBA : TJPF_RGB;
    // Starting from a null pointer lets TurboJPEG allocate the output itself, which is why tjFree
    // must release it on success and failure alike.
    if (tjCompress2(tj, pixels, width, width * channels, height, format, &jpeg, &size, TJSAMP_420, quality,
                    0) == 0)
        out.assign(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(tj);
    return out;
}

bool ImageEncoder::WritePngFile(const std::string& path, const ImageData& image) {
    // A 2 by 2 picture needs 2 * 2 * 4 = 16 bytes; a longer buffer passes and its tail is ignored.
    if (image.Empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
        return false;
    png_image header = Header(image.width, image.height, 4);
    if (png_image_write_to_file(&header, path.c_str(), 0, image.rgba.data(), image.width * 4, nullptr))
        return true;
    png_image_free(&header);
    return false;
}

}  // namespace eng
