/*
 * Forwards static calls to the current world's PhysicsWorld, looked up afresh on each call;
 * without one, queries find nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

SceneObject* RayHit::Object() const {
    return collider ? &collider->Object() : nullptr;
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RayHit& hit, float maxDistance, LayerMask mask,
                      bool hitTriggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    // On a miss, hit keeps its old contents.
    return physics && physics->Raycast(origin, direction, hit, maxDistance, mask, hitTriggers);
}

int Physics::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, LayerMask mask,
                           bool includeTriggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    // With 2 entries already in out and 3 found, this returns 3 and the new ones start at index 2.
    return physics ? physics->OverlapSphere(center, radius, out, mask, includeTriggers) : 0;
}

void Physics::SetGravity(Vec3 g) {
    // Without a physics world the value is dropped, so Gravity() still reports the default.
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SetGravity(g);
}

Vec3 Physics::Gravity() {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics ? physics->Gravity() : Vec3(0.0f, -9.81f, 0.0f);
}

}  // namespace eng
