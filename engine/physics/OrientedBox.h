#pragma once
// A box turned in space, and the exact tests the collision layer runs on pairs of them:
// separating-axis overlap, how far a box may slide along a direction before it leaves another,
// the clipped contact region, rays and sphere distances.

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace eng {

struct ContactPoint;

struct OrientedBox {
    Vec3 center{0.0f};
    glm::mat3 axes{1.0f};  // unit axes as columns
    Vec3 half{0.5f};       // half extents along the axes
    // The axes are the world axes (set when a turned box turns out to lie along them, so the
    // common case of unturned track geometry takes the cheap paths).
    bool aligned = true;

    // The box of a collider with local `center` and `size` under the object matrix `m`
    // (position, rotation and scale; a scale shears nothing here).
    static OrientedBox FromMatrix(const Mat4& m, Vec3 localCenter, Vec3 localSize);
    static OrientedBox Aligned(Vec3 center, Vec3 half);

    Bounds Aabb() const;
    bool Contains(Vec3 p) const;          // faces count as inside
    bool ContainsStrictly(Vec3 p) const;  // faces do not
    float DistanceSq(Vec3 p) const;       // 0 inside
    // Moved rigidly: world = pos + rot * this.
    OrientedBox Transformed(const glm::mat3& rot, Vec3 pos) const;
    // Expressed in a rigid frame given by pos and rot (the inverse of Transformed).
    OrientedBox InFrame(const glm::mat3& rot, Vec3 pos) const;
};

// The separating-axis test; boxes that only touch overlap.
bool Overlaps(const OrientedBox& a, const OrientedBox& b);

// The interval [lo, hi] of t such that `a` moved by t * dir overlaps `b` (exact for boxes).
// False when no such t exists.
bool OverlapRange(const OrientedBox& a, const OrientedBox& b, Vec3 dir, float& lo, float& hi);

// The axis of least penetration, pointing from b toward a, preferring face axes (b's first)
// over edge axes so normals do not flip on turned boxes. False when the boxes are apart.
bool LeastPenetrationAxis(const OrientedBox& a, const OrientedBox& b, Vec3& axis, float& depth);

// Contact region of two overlapping boxes: up to four points from clipping one box's face
// against the other's, then the centre of the region, always last. Normals point from b
// toward a. Returns the number of points written (0 when the boxes are apart); `out` needs
// room for five.
int ClipContact(const OrientedBox& a, const OrientedBox& b, ContactPoint* out);

// First entry of the ray into the box within [0, maxT]. A ray that starts strictly inside does
// not hit, nor does one that starts on a face and leaves. `dir` is a unit vector.
bool RayIntersect(const OrientedBox& box, Vec3 origin, Vec3 dir, float maxT, float& t, Vec3& normal);

}  // namespace eng
