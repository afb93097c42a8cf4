/*
 * Plays one ClipState at a time and swaps it along the graph's transitions. Each Advance makes
 * sure a state of the present graph is entered, moves its clip and then lets TryTransitions pick a
 * successor. Play, OnShow and transitions all change state through Enter, which keeps the state,
 * its index and the graph they came from in step. An event sent while the clip advances may call
 * back into the machine; a changed playId reveals that.
 */
#include "engine/anim/StateMachine.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"

namespace eng {

// currentIndex_ stays -1 in the copy, so OnShow enters the entry state even with keepStateOnHide
// set.
StateMachine::StateMachine(const StateMachine& other)
    : Behaviour<StateMachine>(other),
      graph(other.graph),
      speed(other.speed),
      unscaledTime(other.unscaledTime),
      keepStateOnHide(other.keepStateOnHide) {
}

void StateMachine::SetTrigger(std::string_view name) {
    // Held at most once: setting a trigger twice before it is used allows one transition, not two.
    if (!IsTriggerSet(name)) triggers_.emplace_back(name);
}

void StateMachine::ResetTrigger(std::string_view name) {
    std::erase_if(triggers_, [&](const std::string& t) { return t == name; });
}

bool StateMachine::IsTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

bool StateMachine::Play(std::string_view state, float normalizedTime) {
    if (!graph) return false;
    int index = graph->IndexOf(state);
    if (index < 0) return false;
    Enter(index, normalizedTime);
    return true;
}

std::string_view StateMachine::CurrentStateName() const {
    return currentIndex_ >= 0 ? std::string_view(current_.name) : std::string_view();
}

// The index must be valid for the present graph; callers get it from IndexOf or check it first.
void StateMachine::Enter(int index, float normalizedTime) {
    const StateMachineGraph::State& state = graph->states[static_cast<size_t>(index)];
    const uint32_t playId = current_.playId;
    current_ = ClipState();
    current_.playId = playId;  // Rewind moves it on, so an advance of the old state stops
    current_.name = state.name;
    current_.clip = state.clip;
    current_.speed = state.speed;
    current_.wrapMode = state.clip ? state.clip->wrap : WrapMode::once;
    current_.enabled = true;
    current_.weight = 1;
    current_.Rewind();
    // Must follow Rewind, which zeroes the time. Entering a 2 s clip at 0.25 starts at 0.5:
    // earlier events are skipped, while one exactly at 0.5 goes out with the next advance.
    current_.time = normalizedTime * current_.Length();
    currentIndex_ = index;
    enteredGraph_ = graph;
    ++transitions_;
    current_.Sample(Object());
}

bool StateMachine::Applies(const StateMachineGraph::Transition& t) const {
    if (!t.trigger.empty()) return IsTriggerSet(t.trigger);
    return current_.NormalizedTime() >= t.exitTime;
}

bool StateMachine::TryTransitions() {
    // This views current_.name, which Enter replaces, so the loop has to return right after
    // entering and takes at most one transition per call.
    const std::string_view here = CurrentStateName();
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : graph->transitions) {
            const bool anyState = t.from.empty();
            if (pass == 0 ? !anyState : (anyState || t.from != here)) continue;
            // From any state, only a trigger may restart the current state; at exit time it
            // would restart it for ever.
            if (anyState && t.trigger.empty() && t.to == here) continue;
            if (!Applies(t)) continue;
            int to = graph->IndexOf(t.to);
            if (to < 0) {
                Log::Warning("ANIM: transition to unknown state '" + t.to + "' on '" + Object().name + "'");
                continue;
            }
            // Used up only once the target is known to exist; a transition to an unknown state
            // leaves its trigger set.
            if (!t.trigger.empty()) ResetTrigger(t.trigger);
            Enter(to);
            return true;
        }
    }
    return false;
}

void StateMachine::Advance(float gameDelta, float realDelta) {
    if (!graph) return;
    // Catches a graph assigned or replaced while the machine is already shown; the old index means
    // nothing in the new graph.
    if (enteredGraph_ != graph || currentIndex_ < 0) {
        int entry = graph->entry.empty() ? 0 : graph->IndexOf(graph->entry);
        if (entry < 0 || graph->states.empty()) return;
        Enter(entry);
    }
    // Both speeds multiply: a 0.02 s frame at machine speed 2 and state speed 0.5 moves the clip
    // by 0.02 s.
    const float delta = (unscaledTime ? realDelta : gameDelta) * speed;
    const uint32_t playId = current_.playId;
    current_.Advance(delta * current_.speed, Object());
    // An event entered another state, or hid or switched off the machine: that was this frame.
    if (current_.playId != playId || !IsActive()) return;
    TryTransitions();
}

void StateMachine::OnShow() {
    if (graph && (!keepStateOnHide || currentIndex_ < 0 || enteredGraph_ != graph)) {
        int entry = graph->entry.empty() ? 0 : graph->IndexOf(graph->entry);
        if (entry >= 0 && !graph->states.empty()) Enter(entry);
    }
    // Done even without a graph, so that Advance can enter one assigned later.
    if (auto* system = AnimationSystem::Of(*this)) system->Track(*this);
}

}  // namespace eng
