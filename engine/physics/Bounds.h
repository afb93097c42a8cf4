#pragma once
// An axis-aligned box in world space: what containment checks and coarse tests use.

#include "engine/core/Math.h"

namespace eng {

struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    static Bounds FromCenterSize(Vec3 center, Vec3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    // Points on the faces count as inside.
    bool Contains(Vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    // Boxes that only touch count as intersecting.
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    void Encapsulate(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Expand(float amount) {
        min -= Vec3(amount);
        max += Vec3(amount);
    }
};

}  // namespace eng
