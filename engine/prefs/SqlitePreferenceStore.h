#pragma once
// The game's store: one SQLite file with one table (key, type, value). The values are read
// once at open; Save() writes the pending changes in one transaction with full syncing, so a
// killed process leaves every key with its old or its new value, never a torn one.
//
// A file that is not a usable store (not a database, damaged, another schema) is renamed to
// "<name>.broken-<n>" with one "SAVE:" log line and the store starts empty: the only copy of
// a player's progress is never overwritten.

#include <filesystem>
#include <memory>

#include "engine/prefs/CachedPreferenceStore.h"

struct sqlite3;

namespace eng {

class SqlitePreferenceStore : public CachedPreferenceStore {
public:
    // Nullptr (with a "SAVE:" line) only when no database can be made at that path at all.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // Where a damaged file was moved when this store was opened (empty when none was).
    const std::filesystem::path& SetAsidePath() const { return setAside_; }

protected:
    bool Commit(const Changes& changes) override;

private:
    SqlitePreferenceStore(std::filesystem::path file, sqlite3* db);

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    sqlite3* db_ = nullptr;
};

}  // namespace eng
