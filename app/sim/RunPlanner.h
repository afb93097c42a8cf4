#pragma once
// Finds a way through the lane map: a search over the coming frames in which the runner, in
// a lane and on a floor height, may run on (up ramps, off ledges), jump, roll, or change lane,
// each move taking the frames and room the game's runner takes for it. Moves are modelled
// on the runner's own numbers: a lane change of 5 at 25 units per second; a jump rising at
// 18 units per second over 100 frames of slowing, 5 high (7 with sneakers), hanging 0.2 s
// (0.5 s), then falling under gravity 50 after a push of 14 x game speed; a roll of 45
// frames with half the height. A move asked for now starts moving in the next frame.
//
// Among the ways that reach the horizon the cheapest wins: fewest moves, lane changes as
// early as they can be, jumps and rolls as late as the map's margins allow (so they clear
// what they are for by that margin), a lane change before a jump up onto something, the
// middle lane a little before the outer ones. A goal (an item worth picking up, in a lane at
// a frame) pulls the way into its lane: passing it in another lane costs a little more than
// two lane changes, so a safe way there wins when it takes no more. When no way
// reaches the horizon, the plan that gets furthest is given, marked as such.
//
// The search keeps its states in fixed arrays: planning allocates nothing.

#include <array>
#include <cstdint>

#include "app/sim/LaneMap.h"

namespace app::sim {

class RunPlanner {
public:
    enum class Move : uint8_t { none, left, right, up, down };

    static constexpr int kRollFrames = 45;
    static constexpr int kNoGoal = -9;
    static constexpr int kMaxCurve = 120;
    static constexpr float kLaneSpeed = 25.0f;  // units per second of a lane change
    static constexpr float kStepUp = 0.6f;      // a floor this much higher per frame is walked onto
    static constexpr float kDropSnap = 0.3f;    // a floor this much lower is fallen to

    struct Runner {
        int lane = 0;      // -1, 0, +1
        float floor = 0;   // height of the feet
        int rollLeft = 0;  // frames of a roll still to come (0: standing)
    };
    struct Abilities {
        float gameSpeed = zd::Modules::Initial::speedGame();  // the pushes down scale with it
        bool sneakers = false;                                // jumps are 7 high when the sky above allows
        int latency = 1;                                      // the first frame from which a move may start
        // The lane (-1, 0, +1) of something to pick up, reached at goalFrame; kNoGoal for none.
        int goalLane = kNoGoal;
        int goalFrame = 0;
    };
    struct Plan {
        bool way = false;  // the plan reaches the horizon
        Move first = Move::none;
        int firstFrame = -1;  // when the first move starts (-1: running on is enough)
        int reach = 0;        // the furthest frame the plan reaches
        int moves = 0;
        int searched = 0;  // states looked at
    };

    Plan Find(const LaneMap& map, const Runner& start, const Abilities& abilities);

    // Height above take-off of a jump, for each frame after it starts, until it is back at the
    // take-off height; returns the number of frames (and, if asked, how many of them fall).
    static int JumpCurve(bool sneakers, float gameSpeed, std::array<float, kMaxCurve>& y,
                         int* descentFrames = nullptr);
    // Frames a lane change takes.
    static int LaneFrames();

private:
    static constexpr int kFrames = LaneMap::kFrames;
    static constexpr int kMaxNodes = 40;

    struct Node {
        int8_t lane = 0;
        uint8_t roll = 0;
        float floor = 0;
        float cost = 0;
        int16_t parentFrame = -1;
        int8_t parentIndex = -1;
        Move move = Move::none;  // the move that led here from the parent (none: ran on)
        int16_t moveFrame = -1;  // the frame that move started from
    };
    struct Ref {
        int16_t frame = -1;
        int8_t index = -1;
    };

    void Expand(int frame, int index);
    bool RunAhead(int frame, int index, const Node& n);
    void Run(int frame, int index, const Node& n, uint8_t roll, float extraCost, Move move);
    void Jump(int frame, int index, const Node& n);
    // Where a jump from that lane and floor at that frame ends: the map alone decides.
    struct Flight {
        enum class End : uint8_t { blocked, horizon, landed, falling };
        End end = End::blocked;
        bool power = false;
        int8_t lane = 0;
        float floor = 0;
        int j = 0;         // frames after take-off of its end (horizon, landed)
        float height = 0;  // the top landed on, or the height it starts falling from
    };
    Flight JumpFlight(int frame, int lane, float floor) const;
    void ChangeLane(int frame, int index, const Node& n, int direction);
    // The frames of a lane change in which the runner's box meets each column it crosses:
    // the same for every change, so worked out once.
    struct LaneSweep {
        int frames = 0, sourceLast = 0, gapFirst = 0, gapLast = 0, destFirst = 0;
    };
    static LaneSweep MakeLaneSweep();
    // Comes down from `height` (moving down at `speed`) from `frame` on: the node where it lands.
    void Fall(int frame, int index, const Node& n, int lane, float height, float speed, float cost, Move move,
              int moveFrame);
    void Add(int frame, const Node& node);
    static int Tenths(float floor);
    // The lane the runner is in at `frame`, on the way that led to the node.
    static int LaneAt(const Node& n, int frame);
    // The first frame after `frame`, within `within`, where [floor + lo, floor + hi] is not free
    // in the lane, or -1.
    int NextBlocked(int lane, int frame, float floor, float lo, float hi, int within) const;
    void PrepareRoad();
    // Some frame from `first` to `last` has the standing body on the road blocked in the column.
    bool BlockedBetween(int column, int first, int last) const;
    // Rolls still to run are told apart by nine frames at a time: enough to choose well, few
    // enough to keep the search small.
    static int RollBucket(int roll) { return roll == 0 ? 0 : 1 + (roll - 1) / 9; }
    float LaneCost(int lane) const { return lane == 0 ? 0.0f : 0.001f; }
    bool HasGoal() const { return abilities_.goalLane != kNoGoal; }
    // Away from the goal's lane before the goal is reached: a lane change toward it is worth a look.
    bool WantsGoal(const Node& n, int frame) const {
        return HasGoal() && n.lane != abilities_.goalLane && frame < abilities_.goalFrame;
    }
    // Passing the goal in another lane: a little more than two lane changes.
    static constexpr float kGoalMiss = 2.5f;

    const LaneMap* map_ = nullptr;
    Abilities abilities_;
    std::array<float, kMaxCurve> normalCurve_{}, powerCurve_{};
    int normalFrames_ = 0, powerFrames_ = 0, normalDescent_ = 0, powerDescent_ = 0;
    float curveGameSpeed_ = -1;
    std::array<std::array<Node, kMaxNodes>, kFrames> nodes_{};
    std::array<uint8_t, kFrames> counts_{};
    // What Add tells each node apart by (lane, roll bucket, floor in tenths), kept beside it.
    std::array<std::array<int, kMaxNodes>, kFrames> keys_{};
    // For each lane on the road (floor 0): the next frame the standing body, or the head of it,
    // meets something.
    std::array<std::array<int16_t, kFrames>, 3> nextBody_{}, nextHead_{};
    // For each column, how many of the frames before each frame have the standing body on
    // the road blocked.
    std::array<std::array<int16_t, kFrames + 1>, LaneMap::kColumns> blockedRoad_{};
    // For each lane, how many of the frames before each frame have the road under the runner.
    std::array<std::array<int16_t, kFrames + 1>, 3> roadFloor_{};
    // The flights of the frame being expanded.
    std::array<Flight, kMaxNodes> flights_{};
    int flightCount_ = 0;
    int flightsFrame_ = -1;
    Node best_;  // cheapest node past the horizon
    bool haveBest_ = false;
    Ref furthest_;
};

}  // namespace app::sim
