#pragma once
// What a contact event tells each party: the other collider, its object, our own collider and
// the points where the boxes meet.

#include "engine/core/Math.h"

namespace eng {

class Collider;
class SceneObject;

struct ContactPoint {
    Vec3 point{0.0f};
    // Points away from the other party, toward our own collider (the way we would be pushed).
    Vec3 normal{0.0f};
};

struct Contact {
    Collider* collider = nullptr;     // the other party's collider
    SceneObject* object = nullptr;    // its object
    Collider* ownCollider = nullptr;  // ours
    static constexpr int kMaxPoints = 5;
    int pointCount = 0;
    // Up to four points from clipping the two boxes, then the centre of the contact region,
    // which is always the last one: it does not depend on the order the clipping found points.
    ContactPoint points[kMaxPoints];
    const ContactPoint* Last() const { return pointCount > 0 ? &points[pointCount - 1] : nullptr; }
};

}  // namespace eng
