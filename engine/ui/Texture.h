#pragma once
// A picture the renderer can draw: the decoded pixels and, once uploaded, the back end's
// handle for them (0 until then).

#include <cstdint>

#include "engine/core/ImageData.h"

namespace eng {

struct Texture {
    ImageData image;
    uint32_t backendHandle = 0;
};

}  // namespace eng
