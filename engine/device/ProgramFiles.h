#pragma once
// Where the running program and its installed data are. An installed program finds its data
// next to itself the way the file-system hierarchy lays it out (<prefix>/bin/NAME and
// <prefix>/share/NAME), so the same binary runs from any prefix or package root.

#include <filesystem>
#include <string_view>

namespace eng {

class ProgramFiles {
public:
    // The running executable's own path; empty when the system does not say.
    static std::filesystem::path ExecutablePath();
    // <prefix>/share/<name> for an executable in <prefix>/bin, when that folder holds
    // `marker`; empty otherwise (a program run from its build folder).
    static std::filesystem::path InstalledDataDir(std::string_view name, std::string_view marker);
};

}  // namespace eng
