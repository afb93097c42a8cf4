#pragma once
// Clip data: keyed tracks that move, turn, scale, show/hide or colour objects of a model, and
// named events sent as messages to the animated object. Clips are plain shared data: many
// players and machines (and their clones) play the same clip.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Message.h"

namespace eng {

// How local clip time follows the playing time once the clip's length is reached.
//   once          plays to the end, holds the last pose and stops
//   loop          starts over from 0
//   clampForever  holds the last pose and keeps playing (never ends by itself)
//   pingPong      runs back and forth
enum class WrapMode { once, loop, clampForever, pingPong };

// What a track writes. Vector values use x, y, z (and w for colour alpha); `shown` is on
// when x > 0.5. `color` and `custom` go through AnimationBindings, so other modules
// (interface texts and images, materials) decide what a colour means on their objects.
enum class AnimProperty { localPosition, localEuler, localScale, shown, color, custom };

struct Keyframe {
    float time = 0;
    Vec4 value{0.0f};
};

struct AnimationTrack {
    std::string path;  // child path from the animated object ("a/b"); "" is the object itself
    AnimProperty property = AnimProperty::localPosition;
    std::vector<Keyframe> keys;  // ascending time
    // Holds each key's value until the next key instead of blending (always so for `shown`).
    bool stepped = false;
    // Name looked up in AnimationBindings for AnimProperty::custom.
    std::string propertyName;

    // The track's value at clip time `time`: keys are blended linearly, held before the first
    // key and after the last. A track without keys gives zero.
    Vec4 Sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string message;  // SceneObject::SendMessage on the animated object
    MessageValue value;
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds; a clip with no tracks still lasts this long
    WrapMode wrap = WrapMode::once;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

// Local clip time (0..length) for an unwrapped playing time under the wrap mode.
float WrapClipTime(WrapMode wrap, float time, float length);

// Builders for clips made in code (scenes, tests).
std::shared_ptr<AnimationClip> MakeClip(std::string name, float length, WrapMode wrap = WrapMode::once);
AnimationTrack MakeTrack(std::string path, AnimProperty property, std::vector<Keyframe> keys);

}  // namespace eng
