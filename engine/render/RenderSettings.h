#pragma once
// Global look of the drawn world: linear fog, ambient and one directional light, and the world
// bending (set through WorldBend). One per program.

#include "engine/core/Math.h"

namespace eng {

struct RenderSettings {
    bool fog = true;
    Color fogColor{0.75f, 0.85f, 0.95f, 1};
    float fogStart = 70, fogEnd = 130;
    Color ambient{0.45f, 0.45f, 0.5f, 1};
    Vec3 lightDirection{-0.3f, -1.0f, 0.4f};  // the direction the light travels
    Color lightColor{1, 0.96f, 0.9f, 1};

    // World bending: far points are bent sideways (x) and up or down (y) by the square of
    // their depth in front of the camera past the bias, times the bend, times kBendScale.
    bool bendEnabled = false;
    float bendX = 0, bendY = 0, biasX = 0, biasY = 0;
    static constexpr float kBendScale = 0.001f;

    // Offset the bending adds to a point at `depth` in front of the camera.
    Vec3 BendOffset(float depth) const;
    // 0 at the fog start, 1 at the fog end (0 with fog off).
    float FogAmount(float distance) const;

    static RenderSettings& Current();
    // Back to the defaults above (a new scene, a test).
    static void Reset();
};

}  // namespace eng
