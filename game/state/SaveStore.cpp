#include "game/state/SaveStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/prefs/UserDataDirectory.h"

namespace zd {

namespace {

// Earlier builds kept the identifier in the user's data folder whatever the data folder was;
// a store they made elsewhere is keyed by that one, so it moves in beside the store.
std::filesystem::path FormerIdentifierFile(const std::filesystem::path& dataDir) {
    std::error_code ec;
    const auto home = eng::DefaultUserDataDirectory();
    if (home.empty() || !std::filesystem::exists(dataDir / SaveStore::kFileName, ec)) return {};
    if (std::filesystem::equivalent(home, dataDir, ec)) return {};
    return home / eng::Device::kIdentifierFile;
}

// The lock files this process holds (by device and inode, so a folder renamed while held is
// still known), each with its descriptor, kept open for good.
std::map<std::pair<dev_t, ino_t>, int>& Claimed() {
    static std::map<std::pair<dev_t, ino_t>, int> claimed;
    return claimed;
}

}  // namespace

bool SaveStore::Claim(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    const std::filesystem::path lock = dataDir / kLockFileName;
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A folder that cannot take a lock file cannot take saves either: nothing to guard.
        eng::Log::Warning("SAVE: cannot make " + lock.string() +
                          "; not guarding the folder against a second game");
        return true;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && Claimed().count({st.st_dev, st.st_ino})) {
        ::close(fd);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return false;
        eng::Log::Warning("SAVE: cannot lock " + lock.string() + ": " + std::strerror(error));
        return true;
    }
    Claimed()[{st.st_dev, st.st_ino}] = fd;
    return true;
}

bool SaveStore::Open(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (!Claim(dataDir)) {
        eng::Log::Error("SAVE: another running game holds " + dataDir.string() +
                        "; progress is kept in memory only");
        eng::Preferences::Use(nullptr);
        return false;
    }
    eng::Device::KeepIdentifierIn(dataDir, FormerIdentifierFile(dataDir));
    auto store = eng::SqlitePreferenceStore::Open(dataDir / kFileName);
    if (!store) {
        eng::Log::Warning("SAVE: no store could be made in " + dataDir.string() +
                          "; progress is kept in memory only");
        // Its saves fail, so the player is told that nothing is being kept.
        auto memory = std::make_unique<eng::MemoryPreferenceStore>();
        memory->SetFailSaves(true);
        eng::Preferences::Use(std::move(memory));
        return false;
    }
    eng::Preferences::Use(std::move(store));
    return true;
}

void SaveStore::KeepAside(const std::string& why) {
    auto* file = dynamic_cast<eng::SqlitePreferenceStore*>(&eng::Preferences::Store());
    if (!file) {
        // Nothing durable to protect in a store of memory only.
        eng::Log::Error("SAVE: " + why);
        return;
    }
    const std::filesystem::path path = file->File();
    eng::Preferences::Use(nullptr);  // closes the file
    std::string failure;
    const std::filesystem::path aside = eng::SqlitePreferenceStore::SetFileAside(path, failure);
    if (aside.empty()) {
        eng::Log::Error("SAVE: " + why + "; it cannot be moved aside (" + failure +
                        "), so nothing is saved this session");
        return;
    }
    eng::Log::Error("SAVE: " + why + "; kept the store as " + aside.string() +
                    " and started from the defaults");
    auto fresh = eng::SqlitePreferenceStore::Open(path);
    if (fresh) eng::Preferences::Use(std::move(fresh));
}

bool SaveStore::OpenDefault() {
    return Open(eng::UserDataDirectory());
}

}  // namespace zd
