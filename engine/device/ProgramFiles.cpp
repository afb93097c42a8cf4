/*
 * Reads the Linux link /proc/self/exe to find the running binary and works out the data folder
 * from it, reporting a failed lookup as an empty path instead of an exception.
 */
#include "engine/device/ProgramFiles.h"

#include <system_error>

namespace eng {

namespace fs = std::filesystem;

fs::path ProgramFiles::ExecutablePath() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return self;
}

fs::path ProgramFiles::InstalledDataDir(std::string_view name, std::string_view marker) {
    const fs::path exe = ExecutablePath();
    if (exe.empty()) return {};
    const fs::path bin = exe.parent_path();
    if (bin.filename() != "bin") return {};
    // For example, /usr/bin/game with the name "game" gives /usr/share/game.
    const fs::path share = bin.parent_path() / "share" / fs::path(name);
    std::error_code ec;
    if (!fs::exists(share / fs::path(marker), ec)) return {};
    return share;
}

}  // namespace eng
