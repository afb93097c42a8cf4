/*
 * Holds one clock state for the whole process: World resets it on construction and advances it in
 * RunFrame, and the static getters read it.
 */
#include "engine/core/Time.h"

namespace eng {

namespace {
Time::State gState;
}

Time::State& Time::Internal() {
    return gState;
}
float Time::Delta() {
    return gState.inPhysicsStep ? kFixedDelta : gState.delta;
}
float Time::UnscaledDelta() {
    return gState.unscaledDelta;
}
float Time::Now() {
    return static_cast<float>(gState.now);
}
float Time::RealNow() {
    return static_cast<float>(gState.realNow);
}
float Time::Scale() {
    return gState.scale;
}
void Time::SetScale(float scale) {
    // A negative scale is stored as 0, so game time cannot run backwards.
    gState.scale = scale < 0 ? 0 : scale;
}
uint64_t Time::FrameCount() {
    return gState.frameCount;
}
uint64_t Time::PhysicsStepCount() {
    return gState.physicsSteps;
}
bool Time::InPhysicsStep() {
    return gState.inPhysicsStep;
}

}  // namespace eng
