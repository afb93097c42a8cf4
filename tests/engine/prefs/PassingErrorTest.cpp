// Errors that pass are no damage: a full disk, a file held by another process and a folder
// that cannot be written each keep the store where it is with its values, report the saves
// as failing, and save again once the cause is gone. Full disks and read-only folders are a
// real tmpfs mounted by the test, or SQLite's file layer held to the same limits where no
// tmpfs can be mounted (see SmallFileSystem).

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "PrefsTestSupport.h"
#include "engine/prefs/SqlitePreferenceStore.h"

using namespace eng;
using prefs_test::LogCatcher;
using prefs_test::ScratchDir;
using prefs_test::SmallFileSystem;
using Access = SqlitePreferenceStore::Access;

namespace {

void MakeStore(const std::filesystem::path& file, int coins) {
    auto s = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(s);
    s->SetInt("coins", coins);
    for (int i = 0; i < 20; ++i)
        s->SetString("key" + std::to_string(i), std::string(100, char('a' + i)));
    ASSERT_TRUE(s->Save());
}

bool NothingSetAside(const std::filesystem::path& dir) {
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find(".broken") != std::string::npos) return false;
    return true;
}

// The store of a passing error: opened with its values, failing saves, nothing set aside.
void ExpectKeptWithItsValues(const SqlitePreferenceStore& s, const std::filesystem::path& dir, int coins) {
    EXPECT_TRUE(s.SetAsidePath().empty());
    EXPECT_TRUE(NothingSetAside(dir));
    EXPECT_EQ(s.GetInt("coins"), coins);
    EXPECT_EQ(s.GetString("key3"), std::string(100, 'd'));
}

// Saves once the cause is gone, and the next start reads what was saved.
void ExpectSavesAgain(std::unique_ptr<SqlitePreferenceStore> s, const std::filesystem::path& file) {
    s->SetInt("coins", 777);
    LogCatcher log;
    ASSERT_TRUE(s->Save());
    EXPECT_FALSE(s->SavesFailing());
    s.reset();
    auto again = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->CurrentAccess(), Access::writable);
    EXPECT_EQ(again->GetInt("coins"), 777);
    EXPECT_EQ(again->GetString("key3"), std::string(100, 'd'));
}

class SmallDisk : public ::testing::Test {
protected:
    void SetUp() override { RecordProperty("fileSystem", fs.Mounted() ? "tmpfs" : "SQLite held to a quota"); }
    SmallFileSystem fs{256};
    std::filesystem::path file = fs / "prefs.db";
};

TEST_F(SmallDisk, AFullDiskKeepsTheStoreAndItsValuesAndSavesOnceThereIsRoom) {
    for (size_t leaveFree : {size_t(0), size_t(8 * 1024), size_t(24 * 1024)}) {
        SCOPED_TRACE("free bytes: " + std::to_string(leaveFree));
        fs.Unfill();
        std::filesystem::remove(file);
        MakeStore(file, 4321);
        fs.Fill(leaveFree);

        LogCatcher log;
        auto s = SqlitePreferenceStore::Open(file);
        ASSERT_TRUE(s);
        ExpectKeptWithItsValues(*s, fs / "", 4321);
        // Growing the store past what is left fails; the changes stay pending.
        for (int i = 0; i < 40; ++i)
            s->SetString("big" + std::to_string(i), std::string(2000, 'z'));
        int failed = 0;
        for (int i = 0; i < 3; ++i)
            failed += !s->Save();
        EXPECT_EQ(failed, 3);
        EXPECT_TRUE(s->SavesFailing());
        EXPECT_TRUE(s->HasUnsavedChanges());
        EXPECT_LE(log.CountStartingWith("SAVE: "), 2) << "one line when it stops working, not one per save";
        EXPECT_GE(log.CountStartingWith("SAVE: "), 1);

        fs.Unfill();
        ExpectSavesAgain(std::move(s), file);
        if (HasFatalFailure()) return;
    }
}

TEST_F(SmallDisk, AReadOnlyFolderIsReadAndSavedOnceItCanBeWrittenAgain) {
    MakeStore(file, 950);
    ASSERT_TRUE(fs.SetReadOnly(true));
    LogCatcher log;
    auto s = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(s);
    ExpectKeptWithItsValues(*s, fs / "", 950);
    EXPECT_EQ(s->CurrentAccess(), Access::readOnly);
    EXPECT_TRUE(s->SavesFailing());
    EXPECT_EQ(log.CountStartingWith("SAVE: "), 1);
    s->SetInt("coins", 960);
    EXPECT_FALSE(s->Save());
    EXPECT_FALSE(s->Save());
    EXPECT_EQ(log.CountStartingWith("SAVE: "), 2);

    ASSERT_TRUE(fs.SetReadOnly(false));
    ExpectSavesAgain(std::move(s), file);
}

// Another process writing: reads go on, the saves wait for it.
TEST(PassingError, AWriterHoldingTheFileDelaysTheSavesWithoutLosingThem) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    MakeStore(file, 120);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCatcher log;
    auto s = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(s);
    ExpectKeptWithItsValues(*s, dir.Path(), 120);
    s->SetInt("coins", 130);
    EXPECT_FALSE(s->Save());
    EXPECT_FALSE(s->Save());
    EXPECT_TRUE(s->SavesFailing());
    EXPECT_EQ(log.CountStartingWith("SAVE: "), 1);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ExpectSavesAgain(std::move(s), file);
}

// Another process holding the file whole: nothing can be read, so nothing is written either
// (the game's defaults never replace values it could not see) and the file stays as it was.
TEST(PassingError, AFileLockedWholeIsLeftAsItIsAndNeverOverwritten) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    MakeStore(file, 120);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "UPDATE preferences SET value = 121 WHERE key = 'coins'; COMMIT;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(other);

    {
        LogCatcher log;
        auto s = SqlitePreferenceStore::Open(file);
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->SetAsidePath().empty());
        EXPECT_TRUE(NothingSetAside(dir.Path()));
        EXPECT_EQ(s->CurrentAccess(), Access::unread);
        EXPECT_TRUE(s->SavesFailing());
        EXPECT_EQ(log.CountStartingWith("SAVE: "), 1);
        s->SetInt("coins", 0);
        EXPECT_FALSE(s->Save());
    }
    sqlite3_close(other);
    auto s = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->CurrentAccess(), Access::writable);
    EXPECT_EQ(s->GetInt("coins"), 121);
}

}  // namespace
