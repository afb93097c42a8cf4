/*
 * Computes bend and fog from one shared set of values.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace eng {

Vec3 RenderSettings::BendOffset(float depth) const {
    if (!bendEnabled) return Vec3(0.0f);
    // Clamping leaves points nearer than the bias unbent: with bendX 2 and biasX 10, depth 30
    // gives 2 * 20 * 20 * 0.001 = 0.8.
    float dx = std::max(0.0f, depth - biasX), dy = std::max(0.0f, depth - biasY);
    return {bendX * dx * dx * kBendScale, bendY * dy * dy * kBendScale, 0.0f};
}

float RenderSettings::FogAmount(float distance) const {
    if (!fog) return 0;
    // An empty or reversed range becomes a hard edge, which also avoids dividing by zero.
    if (fogEnd <= fogStart) return distance >= fogEnd ? 1.0f : 0.0f;
    return Clamp01((distance - fogStart) / (fogEnd - fogStart));
}

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

void RenderSettings::Reset() {
    Current() = RenderSettings{};
}

}  // namespace eng
