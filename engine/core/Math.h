#pragma once
// Vector types and the few numeric helpers every layer uses. Rotations given as Euler
// angles are in degrees and applied about z, then x, then y (yaw last), which keeps
// "pitch" a rotation about x and "roll" about z as the game's data expects.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

inline float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
Color Lerp(const Color& a, const Color& b, float t);
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

// Moves `current` toward `target` by at most `maxDelta`, never overshooting.
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);

// Euler degrees (x pitch, y yaw, z roll) <-> quaternion, applied z, then x, then y.
Quat EulerToQuat(Vec3 degrees);
// Angles come back in [0, 360).
Vec3 QuatToEuler(Quat q);
// Wraps an angle in degrees to [0, 360).
float WrapDegrees(float degrees);

}  // namespace eng
