#pragma once
// For the tests that kill a process while it saves: a forked child that works until it is
// killed, and the store it leaves behind, opened the way the next start of the game opens it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/state/SaveLoadData.h"
#include "game/state/SaveStore.h"

namespace zd {

// Runs `work` (which never returns) in a child process and kills it after `delay`. No store
// may be open across the fork: the one in use is dropped first. False, with a failure, when
// the child stopped by itself.
inline bool KillWhileWorking(const std::function<void()>& work, std::chrono::microseconds delay) {
    eng::Preferences::Use(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "no child process";
        return false;
    }
    if (child == 0) {
        work();
        _exit(5);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
        ADD_FAILURE() << "the child stopped by itself, status " << status;
        return false;
    }
    return true;
}

// Opens the store the killed child left in `dir` and puts it in use with the saves' cipher
// key. False, with a failure, when it could not be opened or was set aside as unreadable.
inline bool UseStoreLeftIn(const std::filesystem::path& dir, std::string_view key, int run) {
    eng::Log::SetSink([](eng::LogLevel, std::string_view) {});  // a store's recovery lines
    auto store = eng::SqlitePreferenceStore::Open(dir / SaveStore::kFileName);
    eng::Log::SetSink(nullptr);
    if (!store) {
        ADD_FAILURE() << "run " << run << ": no store";
        return false;
    }
    if (!store->SetAsidePath().empty()) {
        ADD_FAILURE() << "run " << run << ": the store was unreadable";
        return false;
    }
    eng::Preferences::Use(std::move(store));
    SaveLoadData::khoaBiMat = std::string(key);
    return true;
}

}  // namespace zd
