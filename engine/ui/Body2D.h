#pragma once
// A flat body that slides in its parent's x/y plane: panels that drop down a column and rest
// on the panel below or on the column's bottom.
//
// Each physics step (UiSystem): velocity += (force / mass + (0, -kGravity) * gravityScale) * step,
// with the force of AddForce since the last step (then cleared); velocity *= 1 / (1 + drag *
// step); then the object's local x/y moves by velocity * step unless its box (its
// Collider2D) would run into the box of a sibling: it then stops touching that box. Stopped
// by a fixed box (a Collider2D without a body, or a body at rest) it comes to rest: velocity
// zero. Stopped by a body moving the same way it keeps its velocity and follows it. Boxes
// that already overlap do not stop each other, so nothing sticks.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Body2D : public Behaviour<Body2D> {
public:
    // Downward pull for gravityScale 1, reference units per second squared.
    static constexpr float kGravity = 9.81f;

    Vec2 velocity{0};
    float gravityScale = 0;
    float mass = 1;
    float drag = 0;
    bool simulated = true;

    // Taken into the velocity at the next physics step.
    void AddForce(Vec2 force) { pendingForce_ += force; }
    Vec2 PendingForce() const { return pendingForce_; }
    bool IsResting() const {
        return velocity.x == 0 && velocity.y == 0 && pendingForce_.x == 0 && pendingForce_.y == 0;
    }

    void OnShow() override;
    void OnHide() override;

private:
    friend class UiSystem;
    Vec2 pendingForce_{0};
};

}  // namespace eng
