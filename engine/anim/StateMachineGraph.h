#pragma once
// The shape of an animation state machine: states playing clips and the transitions between
// them. Plain data, shared by every machine (and clone) that uses it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

struct StateMachineGraph {
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // none: an empty state of length 0
        float speed = 1;
    };
    struct Transition {
        std::string from;  // "" = any state
        std::string to;
        std::string trigger;  // "" = taken at exit time
        float exitTime = 1;   // normalized time of `from` for a transition without trigger
    };
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string entry;  // the state entered on show; the first state when empty

    const State* FindState(std::string_view name) const;
    int IndexOf(std::string_view name) const;  // -1 when absent
};

}  // namespace eng
