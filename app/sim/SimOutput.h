#pragma once
// What `zandeck sim` prints on standard output: values read by "get", the buttons listed by
// "buttons" and the run's summary, as "NAME = VALUE" lines or, with --json, one JSON object
// per line. Errors and failed expectations go to standard error as text in both modes. In
// text lines a line break inside a value shows as \n.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/sim/RunRecord.h"

namespace app::sim {

class SimOutput {
public:
    explicit SimOutput(bool json, std::FILE* out = stdout) : json_(json), out_(out) {}

    void Value(const std::string& name, const std::string& value);
    void Buttons(const std::vector<std::string>& names);
    // `stateHash`: what decides play at the end (PlayHash), so a seeded run can be checked to replay.
    void Summary(const RunSummary& run, uint64_t seed, uint64_t stateHash);

private:
    void Line(const std::string& text);

    bool json_;
    std::FILE* out_;
};

}  // namespace app::sim
