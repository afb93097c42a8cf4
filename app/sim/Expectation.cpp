/*
 * Parses both sides as numbers first, then lets the operator choose between a numeric and a
 * textual comparison.
 */
#include "app/sim/Expectation.h"

#include "app/sim/ScriptReader.h"

namespace app::sim {

namespace {

// Compares whole items: in "ab;c" it finds "c" but not "a". An empty list counts as one empty
// item.
bool ListHas(std::string_view list, std::string_view item) {
    size_t pos = 0;
    while (true) {
        const size_t end = list.find(';', pos);
        if (list.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos) == item)
            return true;
        if (end == std::string_view::npos) return false;
        pos = end + 1;
    }
}

}  // namespace

bool Expectation::Holds(std::string_view observed, CompareOp op, std::string_view expected) {
    double a = 0, b = 0;
    // If the first parse fails the second is skipped, and neither a nor b is used.
    const bool numbers = ScriptReader::ParseNumber(observed, a) && ScriptReader::ParseNumber(expected, b);
    switch (op) {
        case CompareOp::equal:
            return numbers ? a == b : observed == expected;
        case CompareOp::notEqual:
            return numbers ? a != b : observed != expected;
        case CompareOp::less:
            // A side that is not a number fails all four orderings, so a false `less` does not
            // imply `greaterEqual`.
            return numbers && a < b;
        case CompareOp::lessEqual:
            return numbers && a <= b;
        case CompareOp::greater:
            return numbers && a > b;
        case CompareOp::greaterEqual:
            return numbers && a >= b;
        case CompareOp::contains:
            if (ListHas(observed, expected)) return true;
            // The substring test is kept from lists, so "ab" is found in "abc" but not in "abc;d".
            return observed.find(';') == std::string_view::npos &&
                   observed.find(expected) != std::string_view::npos;
    }
    return false;
}

}  // namespace app::sim
