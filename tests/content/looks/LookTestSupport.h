#pragma once
// Shared by the look tests: a world to build in and the box a built subtree's shapes fill.

#include <limits>
#include <vector>

#include "content/looks/Looks.h"
#include "engine/core/World.h"
#include "engine/render/MeshShape.h"

namespace zd::looktest {

// The box the shapes under `root` fill, in `frame`'s local units, as the engine places them.
inline LookBounds BuiltBounds(const eng::SceneObject& root, const eng::SceneObject& frame) {
    LookBounds b{eng::Vec3(std::numeric_limits<float>::max()), eng::Vec3(-std::numeric_limits<float>::max())};
    std::vector<eng::MeshShape*> shapes;
    root.GetComponentsInChildren<eng::MeshShape>(shapes, true);
    const eng::Mat4 toFrame = frame.WorldToLocal();
    for (const eng::MeshShape* s : shapes) {
        const eng::Mat4 m = toFrame * s->ModelMatrix();
        const eng::Vec3 h = 0.5f * s->size;
        for (int c = 0; c < 8; ++c) {
            const eng::Vec3 p((c & 1) ? h.x : -h.x, (c & 2) ? h.y : -h.y, (c & 4) ? h.z : -h.z);
            const eng::Vec3 q(m * eng::Vec4(p, 1.0f));
            b.min = glm::min(b.min, q);
            b.max = glm::max(b.max, q);
        }
    }
    return b;
}

inline std::vector<eng::MeshShape*> ShapesOf(const eng::SceneObject& root) {
    std::vector<eng::MeshShape*> shapes;
    root.GetComponentsInChildren<eng::MeshShape>(shapes, true);
    return shapes;
}

}  // namespace zd::looktest
