/*
 * Forces pitch and volume into their ranges, reading NaN, which compares false with both bounds,
 * as pitch 1 or silence.
 */
#include "engine/audio/AudioBackend.h"

#include <cmath>

#include "engine/core/Math.h"

namespace eng {

float AudioBackend::ClampPitch(float pitch) {
    if (std::isnan(pitch)) return 1;
    return Clamp(pitch, kMinPitch, kMaxPitch);
}

float AudioBackend::ClampVolume(float volume) {
    if (std::isnan(volume)) return 0;
    return Clamp01(volume);
}

}  // namespace eng
