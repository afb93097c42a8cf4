#pragma once
// One-line diagnostics. Recoverable outside errors are logged with a module prefix
// ("SAVE: ...", "HTTP: ...") and the caller falls back; programmer errors use ZD_ASSERT.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { debug, info, warning, error };

class Log {
public:
    static void Debug(std::string_view line) { Write(LogLevel::debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Lines below this level are dropped (default: info; debug lines only in development builds).
    static void SetLevel(LogLevel level);
    // Replaces the sink (standard error by default); pass nullptr to restore it. Tests capture lines here.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);
    // The last lines written (up to kRecentLines, oldest first), whatever the sink: for an
    // on-screen debug panel.
    static constexpr size_t kRecentLines = 16;
    static std::vector<std::string> Recent();
};

[[noreturn]] void AssertFailed(const char* expr, const char* file, int line, std::string_view message);

}  // namespace eng

#define ZD_ASSERT(cond, message)                                                \
    do {                                                                        \
        if (!(cond)) ::eng::AssertFailed(#cond, __FILE__, __LINE__, (message)); \
    } while (0)
