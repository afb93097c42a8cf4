#pragma once
// The game's store: one SQLite file with one table (key, type, value). The values are read
// once at open; Save() writes the pending changes in one transaction with full syncing, so a
// killed process leaves every key with its old or its new value, never a torn one.
//
// A file that is not a usable store (not a database, damaged, another schema) is renamed to
// "<name>.broken-<n>" with one "SAVE:" log line, and what of it can still be read carries over
// into a new file: the only copy of a player's progress is never overwritten.
//
// An error that can pass (a full disk, an I/O error, another process holding the file, a
// read-only folder) is no damage: the file stays where it is, what can be read of it is read
// (read-only if need be) and kept in memory, and every later save tries to write again. A file
// that cannot even be read for now is never written during that session, so values the game
// could not see are never replaced by its defaults.

#include <filesystem>
#include <memory>
#include <string>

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

    // Moves `file` (with its side files) to the first free "<file>.broken-<n>"; the new path,
    // or empty with `why` set.
    static std::filesystem::path SetFileAside(const std::filesystem::path& file, std::string& why);

    enum class Access {
        writable,  // saves go to the file
        readOnly,  // the values were read; the file cannot be written for now
        unread,    // the file could not be read for now; nothing is written to it
    };
    Access CurrentAccess() const { return access_; }
    bool SavesFailing() const override;

protected:
    bool Commit(const Changes& changes) override;

private:
    SqlitePreferenceStore(std::filesystem::path file, sqlite3* db);
    bool ReopenForWriting();
    bool Fail(const char* what);
    const char* Write(const Changes& changes);

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    sqlite3* db_ = nullptr;
    Access access_ = Access::writable;
    bool failing_ = false;  // the last write failed (logged once until one succeeds)
    int writeError_ = 0;    // why the last write failed
    std::string writeWhy_;
};

}  // namespace eng
