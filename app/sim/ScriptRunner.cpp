/*
 * Plays a script's commands in order against one simulation session and turns the outcome into an
 * exit status. Run remembers the script and the current command, Execute picks the handler, and
 * the first answer that is not ok ends the run. Waits, "until" and gestures go through Advance,
 * which steps the session one frame at a time and watches the time limit. Values are read and
 * written through ScriptValues and compared by Expectation. Failure messages take their line from
 * the current command, so the handlers work only inside Run.
 */
#include "app/sim/ScriptRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/sim/Expectation.h"
#include "app/sim/Finger.h"
#include "app/sim/ScriptReader.h"
#include "app/sim/ScriptValues.h"
#include "app/sim/SimOutput.h"
#include "app/sim/SimSession.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"
#include "game/tools/ReplayRecorder.h"

namespace app::sim {

namespace {

// A gesture that has not ended after this many frames is stuck (it never should be).
constexpr int kGestureFrameLimit = 120;

// Rounds to the nearest frame, because the frame length is inexact and a plain cast could lose
// one: with 1/60 held as a float, 1 second divides to about 59.999997, which must give 60 frames
// and not 59.
uint64_t FramesFor(double seconds) {
    return static_cast<uint64_t>(std::llround(seconds / static_cast<double>(SimSession::kFrameSeconds)));
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ";") + n;
    return out;
}

// Order and duplicates are kept, so the list matches what Press counts through; it is empty when
// there is no UI system.
std::vector<std::string> PressableNames() {
    std::vector<std::string> names;
    if (eng::UiSystem* ui = eng::UiSystem::Current())
        for (const eng::Button* b : ui->PressableButtons())
            names.push_back(b->Object().name);
    return names;
}

// Any other word means down, so a mistyped direction has to be refused before it gets here.
Finger::Direction DirectionOf(const std::string& word) {
    if (word == "left") return Finger::Direction::left;
    if (word == "right") return Finger::Direction::right;
    if (word == "up") return Finger::Direction::up;
    return Finger::Direction::down;
}

std::string SecondsText(double seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g s", seconds);
    return buffer;
}

std::string Describe(const Command& cmd) {
    return cmd.expression.written + " " + ScriptReader::OpText(cmd.op) + " " + cmd.value;
}

}  // namespace

// Needs script_ and current_, which Run sets before it calls Execute. The handler returns this
// result as its own, and Run turns it into status 1.
ScriptRunner::Result ScriptRunner::Fail(const std::string& message) {
    std::fprintf(stderr, "%s:%d: %s\n", script_->name.c_str(), current_->line, message.c_str());
    return Result::failed;
}

// Prints as Fail does, but Run turns this result into status 2.
ScriptRunner::Result ScriptRunner::Error(const std::string& message) {
    std::fprintf(stderr, "%s:%d: %s\n", script_->name.c_str(), current_->line, message.c_str());
    return Result::error;
}

// The small margin absorbs floating-point error, so a clock a hair under the limit counts as
// having reached it.
bool ScriptRunner::OverLimit() const {
    return secondsLimit_ > 0 && session_.Seconds() >= secondsLimit_ - 1e-9;
}

ScriptRunner::Result ScriptRunner::Advance(uint64_t frames) {
    for (uint64_t i = 0; i < frames; ++i) {
        // Tested before each step, so reaching the limit on the last requested frame still
        // succeeds, and the next command that needs a frame fails.
        if (OverLimit()) return Fail("the simulation reached its limit of " + SecondsText(secondsLimit_));
        session_.Step();
    }
    return Result::ok;
}

// Tests first and steps afterwards, so a condition that already holds costs no frame, and the
// state after the last frame is tested too: with a limit of 2 frames it looks at i = 0, 1 and 2
// but steps only twice.
ScriptRunner::Result ScriptRunner::Until(const Command& cmd) {
    const uint64_t limit = FramesFor(cmd.seconds);
    std::string seen;
    for (uint64_t i = 0;; ++i) {
        // A value that cannot be read ends the wait at once: text: of an object that does not
        // exist yet fails here, while shown: reads as false and lets the loop go on.
        if (!ScriptValues::Get(session_.World(), cmd.expression, seen)) return Fail(seen);
        if (Expectation::Holds(seen, cmd.op, cmd.value)) return Result::ok;
        if (i >= limit) break;
        if (Result r = Advance(1); r != Result::ok) return r;
    }
    return Fail("until " + Describe(cmd) + ": still not so after " + SecondsText(cmd.seconds) + "; saw " +
                cmd.expression.written + " = " + seen);
}

// The session feeds the finger once per step, so the gesture is played out by the frames run here,
// and the next command starts with the finger free.
ScriptRunner::Result ScriptRunner::Gesture() {
    for (int i = 0; session_.GetFinger().Busy(); ++i) {
        if (i >= kGestureFrameLimit) return Error("the gesture did not end");
        if (Result r = Advance(1); r != Result::ok) return r;
    }
    return Result::ok;
}

ScriptRunner::Result ScriptRunner::Press(const Command& cmd) {
    eng::UiSystem* ui = eng::UiSystem::Current();
    std::vector<eng::Button*> matching;
    if (ui)
        for (eng::Button* b : ui->PressableButtons())
            if (b->Object().name == cmd.word) matching.push_back(b);
    if (matching.empty())
        return Fail("no shown button is named " + cmd.word + " (shown: " + Join(PressableNames()) + ")");
    eng::Button* button = matching.front();
    // Numbers count from 1, and 0 means none was given: with three matches, #2 takes index 1 and
    // #4 fails. Without a number, several matches are refused rather than settled by order.
    if (cmd.count > 0) {
        if (static_cast<size_t>(cmd.count) > matching.size())
            return Fail(std::to_string(matching.size()) + " shown buttons are named " + cmd.word + ", not " +
                        std::to_string(cmd.count));
        button = matching[static_cast<size_t>(cmd.count - 1)];
    } else if (matching.size() > 1) {
        return Fail(std::to_string(matching.size()) + " shown buttons are named " + cmd.word + " (press " +
                    cmd.word + "#N picks one)");
    }
    // No frame is run after the press; a script that needs the game to move on has to wait for it.
    if (!zd::ReplayRecorder::Press(*button)) return Fail(cmd.word + " did not take the press");
    return Result::ok;
}

ScriptRunner::Result ScriptRunner::Give(const Command& cmd) {
    eng::SceneObject* hero = zd::Modules::mainCharacter.Get();
    auto* runner = hero ? hero->GetComponent<zd::HeroController>() : nullptr;
    if (!runner) return Fail("there is no runner to give an item to");
    // A letter handed over is the next one the accepted challenge needs, as the track lays it.
    if (cmd.count == zd::TypeItems::challenge) {
        // The count of collected letters is also the index of the next one: with 2 collected it is
        // entry 2, the third. Past the end of the required list the letter is empty.
        const size_t next = zd::Modules::listTextColect.size();
        runner->valueChallenge =
            next < zd::Modules::listTextRequire.size() ? zd::Modules::listTextRequire[next] : "";
        runner->indexChallenge = static_cast<int>(next);
    }
    runner->RunFunctionItem(static_cast<zd::TypeItems>(cmd.count), hero->Position().x, false);
    return Result::ok;
}

ScriptRunner::Result ScriptRunner::Buttons() {
    output_.Buttons(PressableNames());
    return Result::ok;
}

ScriptRunner::Result ScriptRunner::Get(const Command& cmd) {
    std::string value;
    // The world is asked for anew by each command, because a restart destroys the old one. On
    // failure `value` holds the reason instead of a value.
    if (!ScriptValues::Get(session_.World(), cmd.expression, value)) return Fail(value);
    output_.Value(cmd.expression.written, value);
    return Result::ok;
}

ScriptRunner::Result ScriptRunner::Set(const Command& cmd) {
    std::string why;
    // A refused write ends the run with status 2, whereas a failed read in Get or Expect ends it
    // with 1.
    if (!ScriptValues::Set(cmd.expression, cmd.value, why)) return Error(why);
    return Result::ok;
}

// Looks once at the state as it stands and runs no frame; Until is the form that waits.
ScriptRunner::Result ScriptRunner::Expect(const Command& cmd) {
    std::string seen;
    if (!ScriptValues::Get(session_.World(), cmd.expression, seen)) return Fail(seen);
    if (Expectation::Holds(seen, cmd.op, cmd.value)) return Result::ok;
    return Fail("expected " + Describe(cmd) + ", saw " + cmd.expression.written + " = " + seen);
}

ScriptRunner::Result ScriptRunner::Execute(const Command& cmd) {
    using Kind = Command::Kind;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a kind added without a case.
    switch (cmd.kind) {
        case Kind::wait:
            return Advance(FramesFor(cmd.seconds));
        case Kind::frames:
            return Advance(static_cast<uint64_t>(cmd.count));
        case Kind::until:
            return Until(cmd);
        case Kind::swipe:
            session_.GetFinger().Swipe(DirectionOf(cmd.word), static_cast<float>(cmd.seconds),
                                       Finger::kScriptSwipeMoves);
            return Gesture();
        case Kind::doubletap:
            session_.GetFinger().DoubleTap(Finger::kScriptDoubleTapGap);
            return Gesture();
        case Kind::press:
            return Press(cmd);
        case Kind::give:
            return Give(cmd);
        case Kind::buttons:
            return Buttons();
        case Kind::get:
            return Get(cmd);
        case Kind::set:
            return Set(cmd);
        case Kind::expect:
            return Expect(cmd);
        case Kind::restart:
            // The restart runs the new world's first frame itself, outside Advance, so the time
            // limit is next checked when a later command steps.
            session_.Restart();
            return Result::ok;
        case Kind::autopilot:
            session_.SetAutopilot(cmd.flag);
            return Result::ok;
        case Kind::clock:
            // Moves the device clock without running a frame; frame time is later added on top of
            // the jump. The cast drops fractions of a millisecond: 1.5 gives 1500 ms, 0.0004 gives
            // 0.
            eng::Device::AdvanceClock(std::chrono::milliseconds(static_cast<int64_t>(cmd.seconds * 1000)));
            return Result::ok;
    }
    return Error("unknown command");
}

// Keeps pointers into `script`, so it must stay unchanged while its commands run. An empty script
// gives 0.
int ScriptRunner::Run(const Script& script) {
    script_ = &script;
    for (const Command& cmd : script.commands) {
        current_ = &cmd;
        switch (Execute(cmd)) {
            case Result::ok:
                break;
            case Result::failed:
                return 1;
            case Result::error:
                return 2;
        }
    }
    return 0;
}

}  // namespace app::sim
