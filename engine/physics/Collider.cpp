/*
 * Registers the box with the PhysicsWorld while shown, and computes its own geometry from the
 * object's current transform rather than from the registered box.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

// The copy starts unregistered; it gets its own slot when shown.
Collider::Collider(const Collider& other)
    : Behaviour<Collider>(other), center(other.center), size(other.size), isTrigger(other.isTrigger) {
}

Collider::~Collider() {
    if (world_) world_->RemoveCollider(*this);
}

Bounds Collider::WorldBounds() const {
    return OrientedBox::FromMatrix(Object().LocalToWorld(), center, size).Aabb();
}

bool Collider::ContainsPoint(Vec3 worldPoint) const {
    return OrientedBox::FromMatrix(Object().LocalToWorld(), center, size).Contains(worldPoint);
}

Body* Collider::AttachedBody() const {
    // Null also while unregistered, so null alone does not prove the collider is static.
    return world_ ? world_->BodyOf(*this) : nullptr;
}

void Collider::Refresh() {
    // Takes the box anew but keeps current contacts, so no begin event repeats.
    if (world_) world_->RefreshCollider(*this);
}

void Collider::OnShow() {
    if (world_) return;
    if (auto* physics = GetWorld().GetSystem<PhysicsWorld>()) physics->AddCollider(*this);
}

void Collider::OnHide() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->RemoveCollider(*this);
}

}  // namespace eng
