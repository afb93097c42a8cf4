#pragma once
// A surface look shared by the shapes that use it (std::shared_ptr<Material>): changing a
// material changes every shape drawn with it, which is how scenery colours and the backdrop
// fade are driven.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace eng {

struct Material {
    std::string name;
    Color color;
    Color emission{0, 0, 0, 0};
    bool unlit = false;
    // Drawn after opaque shapes, blended by colour alpha.
    bool transparent = false;
    // Texture by name ("" = none); the front end decides what a name resolves to.
    std::string texture;
    // False for far backdrops that stand beyond the fog and must still be seen.
    bool fogged = true;
};

inline std::shared_ptr<Material> MakeMaterial(std::string name, Color color, bool unlit = false) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    m->unlit = unlit;
    return m;
}

}  // namespace eng
