/*
 * Writes log lines to standard error and access lines to standard output, under one shared mutex.
 */
#include "server/ServerLog.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace zds {

namespace {
std::mutex gMutex;
std::atomic<bool> gAccess{true};

// Text and line break go out in one write, and the flush makes the line visible at once.
void Write(std::FILE* out, std::string_view text) {
    std::string line(text);
    line.push_back('\n');
    std::lock_guard lock(gMutex);
    std::fwrite(line.data(), 1, line.size(), out);
    std::fflush(out);
}
}  // namespace

void ServerLog::Line(std::string_view text) {
    Write(stderr, text);
}

void ServerLog::Access(std::string_view text) {
    if (gAccess.load(std::memory_order_relaxed)) Write(stdout, text);
}

void ServerLog::SetAccessEnabled(bool on) {
    gAccess = on;
}

}  // namespace zds
