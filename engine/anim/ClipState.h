#pragma once
// One clip as a player or state machine plays it: its own speed, playing time and wrap mode
// over shared clip data. Advance moves the time, sends the events it crossed and poses the
// model; it is shared by ClipPlayer and StateMachine.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

namespace eng {

class SceneObject;

struct ClipState {
    ClipState() = default;
    ClipState(const ClipState&) = default;
    ClipState& operator=(const ClipState&) = default;
    // The same clip and settings, not playing, at time 0 (no resolved targets).
    static ClipState FreshCopy(const ClipState& other);

    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    // Playing time in seconds, not wrapped: a looping clip's time runs on past its length.
    float time = 0;
    WrapMode wrapMode = WrapMode::once;
    bool enabled = false;
    float weight = 0;

    float Length() const { return clip ? clip->length : 0.0f; }
    // time / length: past 1 once a loop has come round (1 for a clip of length 0).
    float NormalizedTime() const;
    // Local clip time after wrapping.
    float LocalTime() const { return WrapClipTime(wrapMode, time, Length()); }
    // A `once` clip that reached its end.
    bool Ended() const { return wrapMode == WrapMode::once && ended; }

    // Restarts from time 0; events at time 0 go out with the next advance.
    void Rewind();
    // Moves the time by `delta` (already multiplied by every speed), sends the events crossed
    // (each once, also across loop wraps, at most kMaxWrapsPerAdvance wraps per call) and
    // poses `owner`'s model. A `once` clip that reaches its end is posed at the end and
    // disabled. Events may change anything; the state must not be used by reference after a
    // call that may have removed it.
    void Advance(float delta, SceneObject& owner);
    // Poses the model at the current time without sending events.
    void Sample(SceneObject& owner);

    static constexpr int kMaxWrapsPerAdvance = 16;
    static constexpr float kFoldCycles = 4096;

    // --- bookkeeping
    bool ended = false;
    uint32_t playId = 0;                     // changes on every restart or stop, so an advance in progress
                                             // notices that an event restarted or stopped the clip
    bool eventsFromStart = true;             // events exactly at the current time go out on the next advance
    std::vector<Ref<SceneObject>> bindings;  // resolved track targets, by track index

private:
    SceneObject* Target(size_t track, SceneObject& owner);
    // false when an event restarted or stopped this state (or hid the owner): stop there.
    bool SendEvents(const AnimationClip& played, float from, float to, bool includeFrom, SceneObject& owner);
};

}  // namespace eng
