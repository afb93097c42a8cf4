/*
 * Moves one clip's playing time forward or back, sends the events the step passed and poses the
 * model. Advance works out the new time and stores it, has SendEvents report what was crossed,
 * then has Sample write the pose through targets that Target finds and caches. Event handlers may
 * restart, stop or hide things midway, so playId, enabled and the owner's state are checked after
 * each message, and a changed state ends the step before posing.
 */
#include "engine/anim/ClipState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimationBindings.h"
#include "engine/core/SceneObject.h"

namespace eng {

// Leaves out the resolved bindings, so a copy looks up its targets under its own owner.
ClipState ClipState::FreshCopy(const ClipState& other) {
    ClipState s;
    s.name = other.name;
    s.clip = other.clip;
    s.speed = other.speed;
    s.wrapMode = other.wrapMode;
    return s;
}

float ClipState::NormalizedTime() const {
    float len = Length();
    // A clip without length counts as complete, so an exit time of 1 is already reached.
    return len > 0 ? time / len : 1.0f;
}

void ClipState::Rewind() {
    time = 0;
    ended = false;
    eventsFromStart = true;
    // Tells a SendEvents loop further up the call stack that its run is over.
    ++playId;
}

void ClipState::Advance(float delta, SceneObject& owner) {
    if (!enabled || !clip) {
        if (enabled && !clip) ended = true;
        return;
    }
    // Keep the clip alive: an event may replace it under this state's name.
    std::shared_ptr<const AnimationClip> held = clip;
    const float len = held->length;
    const float from = time;
    float to = time + delta;
    bool finishes = false;
    if (wrapMode == WrapMode::once) {
        // Written as a negation so that a NaN length finishes too.
        if (!(len > 0)) {
            to = 0;
            finishes = true;
        } else if (delta >= 0 && to >= len) {
            // Length 2, time 1.9 and delta 0.2 give 2, not 2.1, so the last pose is exact and an
            // event at 2 is still crossed.
            to = len;
            finishes = true;
        } else if (delta < 0 && to <= 0) {
            to = 0;
            finishes = true;
        }
    }
    if (delta == 0 && !finishes) {
        // Held: nothing crosses. A clip just started (while paused, say) still shows its first pose.
        if (eventsFromStart) Sample(owner);
        // eventsFromStart stays set, so events at the starting time wait for the first step that
        // moves.
        return;
    }
    const bool includeFrom = eventsFromStart;
    // Cleared, and time stored, before any message goes out: a handler that calls Rewind sets both
    // again, and writing them later would undo its restart.
    eventsFromStart = false;
    time = to;
    if (!SendEvents(*held, from, to, includeFrom, owner)) return;
    // A menu loop may run for hours: fold whole back-and-forth cycles away before the float
    // time loses precision (normalized time stays far past any exit time).
    if ((wrapMode == WrapMode::loop || wrapMode == WrapMode::pingPong) && std::fabs(time) > kFoldCycles * len)
        time = std::fmod(time, 2 * len) + (time > 0 ? 2 : -2) * len;
    // Folding does not alter the pose: with length 1, time 4097.5 becomes 1.5 + 2 = 3.5, the same
    // point of the same kind of cycle.
    Sample(owner);
    if (finishes) {
        ended = true;
        enabled = false;
    }
}

namespace {
// Playing time of an event's occurrence in wrap cycle `cycle`.
float Occurrence(WrapMode wrap, float eventTime, float len, long cycle) {
    float local = Clamp(eventTime, 0.0f, len);
    // Odd cycles run backwards. With length 2, an event at 0.5 falls at 2 + 1.5 = 3.5 in cycle 1.
    if (wrap == WrapMode::pingPong && (cycle & 1)) local = len - local;
    return static_cast<float>(cycle) * len + local;
}
}  // namespace

bool ClipState::SendEvents(const AnimationClip& played, float from, float to, bool includeFrom,
                           SceneObject& owner) {
    if (played.events.empty()) return true;
    const float len = played.length;
    const bool forward = to >= from;
    const bool wraps = (wrapMode == WrapMode::loop || wrapMode == WrapMode::pingPong) && len > 0;
    long firstCycle = 0, lastCycle = 0;
    if (wraps) {
        firstCycle = static_cast<long>(std::floor(from / len));
        // Length 2 and a step from 0 to 100.5 end in cycle 50; the cap then starts at cycle 34 and
        // drops the earlier ones.
        lastCycle = static_cast<long>(std::floor(to / len));
        // A huge step over a tiny clip must not flood the object with messages.
        if (forward)
            firstCycle = std::max(firstCycle, lastCycle - kMaxWrapsPerAdvance);
        else
            firstCycle = std::min(firstCycle, lastCycle + kMaxWrapsPerAdvance);
    }
    const uint32_t id = playId;
    std::vector<std::pair<float, size_t>> due;
    const long step = forward ? 1 : -1;
    for (long cycle = firstCycle;; cycle += step) {
        due.clear();
        for (size_t i = 0; i < played.events.size(); ++i) {
            float at = len > 0 ? Occurrence(wrapMode, played.events[i].time, len, cycle) : 0.0f;
            if (!wraps && played.events[i].time > len && len > 0) continue;  // past the end: never reached
            // The starting time itself counts only after a rewind; otherwise the step that ended
            // there has already covered it.
            bool atStart = includeFrom && at == from;
            bool crossed = forward ? (at > from || atStart) && at <= to : (at < from || atStart) && at >= to;
            if (crossed) due.emplace_back(at, i);
        }
        if (forward)
            std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
        else
            std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first > b.first; });
        // Sorted by time within the cycle, since the clip's event list may be in any order; ties
        // keep list order.
        for (auto& [at, i] : due) {
            (void)at;
            owner.SendMessage(played.events[i].message, played.events[i].value);
            if (playId != id || !enabled) return false;
            if (!owner.IsShown() || owner.IsDestroyPending()) return false;
        }
        if (cycle == lastCycle) break;
    }
    return true;
}

SceneObject* ClipState::Target(size_t track, SceneObject& owner) {
    if (bindings.size() != clip->tracks.size()) bindings.assign(clip->tracks.size(), Ref<SceneObject>());
    Ref<SceneObject>& ref = bindings[track];
    SceneObject* target = ref.Get();
    // A cached target moved out from under the owner is looked up again, so the clip never poses
    // another model's part.
    if (target && (target == &owner || target->IsDescendantOf(&owner))) return target;
    const std::string& path = clip->tracks[track].path;
    target = path.empty() ? &owner : owner.FindChild(path);
    ref = target;
    return target;
}

void ClipState::Sample(SceneObject& owner) {
    if (!clip || clip->tracks.empty()) return;
    std::shared_ptr<const AnimationClip> held = clip;
    const float local = LocalTime();
    for (size_t i = 0; i < held->tracks.size(); ++i) {
        const AnimationTrack& track = held->tracks[i];
        // Sampling a track without keys gives zero, which would move or shrink the target.
        if (track.keys.empty()) continue;
        SceneObject* target = Target(i, owner);
        if (!target) continue;  // the model lacks that part: the track has nothing to move
        Vec4 v = track.Sample(local);
        switch (track.property) {
            case AnimProperty::localPosition:
                target->SetLocalPosition(Vec3(v));
                break;
            case AnimProperty::localEuler:
                target->SetLocalEuler(Vec3(v));
                break;
            case AnimProperty::localScale:
                target->SetLocalScale(Vec3(v));
                break;
            case AnimProperty::shown:
                if (target->ShownSelf() != (v.x > 0.5f)) target->SetShown(v.x > 0.5f);
                break;
            case AnimProperty::color:
                AnimationBindings::Apply(AnimationBindings::kColor, *target, v);
                break;
            case AnimProperty::custom:
                AnimationBindings::Apply(track.propertyName, *target, v);
                break;
        }
        // Target indexes the current clip's tracks, so going on with the old clip's indices could
        // run past the end.
        if (clip != held) return;  // a setter replaced the clip
    }
}

}  // namespace eng
