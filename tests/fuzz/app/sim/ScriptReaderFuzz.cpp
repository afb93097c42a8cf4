// libFuzzer entry for scenario scripts. Build with -fsanitize=fuzzer and this file alone for
// real fuzzing; the gtest beside it feeds a corpus of hostile scripts.
//
// A script is read whole or refused at its first bad line, with a message that names the
// script and the line; what is read is always a command the runner can carry out.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "app/sim/ScriptReader.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void CheckCommand(const app::sim::Command& c, int previousLine) {
    using Kind = app::sim::Command::Kind;
    Check(c.line > previousLine);
    Check(std::isfinite(c.seconds) && c.seconds >= 0);
    switch (c.kind) {
        case Kind::frames:
            Check(c.count >= 0);
            break;
        case Kind::until:
            Check(c.seconds > 0);
            [[fallthrough]];
        case Kind::expect:
        case Kind::get:
        case Kind::set:
            Check(!c.expression.name.empty());
            break;
        case Kind::swipe:
            Check(c.word == "left" || c.word == "right" || c.word == "up" || c.word == "down");
            break;
        case Kind::press:
            Check(!c.word.empty() && c.word.find_first_of(" \t\n") == std::string::npos);
            break;
        default:
            break;
    }
    if (c.kind == Kind::until || c.kind == Kind::expect) {
        const bool ordering = c.op != app::sim::CompareOp::equal && c.op != app::sim::CompareOp::notEqual &&
                              c.op != app::sim::CompareOp::contains;
        double v = 0;
        if (ordering) Check(app::sim::ScriptReader::ParseNumber(c.value, v));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    app::sim::Script script;
    std::string error;
    if (app::sim::ScriptReader::Read(text, "fuzz.sim", script, error)) {
        Check(error.empty());
        int line = 0;
        for (const app::sim::Command& c : script.commands) {
            CheckCommand(c, line);
            line = c.line;
        }
    } else {
        Check(error.rfind("fuzz.sim:", 0) == 0);
        Check(error.size() < 8192);
    }
    // Read as a stream, a line at a time, the same text gives the same script or error.
    std::istringstream in{std::string(text)};
    app::sim::Script streamed;
    std::string streamError;
    const bool streamedOk = app::sim::ScriptReader::ReadStream(in, "fuzz.sim", streamed, streamError);
    Check(streamedOk == error.empty());
    Check(streamError == error);
    Check(streamed.commands.size() == script.commands.size());
    return 0;
}
