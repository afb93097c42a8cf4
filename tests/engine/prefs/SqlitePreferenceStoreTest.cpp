// The file side of the SQLite store: damaged or foreign files are kept aside, never
// overwritten; odd rows are skipped; a failed write keeps the changes for the next save.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/prefs/SqlitePreferenceStore.h"

using namespace eng;
using prefs_test::LogCatcher;
using prefs_test::ScratchDir;

namespace {

// A file that cannot be opened reads as an empty string, so comparing a missing kept copy with
// non-empty original bytes fails the test.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// caller opens the file.
void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Creates the database if the path is free, which some cases below rely on. A failed ASSERT leaves
// only this helper: the calling test is marked failed but runs on.
void RunSql(const std::filesystem::path& p, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// 400 values of 200 characters make 80,000 bytes of text, enough to spread over many pages for the
// cases that cut or damage the file. The store is closed on return, before the caller touches the
// bytes.
void MakeFullStore(const std::filesystem::path& p) {
    auto s = SqlitePreferenceStore::Open(p);
    ASSERT_TRUE(s);
    for (int i = 0; i < 400; ++i)
        s->SetString("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
    ASSERT_TRUE(s->Save());
}

// `name` becomes part of the test's name, so it may hold only letters and digits. `make` receives
// a path in a fresh folder where no file exists yet.
struct BrokenCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

class BrokenFileTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFileTest, IsKeptAsideWithOneLogLineAndTheStoreStartsEmpty) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    GetParam().make(file);
    const std::string original = ReadFile(file);

    // Starts after the file is made and its bytes are read, so lines logged by a store opened in
    // `make` are not counted.
    LogCatcher log;
    auto s = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->AllValues().empty());
    EXPECT_EQ(s->SetAsidePath(), dir / "prefs.db.broken-1");
    // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
    EXPECT_TRUE(ReadFile(dir / "prefs.db.broken-1") == original) << "the kept copy differs from the file";
    EXPECT_EQ(log.CountStartingWith("SAVE: "), 1);
    // Must be an ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("prefs.db.broken-1"), std::string::npos) << log.lines[0];

    // The fresh store works and the kept copy stays as it was.
    s->SetInt("coins", 3);
    ASSERT_TRUE(s->Save());
    // Closes the store first, so the value read next has to come from the file.
    s.reset();
    s = SqlitePreferenceStore::Open(file);
    EXPECT_EQ(s->GetInt("coins"), 3);
    EXPECT_TRUE(ReadFile(dir / "prefs.db.broken-1") == original) << "the kept copy changed";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFileTest,
    ::testing::Values(
        BrokenCase{"PlainText", [](auto& p) { WriteFile(p, "SaveCoin=100\nSaveKey=3\n"); }},
        BrokenCase{"OneByte", [](auto& p) { WriteFile(p, "x"); }},
        BrokenCase{"RandomBytes",
                   [](auto& p) {
                       // The bytes come from a fixed formula, the same in every run: index 0 gives
                       // 0, index 1 gives 187.
                       std::string b(8192, '\0');
                       for (size_t i = 0; i < b.size(); ++i)
                           b[i] = char((i * 2654435761u) >> 13);
                       WriteFile(p, b);
                   }},
        BrokenCase{"Truncated",
                   [](auto& p) {
                       MakeFullStore(p);
                       // Keeps the first third, so the start of the file is intact while later
                       // pages are gone.
                       std::filesystem::resize_file(p, std::filesystem::file_size(p) / 3);
                   }},
        BrokenCase{"DamagedHeader",
                   [](auto& p) {
                       MakeFullStore(p);
                       std::string b = ReadFile(p);
                       // An SQLite file is recognised by its first 16 bytes; everything after them
                       // stays intact.
                       for (int i = 0; i < 16; ++i)
                           b[i] = 'X';
                       WriteFile(p, b);
                   }},
        BrokenCase{"DamagedPages",
                   [](auto& p) {
                       MakeFullStore(p);
                       std::string b = ReadFile(p);
                       // Leaves the first 4096 bytes alone and changes one byte in every 97 after
                       // them (4096, 4193, 4290 and so on). XOR with a non-zero value always
                       // alters the byte.
                       for (size_t i = 4096; i < b.size(); i += 97)
                           b[i] = char(b[i] ^ 0x5a);
                       WriteFile(p, b);
                   }},
        BrokenCase{
            "AnotherSchema",
            [](auto& p) {
                // The table has the expected name but other columns, so the name alone must not be
                // enough to accept a file.
                RunSql(
                    p,
                    "CREATE TABLE preferences (k TEXT, v TEXT); INSERT INTO preferences VALUES ('a','b');");
            }},
        BrokenCase{
            "ATriggerOnTheTable",
            [](auto& p) {
                // The rows are sound, but the trigger would abort each insert. Unlike the
                // carry-over tests below, this case expects the new store to start empty.
                MakeFullStore(p);
                RunSql(p,
                       "CREATE TRIGGER t BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END;");
            }},
        BrokenCase{
            "AViewInItsPlace",
            [](auto& p) { RunSql(p, "CREATE VIEW preferences AS SELECT 1 AS key, 2 AS type, 3 AS value;"); }},
        BrokenCase{"AnotherProgramsDatabase",
                   [](auto& p) { RunSql(p, "CREATE TABLE scores (name TEXT, score INTEGER);"); }}),
    [](const auto& test) { return std::string(test.param.name); });

// Gives 0 when the name is not found or the file cannot be read; real page numbers start at 1, so
// callers can test for that.
int RootPage(const std::filesystem::path& p, const char* name) {
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, name, -1, SQLITE_STATIC);
    int page = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return page;
}

// A file whose key index no longer matches its rows opens for reading but fails every write;
// it is kept aside, and its rows, still readable, carry over into the new file.
TEST(SqlitePreferenceStore, AFileDamagedInsideIsKeptAsideAndItsReadableValuesCarryOver) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    {
        auto s = SqlitePreferenceStore::Open(file);
        // Keys key1000 to key1049, 50 in all; with SaveCoin they make the 51 values the log line
        // must report.
        for (int i = 0; i < 50; ++i)
            s->SetInt("key" + std::to_string(1000 + i), i);
        s->SetString("SaveCoin", "250");
        ASSERT_TRUE(s->Save());
    }
    // SQLite gives this name to the index it creates by itself for a table's first PRIMARY KEY or
    // UNIQUE constraint.
    const int indexPage = RootPage(file, "sqlite_autoindex_preferences_1");
    ASSERT_GT(indexPage, 0);
    std::string bytes = ReadFile(file);
    // Pages count from 1 and are taken to be 4096 bytes long, so page 3 starts at byte 8192.
    const size_t pageStart = static_cast<size_t>(indexPage - 1) * 4096;
    // The key's text is in the table as well as in the index, so the search starts at the index
    // page. The check after it also catches a failed search, since npos is far beyond the page's
    // end.
    size_t at = bytes.find("key1042", pageStart);
    ASSERT_LT(at, pageStart + 4096);
    bytes[at + 2] = 'z';  // the index now names "kez1042"
    WriteFile(file, bytes);

    LogCatcher log;
    auto s = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->SetAsidePath(), dir / "prefs.db.broken-1");
    EXPECT_TRUE(ReadFile(dir / "prefs.db.broken-1") == bytes) << "the kept copy differs from the file";
    ASSERT_EQ(log.CountStartingWith("SAVE: "), 1);
    EXPECT_NE(log.lines[0].find("carried over the 51 values"), std::string::npos) << log.lines[0];
    EXPECT_EQ(s->GetInt("key1042"), 42);
    EXPECT_EQ(s->GetString("SaveCoin"), "250");
    // The carried values must already be on disk in the new file, not waiting for a later save.
    EXPECT_FALSE(s->HasUnsavedChanges());
    s->SetInt("after", 1);
    EXPECT_TRUE(s->Save());
    s.reset();
    s = SqlitePreferenceStore::Open(file);
    // Opening again sets nothing aside, which shows that the replacement file is accepted as
    // sound.
    EXPECT_TRUE(s->SetAsidePath().empty());
    EXPECT_EQ(s->GetInt("key1042"), 42);
    EXPECT_EQ(s->GetInt("after"), 1);
}

// One byte changed in the table's text: not this game's table to write in, but every row
// still reads, so all of them carry over.
TEST(SqlitePreferenceStore, ATableWhoseTextChangedCarriesItsRowsOver) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    {
        auto s = SqlitePreferenceStore::Open(file);
        s->SetString("SaveCoin", "250");
        s->SetInt("SaveTotalUseGame", 7);
        s->SetFloat("half", 0.5f);
        ASSERT_TRUE(s->Save());
    }
    // With writable_schema on, the stored CREATE text can be edited directly. One added space
    // changes the text while the columns and rows stay the same.
    RunSql(file,
           "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'value)', 'value )') "
           "WHERE name = 'preferences'; PRAGMA writable_schema = OFF;");
    // Read after the edit, since the kept copy must match the altered file.
    const std::string bytes = ReadFile(file);

    LogCatcher log;
    auto s = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->SetAsidePath(), dir / "prefs.db.broken-1");
    EXPECT_TRUE(ReadFile(dir / "prefs.db.broken-1") == bytes) << "the kept copy differs from the file";
    ASSERT_EQ(log.CountStartingWith("SAVE: "), 1);
    EXPECT_NE(log.lines[0].find("carried over the 3 values"), std::string::npos) << log.lines[0];
    EXPECT_EQ(s->GetString("SaveCoin"), "250");
    EXPECT_EQ(s->GetInt("SaveTotalUseGame"), 7);
    EXPECT_EQ(s->GetFloat("half"), 0.5f);
    s.reset();
    s = SqlitePreferenceStore::Open(file);
    EXPECT_TRUE(s->SetAsidePath().empty());
    EXPECT_EQ(s->GetString("SaveCoin"), "250");
}

TEST(SqlitePreferenceStore, AnEarlierKeptCopyIsNeverOverwritten) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    // Takes the first name a kept copy would get, so the store has to move on to broken-2.
    WriteFile(dir / "prefs.db.broken-1", "first");
    WriteFile(file, "second, also not a database");
    LogCatcher log;
    auto s = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->SetAsidePath(), dir / "prefs.db.broken-2");
    EXPECT_EQ(ReadFile(dir / "prefs.db.broken-1"), "first");
    EXPECT_EQ(ReadFile(dir / "prefs.db.broken-2"), "second, also not a database");
}

TEST(SqlitePreferenceStore, AnEmptyFileOrNoFileIsANewStore) {
    ScratchDir dir;
    WriteFile(dir / "empty.db", "");
    LogCatcher log;
    // The second path lies in folders that do not exist yet, so opening must create them too. One
    // catcher spans both, and neither may log a line.
    for (const char* name : {"empty.db", "sub/dir/new.db"}) {
        auto s = SqlitePreferenceStore::Open(dir / name);
        ASSERT_TRUE(s) << name;
        EXPECT_TRUE(s->SetAsidePath().empty());
        EXPECT_TRUE(s->AllValues().empty());
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST(SqlitePreferenceStore, RowsOfAFormItNeverWritesAreSkippedAndTheRestLoads) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    {
        auto s = SqlitePreferenceStore::Open(file);
        s->SetInt("good", 5);
        ASSERT_TRUE(s->Save());
    }
    // Five rows, each wrong in one way: text under types 0 and 1, an unknown type 9, a number
    // above the 32-bit limit of 2147483647, and a key that is a blob. One log line covers all
    // five, and the file is not set aside for them.
    RunSql(file,
           "INSERT INTO preferences VALUES ('text as int', 0, 'abc'), ('unknown type', 9, 1), "
           "('too big', 0, 9999999999), ('float as text', 1, 'x'), (x'00ff', 2, 'key that is no text');");
    LogCatcher log;
    auto s = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetInt("good"), 5);
    EXPECT_EQ(s->AllValues().size(), 1u);
    EXPECT_EQ(log.CountStartingWith("SAVE: "), 1);
    EXPECT_TRUE(s->SetAsidePath().empty());
}

TEST(SqlitePreferenceStore, ACommitBlockedByAnotherWriterFailsAndKeepsTheChanges) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    auto s = SqlitePreferenceStore::Open(file);
    s->SetInt("a", 1);
    ASSERT_TRUE(s->Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Holds the write lock from a second connection, so the store's next commit cannot go through.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    s->SetInt("a", 2);
    {
        // The inner scope ends the catcher here, so it counts only the lines of the blocked save.
        LogCatcher log;
        EXPECT_FALSE(s->Save());
        EXPECT_EQ(log.CountStartingWith("SAVE: "), 1);
    }
    EXPECT_TRUE(s->HasUnsavedChanges());
    // The lock has to be released before the retry. That retry sets no value again, so reading 2
    // at the end shows the failed save kept the change.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(s->Save());
    s.reset();
    EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("a"), 2);
}

TEST(SqlitePreferenceStore, APathThatCannotHoldADatabaseGivesNoStore) {
    ScratchDir dir;
    // A folder under the database's name cannot be opened as a file. The last check makes sure it
    // was not moved aside or replaced either.
    std::filesystem::create_directories(dir / "taken.db");
    LogCatcher log;
    EXPECT_FALSE(SqlitePreferenceStore::Open(dir / "taken.db"));
    EXPECT_EQ(log.CountStartingWith("SAVE: "), 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.db"));
}

}  // namespace
