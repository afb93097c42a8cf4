// What a script's comparisons mean for the values the game prints.

#include "app/sim/Expectation.h"

#include <gtest/gtest.h>

namespace app::sim {
namespace {

struct Case {
    const char* observed;
    CompareOp op;
    const char* expected;
    bool holds;
};

TEST(Expectation, Comparisons) {
    const Case cases[] = {
        // Numbers compare as numbers, whatever their spelling.
        {"0.78", CompareOp::equal, "0.780", true},
        {"10", CompareOp::equal, "1e1", true},
        {"0.78", CompareOp::notEqual, "0.78", false},
        {"2", CompareOp::less, "10", true},  // not as texts ("2" > "10")
        {"100", CompareOp::lessEqual, "100", true},
        {"100.5", CompareOp::greater, "100", true},
        {"-1", CompareOp::greaterEqual, "0", false},
        // Texts compare exactly.
        {"YES", CompareOp::equal, "YES", true},
        {"YES", CompareOp::equal, "yes", false},
        {"true", CompareOp::notEqual, "false", true},
        // Ordering a text never holds.
        {"YES", CompareOp::greater, "0", false},
        {"", CompareOp::less, "1", false},
        // Lists: an item, never a piece of one.
        {"001;002", CompareOp::contains, "002", true},
        {"001;002", CompareOp::contains, "00", false},
        {"001;002;", CompareOp::contains, "", true},
        {"", CompareOp::contains, "001", false},
        // Texts: any piece of them.
        {"Double tap to\nuse HOVERBOARD", CompareOp::contains, "HOVERBOARD", true},
        {"Swipe left", CompareOp::contains, "right", false},
        {"001", CompareOp::contains, "001", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expectation::Holds(c.observed, c.op, c.expected), c.holds)
            << "\"" << c.observed << "\" op " << static_cast<int>(c.op) << " \"" << c.expected << "\"";
}

}  // namespace
}  // namespace app::sim
