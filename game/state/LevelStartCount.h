#pragma once
// How many runs have begun since the advertising started: every second finished run fetches
// more promotion pictures. The advertising interface keeps it under its own name
// (IngameGui::level_start_count); the run's lifecycle counts it here, without knowing the
// advertising.

namespace zd {

struct LevelStartCount {
    static inline int value = 1;
};

}  // namespace zd
