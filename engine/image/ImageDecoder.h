#pragma once
// JPEG and PNG bytes to RGBA pixels, for downloaded pictures. Anything else, damaged data or
// a picture wider or taller than the limit decodes to an empty image.

#include <cstddef>
#include <cstdint>

#include "engine/core/ImageData.h"

namespace eng {

class ImageDecoder {
public:
    static constexpr int kMaxSide = 4096;
    static ImageData Decode(const uint8_t* data, size_t size, int maxSide = kMaxSide);
};

}  // namespace eng
