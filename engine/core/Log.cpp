/*
 * Drops lines below the current level and passes the rest to the installed sink or, without one,
 * to standard error. A failed assertion bypasses both level and sink, then aborts.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {
LogLevel gLevel = LogLevel::info;
Log::Sink gSink;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::debug:
            return "debug";
        case LogLevel::info:
            return "info";
        case LogLevel::warning:
            return "warning";
        case LogLevel::error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // Relies on LogLevel being declared from least to most severe.
    if (level < gLevel) return;
    if (gSink) {
        gSink(level, line);
        return;
    }
    // A string_view need not end in a zero byte, so the precision bounds the read.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

void Log::SetLevel(LogLevel level) {
    gLevel = level;
}
void Log::SetSink(Sink sink) {
    gSink = std::move(sink);
}

void AssertFailed(const char* expr, const char* file, int line, std::string_view message) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s: %.*s\n", file, line, expr,
                 static_cast<int>(message.size()), message.data());
    std::abort();
}

}  // namespace eng
