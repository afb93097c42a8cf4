#pragma once
// A named region of a texture. `rect` is (x, y, width, height) in texture coordinates 0..1,
// origin bottom-left; `tint` multiplies the pixels. Shared between images as shared_ptr<Sprite>.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Texture.h"

namespace eng {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vec4 rect{0, 0, 1, 1};
    Color tint;
};

}  // namespace eng
