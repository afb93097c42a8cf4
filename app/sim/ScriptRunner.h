#pragma once
// Runs a checked script against a simulation, command by command. The exit status it gives
// back is the program's: 0 when every command did what it says, 1 when an expectation failed
// (an "expect", an "until" that ran out of time, a button that is not there), 2 when a line
// cannot be carried out at all (a value a member cannot take).

#include <string>

#include "app/sim/ScriptCommand.h"

namespace app::sim {

class SimOutput;
class SimSession;

class ScriptRunner {
public:
    // `secondsLimit` (0: none) caps the frame clock of the whole simulation.
    ScriptRunner(SimSession& session, SimOutput& output, double secondsLimit = 0)
        : session_(session), output_(output), secondsLimit_(secondsLimit) {}

    int Run(const Script& script);

private:
    enum class Result { ok, failed, error };
    Result Execute(const Command& cmd);
    Result Advance(uint64_t frames);
    Result Until(const Command& cmd);
    Result Gesture();
    Result Press(const Command& cmd);
    Result Give(const Command& cmd);
    Result Buttons();
    Result Get(const Command& cmd);
    Result Set(const Command& cmd);
    Result Expect(const Command& cmd);
    Result Fail(const std::string& message);
    Result Error(const std::string& message);
    bool OverLimit() const;

    SimSession& session_;
    SimOutput& output_;
    double secondsLimit_;
    const Script* script_ = nullptr;
    const Command* current_ = nullptr;
};

}  // namespace app::sim
