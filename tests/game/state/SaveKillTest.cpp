// A process killed while it saves never leaves the store unreadable, and every value reads
// back old or new, with a check copy that matches it: on a roomy disk, and on a small tmpfs
// left nearly full, where saves also fail now and then and the game goes on.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/state/SaveStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/game/state/KilledChild.h"

namespace zd {
namespace {

constexpr const char* kKey = "k1lL5";

int Runs() {
    const char* env = std::getenv("ZD_SAVE_KILL_RUNS");
    return env ? std::max(1, std::atoi(env)) : 150;
}

std::string Record(int n) {
    return "m;" + std::to_string(n) + ";0;" + std::string(200, 'x') + ";1;" + std::to_string(n);
}
std::string Word(int n) {
    return "w " + std::to_string(n);
}  // a space: the escaped check copy

// Saves round after round through the game's own operations until it is killed.
// On a nearly full disk the store may not be made at all: the game then plays on in memory.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, bool nearlyFull) {
    eng::Log::SetSink([](eng::LogLevel, std::string_view) {});  // a full disk's lines are expected
    if (!SaveStore::Open(dir) && !nearlyFull) _exit(3);
    SaveLoadData::khoaBiMat = kKey;
    // Keys are saved last in a round: go on from the last whole round.
    int n = Modules::IntParseFast(SaveLoadData::LoadData("SaveKey", true));
    for (;;) {
        ++n;
        Modules::totalCoin = n;
        Modules::SaveCoin();
        Modules::dataMissionsUse = Record(n);
        Modules::SaveDataMissions();
        Modules::dataChallengeUse = Word(n);
        Modules::SaveDataChallenge();
        Modules::totalKey = n;
        Modules::SaveKey();
        Modules::valueSensitivity = n % 100;
        Modules::SaveSettingValue();
    }
}

int ParseTail(const std::string& text) {
    return std::atoi(text.substr(text.find_last_of("; ") + 1).c_str());
}

struct Disk {
    const char* name;
    bool nearlyFull;
};

class SaveKillTest : public ::testing::TestWithParam<Disk> {};

TEST_P(SaveKillTest, AKilledSaveLeavesEveryValueOldOrNewAndChecked) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zd-save-kill-" + std::to_string(::getpid()));
    std::unique_ptr<prefs_test::SmallFileSystem> disk;
    if (GetParam().nearlyFull) {
        disk = std::make_unique<prefs_test::SmallFileSystem>(512);
        RecordProperty("fileSystem", disk->Mounted() ? "tmpfs" : "SQLite held to a quota");
        dir = *disk / "saves";
    }
    std::filesystem::remove_all(dir);
    std::mt19937 delays(12345);
    int last = 0;
    const int runs = Runs();
    for (int run = 0; run < runs; ++run) {
        if (disk) {
            // A few KiB to a few tens of KiB left: a round's saves need some, not all, of it.
            disk->Unfill();
            disk->Fill(4096 + delays() % (40 * 1024));
        }
        const bool nearlyFull = disk != nullptr;
        ASSERT_TRUE(KillWhileWorking([&] { SaveForever(dir, nearlyFull); },
                                     std::chrono::microseconds(2000 + delays() % 25000)));
        ASSERT_TRUE(UseStoreLeftIn(dir, kKey, run));
        if (!eng::Preferences::HasKey("SaveCoin")) continue;  // killed before its first save

        SCOPED_TRACE("run " + std::to_string(run));
        std::string coin = SaveLoadData::LoadData("SaveCoin", true);
        ASSERT_FALSE(coin.empty()) << "coins failed their check";
        int n = Modules::IntParseFast(coin);
        EXPECT_GE(n, last) << "a saved value went back";
        last = n;
        // Each later save of the round is its own transaction: it holds this round or the last.
        for (const char* key : {"SaveDataMissions", "SaveDataChallenge", "SaveKey"}) {
            if (!eng::Preferences::HasKey(key)) continue;
            std::string v = SaveLoadData::LoadData(key, true);
            ASSERT_FALSE(v.empty()) << key << " failed its check";
            int m = key == std::string("SaveKey") ? Modules::IntParseFast(v) : ParseTail(v);
            EXPECT_TRUE(m == n || m == n - 1) << key << " = " << v << " with coins " << n;
        }
        if (eng::Preferences::HasKey("SaveDataMissions")) {
            std::string v = SaveLoadData::LoadData("SaveDataMissions", true);
            EXPECT_TRUE(v == Record(n) || v == Record(n - 1)) << "a record was cut: " << v.size();
        }
        if (eng::Preferences::HasKey("SaveSensitivity")) {
            EXPECT_FALSE(SaveLoadData::LoadData("SaveSensitivity", true).empty());
        }
    }
    EXPECT_GT(last, 0) << "no save ever landed: the delays are too short for this machine";
    eng::Preferences::Use(nullptr);
    SaveLoadData::khoaBiMat = std::string(GameSettings::initialCipherKey);
    Modules::ResetToInitialValues();
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Disks, SaveKillTest,
                         ::testing::Values(Disk{"Roomy", false}, Disk{"NearlyFull", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zd
