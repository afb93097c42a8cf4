#pragma once
// Plays the run: before every frame it reads the track ahead (LaneMap), plans a way through
// it (RunPlanner) and makes the first move of that plan with the finger, as a player's swipe
// or double tap, once the move is due. It rolls under high barriers, jumps low ones, runs up
// ramps onto trains, changes lanes around the rest, and puts on a hoverboard when no way is
// left. It makes for the items of the accepted mission and the challenge's next letter when
// a safe way reaches them. Unless asked to take them, it keeps off the bonus-road pads and the balloons. In a
// flight it steers for the coins laid in the air. It never revives: that is a script's
// decision. On the menu, when asked to, it taps to play.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/sim/LaneMap.h"
#include "app/sim/RunPlanner.h"

namespace eng {
class SceneObject;
}

namespace zd {
class HeroController;
class ItemInformation;
class TerrainController;
}  // namespace zd

namespace app::sim {

class Finger;

class Autopilot {
public:
    // Starts runs from the menu itself (a simulation without a script).
    bool tapToPlay = false;
    // Prints every decision to standard error.
    bool trace = false;
    // Takes the bonus road and the balloon rides instead of keeping off their items.
    bool takeRides = false;

    void BeforeFrame(Finger& finger);
    // The world is going away: nothing read from it is kept.
    void Forget();

    // How often it acted, for the summary and tests.
    struct Counts {
        int64_t swipes = 0, boards = 0, plansWithoutWay = 0;
    };
    const Counts& GetCounts() const { return counts_; }

private:
    // No move of the runner is under way (a roll may be: moves can cut it short).
    static bool Free(const zd::HeroController& hero);
    void Play(zd::HeroController& hero, Finger& finger);
    void FollowGuide(zd::HeroController& hero, Finger& finger);
    void Fly(const zd::HeroController& hero, Finger& finger);
    void PutOnBoard(Finger& finger);
    void Act(RunPlanner::Move move, Finger& finger);
    void TraceMap(const RunPlanner::Runner& start, const RunPlanner::Plan& plan) const;
    // The nearest item on the ground the accepted mission or challenge wants, within the
    // planner's horizon, as the planner's goal.
    void FindGoal(const zd::TerrainController& track, float trackSpeed, RunPlanner::Abilities& abilities);
    bool LaysTokens(const eng::SceneObject& piece);

    LaneMap map_;
    RunPlanner planner_;
    Counts counts_;
    std::vector<zd::ItemInformation*> items_;  // reused between plans
    // Track pieces by name: whether the piece lays mission items or letters at all. Few do,
    // and looking through every piece's items before every plan would cost a third of a run.
    std::unordered_map<std::string, bool> piecesWithTokens_;
    RunPlanner::Plan lastPlan_;
    RunPlanner::Runner lastStart_;
    int64_t lastPlanFrame_ = -1000;
    int64_t frame_ = 0;
    int64_t rollStartFrame_ = -1;  // when the roll under way began
    int quietFrames_ = 0;          // frames to wait after a move before reading the runner again
    bool tappedToPlay_ = false;
    bool tappedGuideButton_ = false;
};

}  // namespace app::sim
