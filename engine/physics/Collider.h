#pragma once
// Box collider on a scene object: solid, or a trigger volume. It follows its object's world
// transform (position, rotation, scale) every physics step and before every query. A disabled
// component, or one on a hidden object, is no collider at all.
//
// `center` and `size` are read when the collider wakes (shown or enabled) and whenever its
// object, or an object between it and the part of the scene that carries it, is placed anew.
// Colliders of a body are re-read every step. After changing `center` or `size` of another
// collider at run time, call Refresh().

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace eng {

class Body;
class PhysicsWorld;

class Collider : public Behaviour<Collider> {
public:
    Vec3 center{0.0f};  // local
    Vec3 size{1.0f};    // local, scaled by the object's world scale
    bool isTrigger = false;

    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    // Axis-aligned box around the turned box, from the object's transform as it is now.
    Bounds WorldBounds() const;
    // Exact, in the turned box; points on a face count as inside.
    bool ContainsPoint(Vec3 worldPoint) const;
    // The body whose subtree holds this collider, or nullptr for a static collider.
    Body* AttachedBody() const;
    // Takes in changed `center`/`size` at once.
    void Refresh();

    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;  // where it is registered while awake
    int slot_ = -1;
};

}  // namespace eng
