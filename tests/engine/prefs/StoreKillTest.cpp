// A child process saves in a loop and is killed with SIGKILL at random moments. After every
// kill the store must open as it is (nothing set aside) and hold one whole save: every key of
// the last committed iteration, none torn, none from another iteration, and nothing the child
// was told was saved may be missing. ZD_PREFS_KILLS sets the number of kills (default 40).
//
// The second form runs the same on a small tmpfs left nearly full, a different amount of room
// each round: saves then fail now and then (the child goes on, as the game does), and a kill
// can land in a failing write, in the log's checkpoint or in the retry after it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/core/Log.h"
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

// Runs in the child until it is killed; never returns. Each iteration is reported before it
// is saved (as its negative) and again once saved; a failed save is only allowed when
// `mayFail`.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int ackFd, bool mayFail) {
    Log::SetSink([](LogLevel, std::string_view) {});  // a full disk's lines are expected here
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
        const int attempt = -it;
        if (write(ackFd, &attempt, sizeof attempt) != sizeof attempt) _exit(4);
        if (!store->Save()) {
            if (!mayFail) _exit(3);
            continue;
        }
        if (write(ackFd, &it, sizeof it) != sizeof it) _exit(4);
    }
}

struct Reported {
    int saved = 0;      // the last iteration reported saved
    int attempted = 0;  // the last one begun
};

Reported ReadReports(int readFd, Reported r) {
    int v = 0;
    while (read(readFd, &v, sizeof v) == sizeof v) {
        if (v > 0) r.saved = v;
        r.attempted = std::max(r.attempted, std::abs(v));
    }
    return r;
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

struct KillCase {
    const char* name;
    bool nearlyFull;
};

class StoreKill : public ::testing::TestWithParam<KillCase> {};

TEST_P(StoreKill, EveryKillLeavesOneWholeCommittedSave) {
    int kills = 40;
    if (const char* n = std::getenv("ZD_PREFS_KILLS")) kills = std::max(1, std::atoi(n));
    const bool nearlyFull = GetParam().nearlyFull;
    prefs_test::ScratchDir scratch;
    std::unique_ptr<prefs_test::SmallFileSystem> disk;
    std::filesystem::path file = scratch / "prefs.db";
    if (nearlyFull) {
        disk = std::make_unique<prefs_test::SmallFileSystem>(1024);
        RecordProperty("fileSystem", disk->Mounted() ? "tmpfs" : "SQLite held to a quota");
        file = *disk / "prefs.db";
    }
    Random::Seed(20240601);
    Reported reported;
    int killedMidSave = 0, failedOrCutSaves = 0;

    for (int round = 0; round < kills; ++round) {
        if (disk) {
            // Between 100 and 400 KiB left: one iteration's commit is about 100 KiB of log.
            disk->Unfill();
            disk->Fill(static_cast<size_t>(Random::Range(100, 400)) * 1024);
        }
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            SaveForever(file, fds[1], nearlyFull);
        }
        close(fds[1]);
        usleep(static_cast<useconds_t>(Random::Range(0, 30000)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself with " << WEXITSTATUS(status);
        const Reported before = reported;
        reported = ReadReports(fds[0], reported);
        close(fds[0]);
        failedOrCutSaves += reported.attempted - before.attempted - (reported.saved != before.saved);

        prefs_test::LogCatcher log;
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->SetAsidePath().empty()) << "round " << round;
        if (!nearlyFull) {
            ASSERT_TRUE(log.lines.empty()) << log.lines[0];
        }
        int it = store->GetInt("iteration");
        // Reported saves are there; at most the one begun last is there besides.
        ASSERT_GE(it, reported.saved) << "round " << round;
        ASSERT_LE(it, reported.attempted) << "round " << round;
        killedMidSave += it > reported.saved;
        ExpectOneWholeSave(*store, it);
        if (HasFatalFailure()) return;
        // The next child starts from what is on disk.
        reported.saved = it;
        reported.attempted = it;
    }
    RecordProperty("kills", kills);
    RecordProperty("iterations", reported.saved);
    RecordProperty("committedButUnacknowledged", killedMidSave);
    RecordProperty("failedOrCutSaves", failedOrCutSaves);
}

INSTANTIATE_TEST_SUITE_P(Disks, StoreKill,
                         ::testing::Values(KillCase{"Roomy", false}, KillCase{"NearlyFull", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
