#pragma once
// Queries on the current world's colliders. They see every collider where its object is at
// the moment of the call (moves since the last physics step included).

#include <cmath>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/RayHit.h"

namespace eng {

class Collider;

class Physics {
public:
    // First hit along the ray within maxDistance, exact against turned boxes. A collider that
    // holds the origin strictly inside is not reported. `direction` need not be unit length
    // (distance is in world units); a zero direction hits nothing.
    static bool Raycast(Vec3 origin, Vec3 direction, RayHit& hit, float maxDistance = INFINITY,
                        LayerMask mask = kAllLayers, bool hitTriggers = false);
    // Every collider whose box touches the sphere, exactly (turned boxes too), in creation order.
    // Appends to `out` (clear it yourself); returns how many were added.
    static int OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out,
                             LayerMask mask = kAllLayers, bool includeTriggers = true);
    // A setting of the scene; (0, -9.81, 0) until set.
    static void SetGravity(Vec3 g);
    static Vec3 Gravity();
};

}  // namespace eng
