/*
 * Turns its object a little on each physics step while startStatus is set, and restores
 * originAngle when SetTurning stops it.
 */
#include "game/ui/pages/RotateZModels.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace zd {

void RotateZModels::OnPhysicsStep() {
    if (!startStatus) return;
    const float radians = glm::radians(speedRotate * eng::Time::FixedDelta());
    eng::SceneObject& o = Object();
    // Multiplying on the right turns about the object's own axis, not its parent's. At 100 degrees
    // per second, a 0.02 s step adds 2 degrees. The axis must not be zero, as it is normalized
    // here.
    o.SetLocalRotation(o.LocalRotation() * glm::angleAxis(radians, glm::normalize(axis)));
}

void RotateZModels::SetTurning(bool turning) {
    startStatus = turning;
    if (!turning) Object().SetLocalEuler(originAngle);
}

}  // namespace zd
