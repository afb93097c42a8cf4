/*
 * Ties a folder on disk and the sink of the engine log to the lifetime of an object, so a test
 * that returns early still cleans up after itself.
 */
#pragma once
// A scratch folder per test and a log catcher, shared by the preference tests.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace prefs_test {

class ScratchDir {
public:
    ScratchDir() {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test programs apart, the counter keeps folders within one
        // program apart.
        path_ = std::filesystem::temp_directory_path() /
                ("zd-prefs-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder left by a crashed run may already be here.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        // With an error code the removal reports failure without throwing, which would end the
        // program inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

class LogCatcher {
public:
    LogCatcher() {
        // The sink holds this object's address, so the destructor has to remove it and copying is
        // disabled.
        eng::Log::SetSink([this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCatcher() { eng::Log::SetSink(nullptr); }
    LogCatcher(const LogCatcher&) = delete;
    LogCatcher& operator=(const LogCatcher&) = delete;
    int CountStartingWith(std::string_view prefix) const {
        int n = 0;
        for (const auto& l : lines)
            n += l.rfind(prefix, 0) == 0;
        return n;
    }
    std::vector<std::string> lines;
};

}  // namespace prefs_test
