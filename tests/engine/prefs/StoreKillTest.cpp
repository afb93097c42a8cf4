// A child process saves in a loop and is killed with SIGKILL at random moments. After every
// kill the store must open as it is (nothing set aside) and hold one whole save: every key of
// the last committed iteration, none torn, none from another iteration, and nothing the child
// was told was saved may be missing. ZD_PREFS_KILLS sets the number of kills (default 40).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/core/Random.h"
#include "engine/prefs/SqlitePreferenceStore.h"

using namespace eng;

namespace {

constexpr int kKeys = 20;

std::string ValueFor(int iteration, int key) {
    std::string s = std::to_string(iteration) + ":" + std::to_string(key) + ":";
    s.resize(4000, char('a' + (iteration + key) % 26));
    return s + "|end";
}

// Runs in the child until it is killed; never returns.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int ackFd) {
    auto store = SqlitePreferenceStore::Open(file);
    if (!store || !store->SetAsidePath().empty()) _exit(2);
    for (int it = store->GetInt("iteration") + 1;; ++it) {
        for (int k = 0; k < kKeys; ++k) {
            store->SetString("s" + std::to_string(k), ValueFor(it, k));
            store->SetInt("n" + std::to_string(k), it);
        }
        store->SetFloat("half", it * 0.5f);
        if (it % 7 == 0)
            store->DeleteKey("not-seventh");
        else
            store->SetInt("not-seventh", it);
        store->SetInt("iteration", it);
        if (!store->Save()) _exit(3);
        if (write(ackFd, &it, sizeof it) != sizeof it) _exit(4);
    }
}

int LastAcknowledged(int readFd, int previous) {
    int last = previous, v = 0;
    while (read(readFd, &v, sizeof v) == sizeof v)
        last = v;
    return last;
}

void ExpectOneWholeSave(const SqlitePreferenceStore& s, int it) {
    if (it == 0) {
        EXPECT_TRUE(s.AllValues().empty());
        return;
    }
    for (int k = 0; k < kKeys; ++k) {
        ASSERT_EQ(s.GetString("s" + std::to_string(k)), ValueFor(it, k))
            << "key " << k << " of iteration " << it;
        ASSERT_EQ(s.GetInt("n" + std::to_string(k)), it);
    }
    EXPECT_EQ(s.GetFloat("half"), it * 0.5f);
    EXPECT_EQ(s.HasKey("not-seventh"), it % 7 != 0);
    if (it % 7 != 0) {
        EXPECT_EQ(s.GetInt("not-seventh"), it);
    }
}

TEST(StoreKill, EveryKillLeavesOneWholeCommittedSave) {
    int kills = 40;
    if (const char* n = std::getenv("ZD_PREFS_KILLS")) kills = std::max(1, std::atoi(n));
    prefs_test::ScratchDir dir;
    const auto file = dir / "prefs.db";
    Random::Seed(20240601);
    int committed = 0;
    int killedMidSave = 0;

    for (int round = 0; round < kills; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            SaveForever(file, fds[1]);
        }
        close(fds[1]);
        usleep(static_cast<useconds_t>(Random::Range(0, 30000)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself with " << WEXITSTATUS(status);
        int acked = LastAcknowledged(fds[0], committed);
        close(fds[0]);

        prefs_test::LogCatcher log;
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->SetAsidePath().empty()) << "round " << round;
        ASSERT_TRUE(log.lines.empty()) << log.lines[0];
        int it = store->GetInt("iteration");
        // Acknowledged saves are there; at most one more, committed just before the kill.
        ASSERT_GE(it, acked) << "round " << round;
        ASSERT_LE(it, acked + 1) << "round " << round;
        killedMidSave += it == acked + 1;
        ExpectOneWholeSave(*store, it);
        if (HasFatalFailure()) return;
        committed = it;
    }
    RecordProperty("kills", kills);
    RecordProperty("iterations", committed);
    RecordProperty("committedButUnacknowledged", killedMidSave);
}

}  // namespace
