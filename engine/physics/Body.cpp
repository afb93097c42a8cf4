/*
 * Ties a body's registration to its visibility: showing adds it to the PhysicsWorld, while hiding,
 * destruction or the destructor removes it, with world_ non-null only while registered.
 */
#include "engine/physics/Body.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

// world_, slot_ and force_ keep their defaults: with a shared slot, removing the copy would erase
// the original's record.
Body::Body(const Body& other)
    : Behaviour<Body>(other),
      velocity(other.velocity),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      interpolate(other.interpolate),
      mass(other.mass),
      sleeping_(other.sleeping_) {
}

Body::~Body() {
    if (world_) world_->RemoveBody(*this);
}

void Body::Sleep() {
    sleeping_ = true;
    velocity = Vec3(0.0f);
    // Otherwise a wake before the next step would still apply it.
    force_ = Vec3(0.0f);
}

void Body::AddVelocityChange(Vec3 dv) {
    velocity += dv;
    sleeping_ = false;
}

void Body::AddForce(Vec3 force) {
    force_ += force;
    sleeping_ = false;
}

void Body::OnShow() {
    if (world_) return;
    if (auto* physics = GetWorld().GetSystem<PhysicsWorld>()) physics->AddBody(*this);
}

void Body::OnHide() {
    if (world_) world_->RemoveBody(*this);
}

void Body::OnDestroy() {
    if (world_) world_->RemoveBody(*this);
}

}  // namespace eng
