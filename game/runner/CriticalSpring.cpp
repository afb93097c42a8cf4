#include "game/runner/CriticalSpring.h"

#include <cmath>

namespace zd {

// The exact step of x'' = -w^2 x - 2 w x' (critical damping, w = 2 / smoothTime) over
// deltaTime: x(t) = (x0 + (v0 + w x0) t) e^(-w t). From rest it approaches the target without
// ever passing it; a spring already moving fast toward the target could pass it, and is
// stopped at the target instead.
float SpringToward(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2.0f / smoothTime;
    const float offset = current - target;
    const float decay = std::exp(-omega * deltaTime);
    const float slope = velocity + omega * offset;
    float nextOffset = (offset + slope * deltaTime) * decay;
    velocity = (velocity - omega * slope * deltaTime) * decay;
    if ((offset > 0.0f && nextOffset < 0.0f) || (offset < 0.0f && nextOffset > 0.0f)) {
        nextOffset = 0.0f;
        velocity = 0.0f;
    }
    return target + nextOffset;
}

eng::Vec3 SpringToward(eng::Vec3 current, eng::Vec3 target, eng::Vec3& velocity, float smoothTime,
                       float deltaTime) {
    return {SpringToward(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SpringToward(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SpringToward(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace zd
