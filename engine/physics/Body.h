#pragma once
// The one kind of dynamic body: a character on a course that moves toward it. Its colliders
// are the Collider components in its object's subtree. Its z position and all rotation are
// frozen: it moves in x and y only.
//
// A kinematic body is moved by code only: it is never pushed out, but still reports contacts
// and triggers. A sleeping body is neither moved nor pushed (it also reports contacts and
// triggers); WakeUp, AddVelocityChange and AddForce wake it.

#include "engine/core/Component.h"

namespace eng {

class PhysicsWorld;

class Body : public Behaviour<Body> {
public:
    Vec3 velocity{0.0f};
    bool useGravity = true;
    bool isKinematic = false;
    bool interpolate = false;  // kept for the renderer
    float mass = 1;

    Body() = default;
    Body(const Body& other);
    ~Body() override;

    // Stops the body where it is (velocity zero) until it is woken.
    void Sleep();
    void WakeUp() { sleeping_ = false; }
    bool IsSleeping() const { return sleeping_; }
    // Instant, ignores mass; wakes the body.
    void AddVelocityChange(Vec3 dv);
    // Over the next step: dv = force / mass * step; wakes the body.
    void AddForce(Vec3 force);

    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;
    bool sleeping_ = false;
    Vec3 force_{0.0f};
};

}  // namespace eng
