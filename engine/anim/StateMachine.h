#pragma once
// An animation state machine driven by triggers. A trigger stays set until a transition uses
// it or it is reset. Each frame the current state's clip advances (sending its events), then
// the first transition that applies is taken: "any state" transitions first, then those of
// the current state, in graph order. A trigger transition applies while its trigger is set;
// one without trigger once the state's normalized time reaches its exit time. The state
// entered starts at time 0. The machine enters the graph's entry state whenever it is shown
// (or enabled); switching the component off (SetEnabled(false)) holds it where it is.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipState.h"
#include "engine/anim/StateMachineGraph.h"
#include "engine/core/Component.h"

namespace eng {

class StateMachine : public Behaviour<StateMachine> {
public:
    std::shared_ptr<const StateMachineGraph> graph;
    float speed = 1;
    bool unscaledTime = false;
    // Keep the current state over hide and show instead of re-entering the entry state.
    bool keepStateOnHide = false;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void ResetAllTriggers() { triggers_.clear(); }

    // Enters a state at once (normalizedTime in its clip's length); false when absent.
    bool Play(std::string_view state, float normalizedTime = 0);

    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Of the current state; 0 without a graph.
    float NormalizedTime() const { return current_.NormalizedTime(); }
    const ClipState& CurrentState() const { return current_; }
    // Counts transitions taken (changes of state, a re-entry included).
    uint64_t TransitionCount() const { return transitions_; }

    // Called by the AnimationSystem.
    void Advance(float gameDelta, float realDelta);

    StateMachine() = default;
    // A copy has the same graph and settings; it enters its entry state when shown, with no
    // trigger set.
    StateMachine(const StateMachine& other);

    void OnShow() override;

private:
    void Enter(int state, float normalizedTime = 0);
    bool TryTransitions();
    bool Applies(const StateMachineGraph::Transition& t) const;

    std::vector<std::string> triggers_;
    ClipState current_;
    int currentIndex_ = -1;
    uint64_t transitions_ = 0;
    std::shared_ptr<const StateMachineGraph> enteredGraph_;
};

}  // namespace eng
