#pragma once
// Plays a replay again: the main scene made afresh with the replay's starting state (saved
// progress in memory, seed, device facts, screen; offline, as nothing from a network can be
// replayed), then its frames one by one. A window draws World() between steps; a verifier
// runs it headless within a time budget.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "game/tools/Replay.h"

namespace eng {
class World;
class ReplayedHttp;
}  // namespace eng

namespace zd {

struct ReplayOutcome {
    bool complete = false;  // every frame ran
    bool diverged = false;  // the game went elsewhere than the recording (a press found no button)
    std::string why;        // why not
    uint64_t frames = 0;
    float score = 0;  // the last run's
    int coins = 0;
    float distance = 0;
    bool runEnded = false;  // the last run had ended when the replay stopped
    uint64_t hash = 0;      // the world's state when it stopped
};

class ReplayPlayer {
public:
    ReplayPlayer(const Replay& replay, const std::filesystem::path& contentDir);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // One recorded frame; false once there is none left or the replay cannot go on.
    bool Step();
    bool Done() const { return next_ >= replay_.frames.size() || failed_; }
    eng::World& World() { return *world_; }
    const Replay& Recorded() const { return replay_; }
    // The frame the next Step() plays.
    size_t Next() const { return next_; }
    ReplayOutcome Outcome() const;

    // The build identity a replay must carry to be played by this build with that content.
    static bool SameBuild(const Replay& replay, const std::filesystem::path& contentDir, std::string& why);
    // Plays it all headless; stops (incomplete) once `budget` of this machine's time is spent.
    static ReplayOutcome PlayHeadless(const Replay& replay, const std::filesystem::path& contentDir,
                                      std::chrono::duration<double> budget);
    // The final state hash of a world, as every replay check compares it.
    static uint64_t Hash(const eng::World& world);

private:
    double Travelled() const;

    const Replay& replay_;
    double runStart_ = 0;
    eng::ReplayedHttp* network_ = nullptr;
    std::unique_ptr<eng::World> world_;
    size_t next_ = 0;
    double clockSeconds_ = 0;
    int64_t clockMillis_ = 0;
    bool failed_ = false;
    bool diverged_ = false;
    std::string why_;
};

}  // namespace zd
