#pragma once
// A scratch folder per test (the tests' shared one) and a log catcher, shared by the
// preference tests.

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/prefs/QuotaVfs.h"
#include "tests/support/ScratchDir.h"

namespace prefs_test {

using testsupport::ScratchDir;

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

// A small file system of its own, to fill up or make read-only under a store: a tmpfs
// mounted for the test (the tests run as root, as CI does). Where mounting is refused (or
// ZD_TEST_NO_MOUNT is set), SQLite's file layer is held to the same size instead (QuotaVfs),
// so the test runs either way and never skips. Unmounted when the test ends.
class SmallFileSystem {
public:
    explicit SmallFileSystem(size_t kib) : kib_(kib) {
        const std::string options = "size=" + std::to_string(kib) + "k";
        const bool mayMount = std::getenv("ZD_TEST_NO_MOUNT") == nullptr;
        if (mayMount && ::mount("tmpfs", dir_.Path().c_str(), "tmpfs", 0, options.c_str()) == 0) {
            mounted_ = true;
            return;
        }
        error_ = mayMount ? std::strerror(errno) : "ZD_TEST_NO_MOUNT is set";
        QuotaVfs::Install();
        QuotaVfs::Watch(dir_.Path());
        QuotaVfs::Limit(kib * 1024);
        QuotaVfs::SetReadOnly(false);
    }
    ~SmallFileSystem() {
        if (mounted_) {
            ::umount2(dir_.Path().c_str(), MNT_DETACH);
        } else {
            QuotaVfs::Limit(QuotaVfs::kNoLimit);
            QuotaVfs::SetReadOnly(false);
            QuotaVfs::Watch("/nonexistent");
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // A real tmpfs, or else SQLite's files held to the size; why not a tmpfs.
    bool Mounted() const { return mounted_; }
    const std::string& WhyNotMounted() const { return error_; }
    std::filesystem::path operator/(std::string_view name) const { return dir_ / name; }

    // Fills the file system until at most `leaveFree` bytes are left.
    void Fill(size_t leaveFree) {
        if (!mounted_) {
            QuotaVfs::Limit(std::min(kib_ * 1024, QuotaVfs::Usage() + leaveFree));
            return;
        }
        std::ofstream out(dir_ / "filler", std::ios::binary | std::ios::app);
        const std::string block(512, 'x');
        while (FreeBytes() > leaveFree &&
               out.write(block.data(),
                         static_cast<std::streamsize>(std::min(block.size(), FreeBytes() - leaveFree))))
            out.flush();
    }
    void Unfill() {
        if (!mounted_) {
            QuotaVfs::Limit(kib_ * 1024);
            return;
        }
        std::error_code ec;
        std::filesystem::remove(dir_ / "filler", ec);
    }
    size_t FreeBytes() const {
        if (!mounted_) return QuotaVfs::Free();
        std::error_code ec;
        auto space = std::filesystem::space(dir_.Path(), ec);
        return ec ? 0 : static_cast<size_t>(space.available);
    }
    bool SetReadOnly(bool readOnly) {
        if (!mounted_) {
            QuotaVfs::SetReadOnly(readOnly);
            return true;
        }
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
