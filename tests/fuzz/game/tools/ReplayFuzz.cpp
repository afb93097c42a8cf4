// libFuzzer entry for replay files: whatever bytes arrive (a player's upload, a damaged file),
// reading gives a whole replay within the limits or a refusal with a reason, never a crash.
// Build with -fsanitize=fuzzer and this file alone for real fuzzing; the gtest beside it
// feeds hostile files and damaged copies of a real one.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/tools/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zd::Replay replay;
    std::string why;
    if (!zd::Replay::Decode(std::span<const uint8_t>(data, size), replay, why)) {
        if (why.empty() || !replay.frames.empty()) __builtin_trap();
        return 0;
    }
    // What was accepted keeps to the limits, and writes back to a file that reads the same.
    if (replay.preferences.size() > zd::Replay::kMaxPreferences) __builtin_trap();
    if (replay.PlaySeconds() > zd::Replay::kMaxPlaySeconds + 1e-6) __builtin_trap();
    for (const zd::ReplayFrame& f : replay.frames)
        if (f.seconds < zd::Replay::kMinFrameSeconds || f.seconds > zd::Replay::kMaxFrameSeconds ||
            f.pointers.size() > zd::Replay::kMaxEventsPerFrame)
            __builtin_trap();
    const std::vector<uint8_t> again = replay.Encode();
    zd::Replay back;
    if (!zd::Replay::Decode(again, back, why) || back.frames.size() != replay.frames.size() ||
        back.seed != replay.seed || back.preferences.size() != replay.preferences.size())
        __builtin_trap();
    return 0;
}
