#pragma once
// The first collider a ray met.

#include "engine/core/Math.h"

namespace eng {

class Collider;
class SceneObject;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // of the face the ray entered
    float distance = 0;
    SceneObject* Object() const;
};

}  // namespace eng
