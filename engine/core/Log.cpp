#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace eng {

namespace {
LogLevel gLevel = LogLevel::info;
Log::Sink gSink;
// A ring of the last lines (workers may log too, hence the lock).
std::mutex gRecentLock;
std::vector<std::string> gRecent;
size_t gRecentNext = 0;

void Remember(std::string_view line) {
    std::lock_guard lock(gRecentLock);
    if (gRecent.size() < Log::kRecentLines) {
        gRecent.emplace_back(line);
        return;
    }
    gRecent[gRecentNext].assign(line);
    gRecentNext = (gRecentNext + 1) % Log::kRecentLines;
}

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
    if (level < gLevel) return;
    Remember(line);
    if (gSink) {
        gSink(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

void Log::SetLevel(LogLevel level) {
    gLevel = level;
}

std::vector<std::string> Log::Recent() {
    std::lock_guard lock(gRecentLock);
    std::vector<std::string> out;
    out.reserve(gRecent.size());
    for (size_t i = 0; i < gRecent.size(); ++i)
        out.push_back(gRecent[(gRecentNext + i) % gRecent.size()]);
    return out;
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
