#pragma once
// The identity of this build: the release version and the commit it was built from, as
// `--version` prints them and as a replay or a bug report names the build. The definitions
// are generated at build time (cmake/BuildInfo.cmake).

namespace eng {

class BuildInfo {
public:
    static const char* Version();  // "0.9.0"
    static const char* Commit();   // "1a2b3c4d5e6f" or "1a2b3c4d5e6f-dirty", "unknown" outside git
    // "0.9.0 (1a2b3c4d5e6f)".
    static const char* Identity();
};

}  // namespace eng
