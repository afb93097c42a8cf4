// Behaviour every store shares, run against the in-memory store and the SQLite store. Each
// fixture can "restart": the memory store drops unsaved changes, the SQLite store is closed
// and opened again from its file.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"

using namespace eng;

namespace {

// Lets one test body run against either store. Restart may destroy the store and build another, as
// SqliteMaker does, so a reference from Store() must not be kept across it.
struct StoreMaker {
    virtual ~StoreMaker() = default;
    virtual PreferenceStore& Store() = 0;
    virtual void Restart() = 0;
};

struct MemoryMaker : StoreMaker {
    MemoryPreferenceStore store;
    PreferenceStore& Store() override { return store; }
    // The same object lives on; only what Save had not yet committed is dropped, which stands in
    // for a process ending.
    void Restart() override { store.RevertToSaved(); }
};

struct SqliteMaker : StoreMaker {
    // Declared before the store because members are built in order and destroyed in reverse: the
    // path exists before Open uses it, and the store closes before the directory object goes.
    prefs_test::ScratchDir dir;
    std::unique_ptr<SqlitePreferenceStore> store = SqlitePreferenceStore::Open(dir / "prefs.db");
    PreferenceStore& Store() override { return *store; }
    void Restart() override {
        // Closes the old store first. With the assignment alone, Open would run while the old
        // store was still alive, so the file would not be read as by a fresh start.
        store.reset();
        store = SqlitePreferenceStore::Open(dir / "prefs.db");
        ASSERT_TRUE(store);
    }
};

class StoreTest : public ::testing::TestWithParam<bool> {
protected:
    // The parameter picks the store: true for SQLite, false for memory. Both branches are spelled
    // as the base pointer because the two derived unique_ptr types share no common type for the
    // conditional. GoogleTest builds a new fixture for each test, so no values carry over between
    // tests.
    std::unique_ptr<StoreMaker> maker = GetParam()
                                            ? std::unique_ptr<StoreMaker>(std::make_unique<SqliteMaker>())
                                            : std::unique_ptr<StoreMaker>(std::make_unique<MemoryMaker>());
    // Asks the maker on each call, so the tests reach the reopened store after a Restart.
    PreferenceStore& s() { return maker->Store(); }
};

TEST_P(StoreTest, ValuesKeepTheirTypeAndOtherTypesReadAsTheFallback) {
    s().SetInt("coins", 250);
    s().SetFloat("fps", 30.5f);
    s().SetString("code", "001");
    ASSERT_TRUE(s().Save());
    maker->Restart();

    EXPECT_EQ(s().GetInt("coins"), 250);
    EXPECT_EQ(s().GetFloat("fps"), 30.5f);
    EXPECT_EQ(s().GetString("code"), "001");
    // Reading a key as another type never converts.
    EXPECT_EQ(s().GetInt("code", -1), -1);
    // The fallback of -1 tells a refusal from a conversion: 30.5 cut to an int would read 30, and
    // "001" parsed would read 1.
    EXPECT_EQ(s().GetInt("fps", -1), -1);
    EXPECT_EQ(s().GetFloat("coins", -1), -1);
    EXPECT_EQ(s().GetString("coins", "none"), "none");
    EXPECT_EQ(s().GetInt("absent", 7), 7);
    EXPECT_EQ(s().GetString("absent"), "");
    EXPECT_TRUE(s().HasKey("coins"));
    EXPECT_FALSE(s().HasKey("absent"));
}

TEST_P(StoreTest, SettingAKeyAgainReplacesItsTypeToo) {
    s().SetString("k", "text");
    ASSERT_TRUE(s().Save());
    s().SetInt("k", 5);
    ASSERT_TRUE(s().Save());
    maker->Restart();
    EXPECT_EQ(s().GetInt("k"), 5);
    EXPECT_EQ(s().GetString("k", "gone"), "gone");
}

TEST_P(StoreTest, ChangesLastOnlyOnceSaved) {
    s().SetInt("saved", 1);
    ASSERT_TRUE(s().Save());
    s().SetInt("saved", 2);
    s().SetInt("unsaved", 3);
    // Three changes are pending on top of the saved 1: an overwrite with 2, a new key and this
    // deletion. Reading 1 after the restart shows that none of them got out without Save.
    s().DeleteKey("saved");
    EXPECT_FALSE(s().HasKey("saved"));  // live readers see every change at once
    maker->Restart();
    EXPECT_EQ(s().GetInt("saved"), 1);
    EXPECT_FALSE(s().HasKey("unsaved"));
}

TEST_P(StoreTest, DeletionsAreSaved) {
    s().SetInt("a", 1);
    s().SetInt("b", 2);
    ASSERT_TRUE(s().Save());
    s().DeleteKey("a");
    // Deleting an absent key is harmless: the Save below must still succeed.
    s().DeleteKey("never-there");
    ASSERT_TRUE(s().Save());
    maker->Restart();
    EXPECT_FALSE(s().HasKey("a"));
    EXPECT_EQ(s().GetInt("b"), 2);
}

TEST_P(StoreTest, DeleteAllThenSetKeepsOnlyTheNewKeys) {
    s().SetInt("old1", 1);
    s().SetString("old2", "x");
    ASSERT_TRUE(s().Save());
    s().DeleteAll();
    s().SetInt("new", 9);
    // old1 is both cleared and set again before one Save, so the clearing has to take effect
    // before the new values; the other way round would lose the 4.
    s().SetInt("old1", 4);
    ASSERT_TRUE(s().Save());
    maker->Restart();
    EXPECT_EQ(s().GetInt("old1"), 4);
    EXPECT_FALSE(s().HasKey("old2"));
    EXPECT_EQ(s().GetInt("new"), 9);
}

TEST_P(StoreTest, UnusualKeysAndValuesRoundTripExactly) {
    // The length is given because building from the literal alone would stop at the NUL and leave
    // just "a".
    const std::string withNul("a\0b", 3);
    // Spliced into SQL text, this key would end its string literal early; it has to come back as
    // plain data.
    const std::string quoteKey = "x'); DROP TABLE preferences; --";
    s().SetString("", "empty key");
    s().SetString(withNul, withNul);
    s().SetString(quoteKey, "'\"");
    s().SetString("unicode", "Tiếng Việt 中文 عربى");
    s().SetString("long", std::string(100000, 'z'));
    s().SetString("blank", "");
    s().SetInt("min", std::numeric_limits<int>::min());
    s().SetInt("max", std::numeric_limits<int>::max());
    s().SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    s().SetFloat("inf", -std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, hence the isnan check below. SQLite turns a NaN bound as a
    // double into NULL, so this value is easily lost.
    s().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    s().SetFloat("third", 1.0f / 3.0f);
    ASSERT_TRUE(s().Save());
    maker->Restart();

    EXPECT_EQ(s().GetString(""), "empty key");
    EXPECT_EQ(s().GetString(withNul), withNul);
    EXPECT_EQ(s().GetString(quoteKey), "'\"");
    EXPECT_EQ(s().GetString("unicode"), "Tiếng Việt 中文 عربى");
    EXPECT_EQ(s().GetString("long").size(), 100000u);
    EXPECT_TRUE(s().HasKey("blank"));
    // A stored empty string is a value, not an absence, so the fallback must not appear.
    EXPECT_EQ(s().GetString("blank", "fallback"), "");
    EXPECT_EQ(s().GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(s().GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(s().GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s().GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(s().GetFloat("nan")));
    EXPECT_EQ(s().GetFloat("third"), 1.0f / 3.0f);
    EXPECT_FALSE(s().HasKey("a"));  // the key holding a NUL is not cut short at it
}

// The generator's names replace the default index, giving test names that end in /Memory or
// /Sqlite.
INSTANTIATE_TEST_SUITE_P(Stores, StoreTest, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "Sqlite" : "Memory"; });

TEST(MemoryPreferenceStore, AFailedSaveKeepsTheChangesPendingForTheNextOne) {
    MemoryPreferenceStore s;
    s.SetInt("a", 1);
    s.SetFailSaves(true);
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(s.HasUnsavedChanges());
    s.SetFailSaves(false);
    EXPECT_TRUE(s.Save());
    s.RevertToSaved();
    EXPECT_EQ(s.GetInt("a"), 1);
    // Two Save calls so far, one refused and one written: only the written one counts.
    EXPECT_EQ(s.SaveCount(), 1);
    EXPECT_TRUE(s.Save());  // nothing pending: no write
    EXPECT_EQ(s.SaveCount(), 1);
}

}  // namespace
