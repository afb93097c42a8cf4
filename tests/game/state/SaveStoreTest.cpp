/*
 * Runs the save store against real files in a temporary folder, and against a memory store for the
 * notice shown while saves fail. A restart is imitated in a fixed order: the store is detached
 * with Preferences::Use(nullptr), Modules is reset, the folder is opened again and LoadDataSave
 * fills Modules from it. Without the reset, values left in memory would pass for saved ones. The
 * folder tests add a data home of their own, because the device identifier found there or beside
 * the store decides whether the check copies still match.
 */
#include "game/state/SaveStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/state/SaveNotice.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

class SaveStoreTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running at once apart, and the removal
    // clears what an earlier process with the same id may have left behind.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("zd-save-store-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        eng::Device::OverrideUniqueIdentifier("store-device");
        eng::Device::OverrideLanguage("English");
    }
    void TearDown() override {
        eng::Preferences::Use(nullptr);  // the store closes before its folder goes
        eng::Device::ResetOverrides();
        std::filesystem::remove_all(dir);
    }
    // Binary mode and the default-constructed end iterator give the whole file byte for byte, zero
    // bytes included, so it can be compared with what was written. A file that cannot be opened
    // reads as an empty string.
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::filesystem::path dir;
    GameStateGuard guard;
};

TEST_F(SaveStoreTest, ProgressSurvivesInTheDataFolder) {
    ASSERT_TRUE(SaveStore::Open(dir));
    Modules::LoadDataSave();
    Modules::totalCoin = 4321;
    Modules::SaveCoin();
    eng::Preferences::Use(nullptr);

    // Wipes the 4321 still held in memory, so the value checked at the end can only have come from
    // the file.
    Modules::ResetToInitialValues();
    ASSERT_TRUE(SaveStore::Open(dir));
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalCoin, 4321);
}

TEST_F(SaveStoreTest, ADamagedFileIsKeptAsideAndTheGameStartsFromDefaults) {
    // One damage has no database header, the other begins with the genuine 16-byte header string
    // and stops two bytes later. The length 18 is given because the text holds zero bytes, at the
    // first of which a plain C string would end.
    for (std::string damage :
         {std::string("not a database at all"), std::string("SQLite format 3\0\x10\x00", 18)}) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Open looks at the file.
        std::ofstream(dir / SaveStore::kFileName, std::ios::binary) << damage;
        std::string logged;
        eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });

        ASSERT_TRUE(SaveStore::Open(dir));
        // The sink refers to a string local to this round, so it has to go before that string
        // does.
        eng::Log::SetSink(nullptr);
        Modules::ResetToInitialValues();
        Modules::LoadDataSave();
        EXPECT_EQ(Modules::totalCoin, 0);
        // A default other than zero shows that the defaults were really set, which the zero coins
        // alone would not.
        EXPECT_EQ(Modules::totalSkis, 5);
        EXPECT_NE(logged.find("SAVE:"), std::string::npos) << logged;

        int kept = 0;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: whatever follows ".broken" in the name is accepted.
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().filename().string().rfind(std::string(SaveStore::kFileName) + ".broken", 0) ==
                0) {
                ++kept;
                EXPECT_EQ(Read(entry.path()), damage) << "the only copy is kept as it was";
            }
        EXPECT_EQ(kept, 1);
        // The store has to be closed here, since the next round deletes the folder it lives in.
        eng::Preferences::Use(nullptr);
    }
}

// The identifier that keys the check copies lives in the data folder itself.
class SaveFolderTest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        // Drops the fixed "store-device" set by the base class, so that the identifier comes from
        // a file, which is what these tests move and delete.
        eng::Device::ResetOverrides();
        // The value is copied into a string because a later setenv may invalidate the pointer. The
        // flag tells a variable that was unset from one that was empty, so that TearDown can
        // restore either state.
        const char* old = std::getenv("XDG_DATA_HOME");
        oldXdg = old ? old : "";
        hadXdg = old != nullptr;
        UseHome("home1");
    }
    void TearDown() override {
        if (hadXdg)
            setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        SaveStoreTest::TearDown();
    }
    void UseHome(const std::string& name) {
        setenv("XDG_DATA_HOME", (dir / name).c_str(), 1);
        eng::Device::ResetOverrides();  // the identifier is read again, as at a new start
    }
    // Stands for closing the game and starting it again on the given folder. ASSERT_TRUE needs a
    // function returning void, and on failure it leaves only this helper, not the calling test.
    static void Start(const std::filesystem::path& folder) {
        eng::Preferences::Use(nullptr);
        Modules::ResetToInitialValues();
        ASSERT_TRUE(SaveStore::Open(folder));
        Modules::LoadDataSave();
    }
    // Saves two separate values, so a test can tell one value that failed its check from a whole
    // store that was set aside.
    static void Earn(int coins) {
        Modules::totalCoin = coins;
        Modules::SaveCoin();
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
    }
    static int KeptAside(const std::filesystem::path& folder) {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            n += e.path().filename().string().find(".broken") != std::string::npos;
        return n;
    }
    std::string oldXdg;
    bool hadXdg = false;
};

TEST_F(SaveFolderTest, AFolderMovedUnderAnotherDataHomeKeepsItsValues) {
    Start(dir / "saves");
    Earn(4321);
    eng::Preferences::Use(nullptr);
    EXPECT_TRUE(std::filesystem::exists(dir / "saves" / eng::Device::kIdentifierFile));
    EXPECT_FALSE(std::filesystem::exists(dir / "home1" / "zandeck" / eng::Device::kIdentifierFile))
        << "nothing of the run outside its data folder";

    std::filesystem::rename(dir / "saves", dir / "restored");
    // The new home is empty, so the coins can pass their check only if the identifier is read from
    // the renamed folder.
    UseHome("home2");
    Start(dir / "restored");
    EXPECT_EQ(Modules::totalCoin, 4321);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(KeptAside(dir / "restored"), 0);
}

// A store made by a build that kept the identifier in the user's data folder.
TEST_F(SaveFolderTest, TheIdentifierOfAnEarlierBuildMovesInBesideItsStore) {
    Start(dir / "saves");
    Earn(800);
    eng::Preferences::Use(nullptr);
    std::filesystem::create_directories(dir / "home1" / "zandeck");
    // Recreates the older layout by moving the identifier out of the store's folder into the data
    // home. UseHome then names the same home again, just to have the identifier read afresh.
    std::filesystem::rename(dir / "saves" / eng::Device::kIdentifierFile,
                            dir / "home1" / "zandeck" / eng::Device::kIdentifierFile);
    UseHome("home1");
    Start(dir / "saves");
    EXPECT_EQ(Modules::totalCoin, 800);
    EXPECT_TRUE(std::filesystem::exists(dir / "saves" / eng::Device::kIdentifierFile));
}

TEST_F(SaveFolderTest, ALostIdentifierKeepsTheStoreAsideInsteadOfOverwritingIt) {
    Start(dir / "saves");
    Earn(2500);
    eng::Preferences::Use(nullptr);
    std::filesystem::remove(dir / "saves" / eng::Device::kIdentifierFile);
    // With the file beside the store removed and the home changed as well, no trace of the old
    // identifier is left. The next start gets a new one, under which none of the saved check
    // copies match.
    UseHome("home2");
    std::vector<std::string> logged;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view l) { logged.emplace_back(l); });
    Start(dir / "saves");
    eng::Log::SetSink(nullptr);
    EXPECT_EQ(Modules::totalCoin, 0);
    ASSERT_EQ(KeptAside(dir / "saves"), 1);
    bool said = false;
    for (const auto& l : logged)
        said = said || l.find("another device identifier") != std::string::npos;
    EXPECT_TRUE(said);
    // The kept file still holds the coins with their check copy.
    std::filesystem::path kept;
    for (const auto& e : std::filesystem::directory_iterator(dir / "saves"))
        if (e.path().filename() == std::string(SaveStore::kFileName) + ".broken-1") kept = e.path();
    ASSERT_FALSE(kept.empty());
    auto store = eng::SqlitePreferenceStore::Open(kept);
    ASSERT_TRUE(store);
    // Read straight from the store and not through LoadData, whose check would fail under the new
    // identifier.
    EXPECT_EQ(store->GetString("SaveCoin"), "2500");
}

TEST_F(SaveFolderTest, ASingleEditedValueReadsAsItsDefaultAndTheStoreStays) {
    Start(dir / "saves");
    Earn(2500);
    // Changes the value but not its copy under "SaveCoinmh", so only the coins fail their check.
    // The guide still matches, which tells an edited value from a changed identifier: the store is
    // not set aside.
    eng::Preferences::SetString("SaveCoin", "999999");
    ASSERT_TRUE(eng::Preferences::Save());
    Start(dir / "saves");
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(KeptAside(dir / "saves"), 0);
}

// Another running game holds the folder: this one keeps off it, and may have it once that
// game has ended.
TEST_F(SaveStoreTest, AFolderHeldByAnotherRunningGameIsRefused) {
    std::filesystem::create_directories(dir);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // A second process is needed, as the claim is meant to keep out other processes. The child
    // reports through the pipe once it has tried its claim, so the parent never tests too early.
    pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        close(ready[0]);
        char ok = SaveStore::Claim(dir) ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        // Keeps the child alive, and the claim with it, until the parent kills it. The _exit after
        // it stops the child from ever running on into the rest of the test program.
        pause();
        _exit(0);
    }
    // With the parent's own write end closed, a child that dies before writing makes the read
    // return 0 instead of waiting forever.
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    ASSERT_EQ(ok, 'y');

    EXPECT_FALSE(SaveStore::Claim(dir));
    std::string logged;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
    EXPECT_FALSE(SaveStore::Open(dir));
    eng::Log::SetSink(nullptr);
    EXPECT_NE(logged.find("another running game"), std::string::npos) << logged;
    // A refused folder is left without a database file: the claim comes before anything is
    // created.
    EXPECT_FALSE(std::filesystem::exists(dir / SaveStore::kFileName));

    // SIGKILL leaves the child no chance to tidy up, so the claim has to lapse with the process
    // itself. Waiting for the child makes sure it has ended before the folder is claimed again.
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    EXPECT_TRUE(SaveStore::Claim(dir));
    EXPECT_TRUE(SaveStore::Open(dir));
}

// The player is told while saves fail and the changes wait; the line goes once a save works.
TEST_F(SaveStoreTest, TheNoticeShowsWhileSavesFailAndTheChangesWaitForTheNextSave) {
    auto memory = std::make_unique<eng::MemoryPreferenceStore>();
    // Preferences takes ownership of the store below, so this plain pointer is kept for switching
    // failures on and off. It is valid only while that store stays in use.
    eng::MemoryPreferenceStore* store = memory.get();
    eng::Preferences::Use(std::move(memory));
    eng::World world;
    eng::SceneObject* canvas = world.CreateObject("CanvasSaveNotice");
    eng::SceneObject* line = world.CreateObject("TextSaveNotice", canvas);
    canvas->AddComponent<SaveNotice>()->notice = line;
    world.RunFrame(0.02f);
    EXPECT_FALSE(line->ShownSelf());

    store->SetFailSaves(true);
    std::vector<std::string> logged;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view l) { logged.emplace_back(l); });
    Modules::totalCoin = 40;
    Modules::SaveCoin();
    Modules::totalKey = 2;
    Modules::SaveKey();
    eng::Log::SetSink(nullptr);
    world.RunFrame(0.02f);
    EXPECT_TRUE(line->ShownSelf());
    ASSERT_EQ(logged.size(), 1u) << "said once, not at every save";
    EXPECT_NE(logged[0].find(SaveLoadData::kCannotSaveNotice), std::string::npos) << logged[0];

    store->SetFailSaves(false);
    // Saves a third value, neither coins nor key. Its success must also write out the two changes
    // that failed earlier, and the next frame hides the line.
    Modules::SaveScore();
    world.RunFrame(0.02f);
    EXPECT_FALSE(line->ShownSelf());
    // Throws away whatever was not really saved, so the 40 coins and 2 keys below must have been
    // written by the score's save.
    store->RevertToSaved();
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "40");
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "2");
}

}  // namespace
}  // namespace zd
