#pragma once
// A scratch folder per test and a log catcher, shared by the preference tests.

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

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
        path_ = std::filesystem::temp_directory_path() /
                ("zd-prefs-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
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

// A small tmpfs of its own (the tests run as root, as CI does), to fill up or make read-only
// under a store. Unmounted when the test ends.
class SmallFileSystem {
public:
    explicit SmallFileSystem(size_t kib) : kib_(kib) {
        const std::string options = "size=" + std::to_string(kib) + "k";
        if (::mount("tmpfs", dir_.Path().c_str(), "tmpfs", 0, options.c_str()) != 0)
            error_ = std::strerror(errno);
        else
            mounted_ = true;
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(dir_.Path().c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Error() const { return error_; }
    std::filesystem::path operator/(std::string_view name) const { return dir_ / name; }

    // Fills the file system until at most `leaveFree` bytes are left.
    void Fill(size_t leaveFree) {
        std::ofstream out(dir_ / "filler", std::ios::binary | std::ios::app);
        const std::string block(512, 'x');
        while (FreeBytes() > leaveFree &&
               out.write(block.data(),
                         static_cast<std::streamsize>(std::min(block.size(), FreeBytes() - leaveFree))))
            out.flush();
    }
    void Unfill() {
        std::error_code ec;
        std::filesystem::remove(dir_ / "filler", ec);
    }
    size_t FreeBytes() const {
        std::error_code ec;
        auto space = std::filesystem::space(dir_.Path(), ec);
        return ec ? 0 : static_cast<size_t>(space.available);
    }
    bool SetReadOnly(bool readOnly) {
        const std::string options = "size=" + std::to_string(kib_) + "k";
        unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount("tmpfs", dir_.Path().c_str(), "tmpfs", flags, options.c_str()) == 0;
    }

private:
    ScratchDir dir_;
    size_t kib_;
    bool mounted_ = false;
    std::string error_;
};

}  // namespace prefs_test
