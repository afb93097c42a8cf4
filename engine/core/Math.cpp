/*
 * Implements colour blending, bounded steps toward a target, and conversion between Euler degrees
 * and quaternions. Both conversion directions must keep the same rotation order, and angles read
 * back pass through WrapDegrees.
 */
#include "engine/core/Math.h"

namespace eng {

Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    // The zero test also keeps the division below from seeing a zero length.
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

Quat EulerToQuat(Vec3 degrees) {
    Quat qx = glm::angleAxis(degrees.x * kDegToRad, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(degrees.y * kDegToRad, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(degrees.z * kDegToRad, Vec3(0, 0, 1));
    // The rightmost factor acts first: z, then x, then y.
    return qy * qx * qz;
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign, so -450 gives -90 here and 270 after the next line.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Adding 360 to a tiny negative value can round to exactly 360.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

Vec3 QuatToEuler(Quat q) {
    // Rotation matrix of q = Ry * Rx * Rz; read x from m[2][1] = -sin(x) (row 1, column 2).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the value just past 1, where asin gives NaN.
    sx = Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold roll into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // At pitch 90 only yaw minus roll is determined: yaw 50 with roll 20 comes back as yaw 30
        // with roll 0.
        z = 0.0f;
    }
    return {WrapDegrees(x * kRadToDeg), WrapDegrees(y * kRadToDeg), WrapDegrees(z * kRadToDeg)};
}

}  // namespace eng
