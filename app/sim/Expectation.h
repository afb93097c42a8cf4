#pragma once
// Whether a value read from the game meets what a script expects of it. == and != compare as
// numbers when both sides are numbers (so "0.78" equals "0.780"), else as texts; the ordering
// operators compare numbers only; "contains" holds when the expected value is one of the
// ";"-joined items, or, for a value that is not a list, a piece of its text.

#include <string_view>

#include "app/sim/ScriptCommand.h"

namespace app::sim {

class Expectation {
public:
    static bool Holds(std::string_view observed, CompareOp op, std::string_view expected);
};

}  // namespace app::sim
