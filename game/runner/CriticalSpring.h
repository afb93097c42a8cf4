#pragma once
// A critically damped spring toward a target: the fastest approach that never swings past a
// target standing still. `smoothTime` is roughly the time to get there; `velocity` is the
// spring's state and must be kept by the caller between calls.

#include "engine/core/Math.h"

namespace zd {

float SpringToward(float current, float target, float& velocity, float smoothTime, float deltaTime);
eng::Vec3 SpringToward(eng::Vec3 current, eng::Vec3 target, eng::Vec3& velocity, float smoothTime,
                       float deltaTime);

}  // namespace zd
