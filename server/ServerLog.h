#pragma once
// One line per event on standard error, whole lines even when threads write at once.

#include <string_view>

namespace zds {

class ServerLog {
public:
    static void Line(std::string_view text);
    // Access lines go to standard output unless turned off (benchmarks, tests that flood).
    static void Access(std::string_view text);
    static void SetAccessEnabled(bool on);
};

}  // namespace zds
