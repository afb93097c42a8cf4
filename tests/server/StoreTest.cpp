// The store's schema steps, on a real SQLite file: a store left at an older version is brought
// up to date, and one written by a newer server is left alone.

#include "server/Store.h"

#include <gtest/gtest.h>

#include "server/SqliteConnection.h"
#include "tests/server/ServerProcess.h"

namespace {

TEST(Store, MigratesOlderSchemasAndRefusesNewerOnes) {
    zdtest::TempFolder dir("store");
    const auto file = dir.path / "scores.db";
    ASSERT_TRUE(zds::Store::Open(file.string(), 1));
    {
        // As a server of schema 2 left it: no index for the race list yet.
        auto db = zds::SqliteConnection::Open(file);
        ASSERT_TRUE(db->Script(
            "DROP INDEX records_raced; ALTER TABLE records DROP COLUMN verified; DROP TABLE events; "
            "DELETE FROM schema_migrations WHERE version > 2"));
    }
    {
        auto old = zds::Store::Open(file.string(), 1, false);
        ASSERT_TRUE(old);
        EXPECT_EQ(old->SchemaVersion(), 2);
    }
    auto store = zds::Store::Open(file.string(), 2);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->SchemaVersion(), zds::Store::LatestSchemaVersion());
    auto db = zds::SqliteConnection::Open(file);
    const auto index = db->Query("SELECT count(*) FROM sqlite_master WHERE name = 'records_raced'", {});
    ASSERT_TRUE(index);
    EXPECT_EQ((*index)[0][0], "1");
    // The shipped table was not seeded twice.
    EXPECT_EQ(store->Missions()->size(), 30u);

    ASSERT_TRUE(db->Script("INSERT INTO schema_migrations(version) VALUES(99)"));
    EXPECT_FALSE(zds::Store::Open(file.string(), 1));
}

}  // namespace
