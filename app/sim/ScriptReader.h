#pragma once
// Reads a scenario script: one command per line, "#" starts a comment, blank lines are
// skipped. The whole script is checked before it runs; the first unknown command or
// malformed line is reported as "NAME:LINE: message". Waits are at most a day.
//
//   wait SECONDS | frames N
//   until EXPRESSION OP VALUE [MAXSECONDS]   (the last word is the limit when it is a number
//                                              and a value comes before it; 60 by default)
//   swipe left|right|up|down | doubletap
//   press NAME | buttons
//   get EXPRESSION
//   set Modules.MEMBER VALUE | set pref:KEY VALUE
//   expect EXPRESSION OP VALUE               (OP: == != < <= > >= contains)
//   restart
//   autopilot on|off
//
// EXPRESSION is Modules.MEMBER (a plain member of the registry), pref:KEY, text:NAME or
// shown:NAME. VALUE is the rest of the line as it stands.

#include <iosfwd>
#include <string>
#include <string_view>

#include "app/sim/ScriptCommand.h"

namespace app::sim {

class ScriptReader {
public:
    static constexpr double kDefaultUntilSeconds = 60;
    // A swipe's length in reference pixels when the script gives none, and the longest one
    // (about the reference screen's height).
    static constexpr double kDefaultSwipePixels = 120;
    static constexpr double kLongestSwipePixels = 2000;

    // False, with `error` set, at the first malformed line; `out` then holds the lines before it.
    static bool Read(std::string_view text, const std::string& name, Script& out, std::string& error);
    // The file at `path`, or standard input for "-"; a folder is refused.
    static bool ReadFile(const std::string& path, Script& out, std::string& error);
    // Line by line as it arrives, each line and the whole script within their limits (an
    // endless input ends with an error, in bounded memory).
    static bool ReadStream(std::istream& in, const std::string& name, Script& out, std::string& error);

    // One expression word; false with the reason.
    static bool ParseExpression(std::string_view word, Expression& out, std::string& why);
    static bool ParseOp(std::string_view word, CompareOp& out);
    static const char* OpText(CompareOp op);
    // A decimal number (what "wait", "until" and ordering comparisons take).
    static bool ParseNumber(std::string_view word, double& out);
};

}  // namespace app::sim
