#pragma once
// Follows one run from the outside, frame by frame: when play began, the seconds spent
// running (game time in play, on the bonus road or flying; not in the intro, a crash or a
// pause), the score and coins, the revives, and what ended it. A run whose score stands still
// for kStallSeconds of running has stalled (the game waits for something that does not come):
// it ends there, without the time it stood still.

#include <string>

#include "game/state/Modules.h"

namespace eng {
class World;
}

namespace app::sim {

struct RunSummary {
    bool started = false;  // a run has reached play
    bool ended = false;    // and has ended for good (no revive came)
    double seconds = 0;
    float score = 0;
    int coins = 0;
    int revives = 0;
    std::string end;  // what ended it, or why the simulation stopped first
};

class RunRecord {
public:
    static constexpr double kStallSeconds = 30;

    // Reads the game after a frame.
    void AfterFrame(const eng::World& world);
    // The world is going away: the run in progress ends here (as "restart").
    void Interrupt(const std::string& why);
    const RunSummary& Summary() const { return summary_; }
    // A summary for printing: a run still going ends with `why`.
    RunSummary Final(const std::string& why) const;

private:
    void OnCrash(const eng::World& world);
    static bool Running(zd::StatusGame s);

    RunSummary summary_;
    zd::StatusGame last_ = zd::StatusGame::menu;
    float lastScore_ = 0;
    double stillSeconds_ = 0;  // running without the score moving
    bool waitingReviveOrEnd_ = false;
};

}  // namespace app::sim
