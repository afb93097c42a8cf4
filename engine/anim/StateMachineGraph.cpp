/*
 * Finds states by name with a linear search; when names repeat, the first one wins.
 */
#include "engine/anim/StateMachineGraph.h"

namespace eng {

// The pointer goes into the states vector and lasts only until that changes.
const StateMachineGraph::State* StateMachineGraph::FindState(std::string_view name) const {
    int i = IndexOf(name);
    return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

int StateMachineGraph::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace eng
