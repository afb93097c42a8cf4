#pragma once
// What every windowless run shares (the --headless command, the scenario runner, benchmarks):
// a seeded random source, a fixed device (identifier, language, clock that follows game
// frames, no network), and the saved progress opened in the data directory.

#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

struct HeadlessConfig {
    uint64_t seed = 1;
    std::filesystem::path dataDir;     // created when missing
    std::filesystem::path contentDir;  // the game's data files
};

// Makes the data folder when missing; false with the reason when it cannot hold the saves (a
// file in its place, no rights).
bool MakeDataDir(const std::filesystem::path& dir, std::string& why);

// Claims the data folder for this run; false, with one line on standard error, when another
// running game holds it.
bool ClaimDataDir(const std::filesystem::path& dir, const char* command);

// Seeds, fixes the device facts and opens the store; false (with a message) when the data
// directory cannot be used.
bool PrepareHeadlessRun(const HeadlessConfig& config);

// Moves the device clock with the game's frames so a seeded run sees the same dates.
class HeadlessClock {
public:
    void Advance(double frameSeconds);

private:
    double pendingMs_ = 0;
};

}  // namespace app
