/*
 * Evaluates keyed tracks at a clip time and folds an unbounded playing time into a clip's length.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

Vec4 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return Vec4(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than `time`; the checks above guarantee that it exists and has a
    // predecessor. With keys 0 at time 0 and 10 at time 2, time 0.5 gives t = 0.25 and the value
    // 2.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
    if (stepped || property == AnimProperty::shown) return prev->value;
    float span = next->time - prev->time;
    float t = span > 0 ? (time - prev->time) / span : 1.0f;
    return prev->value + (next->value - prev->value) * t;
}

// For length 4, loop turns 9 into 1 and -1 into 3, and exactly 4 becomes 0. PingPong folds over 8,
// so 5 becomes 3. A length that is zero, negative or NaN gives 0.
float WrapClipTime(WrapMode wrap, float time, float length) {
    if (!(length > 0)) return 0;
    switch (wrap) {
        case WrapMode::once:
        case WrapMode::clampForever:
            return Clamp(time, 0.0f, length);
        case WrapMode::loop: {
            float t = std::fmod(time, length);
            return t < 0 ? t + length : t;
        }
        case WrapMode::pingPong: {
            float t = std::fmod(time, 2 * length);
            if (t < 0) t += 2 * length;
            return t > length ? 2 * length - t : t;
        }
    }
    return 0;
}

std::shared_ptr<AnimationClip> MakeClip(std::string name, float length, WrapMode wrap) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->wrap = wrap;
    return clip;
}

AnimationTrack MakeTrack(std::string path, AnimProperty property, std::vector<Keyframe> keys) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = property;
    track.keys = std::move(keys);
    return track;
}

}  // namespace eng
