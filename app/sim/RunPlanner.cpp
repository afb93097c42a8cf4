#include "app/sim/RunPlanner.h"

#include <algorithm>
#include <cmath>

namespace app::sim {

namespace {

constexpr float kDt = 1.0f / LaneMap::kFramesPerSecond;
constexpr float kGravity = 50.0f;
// Heights of the body above its feet, standing and rolling. Each clearance test spans one of these
// from the floor up.
constexpr float kStand = 2.0f, kRolled = 1.0f;
// A body below this has fallen out of the world.
constexpr float kVoid = -20.0f;
// How far ahead something in the lane makes a lane change worth looking at.
constexpr int kLaneLookAhead = 90;
// Frames after a landing before the runner takes the next move.
constexpr int kSettleFrames = 2;

// A way costs the sum of its moves plus small terms that settle ties, and the lowest sum wins.
// Move costs are large beside the ties, so one jump (1.6 at most) beats two lane changes (2.0 at
// least).
constexpr float kMoveCost = 1.0f;
constexpr float kJumpCost = 1.3f;
constexpr float kRollCost = 1.3f;
// Added per frame, so it orders moves by time: a lane change pays for frames already passed, a
// jump or roll for frames still to come. Over 150 frames that is 0.3, the gap between the move
// costs: a lane change at frame 149 costs 1.298, a jump there 1.302, before lane costs.
constexpr float kTiming = 0.002f;
// Charged once, in Add, to a way that ends in an outer lane. LaneCost charges the frames spent
// there separately.
constexpr float kOuterEnd = 0.1f;
// Jumping up onto a train or a walkway is possible, but a lane change is the surer way.
constexpr float kClimbCost = 0.6f;

// Jumps: rise per frame at speed / (1 + 0.01 per frame, at most 1.5), hang, then fall.
constexpr float kJumpSpeedNormal = 18.0f, kJumpSpeedPower = 20.0f;
constexpr float kJumpHeightNormal = 5.0f, kJumpHeightPower = 7.0f;
constexpr float kHangNormal = 0.2f, kHangPower = 0.5f;
// Sneakers give the plain jump under anything lower than this above the ray point (y + 1).
constexpr float kPowerCeiling = 1.0f + 7.0f + 3.6f;

}  // namespace

// Distance over distance per frame, rounded up: 5 / (25 / 60) = 12 frames. The small subtraction
// keeps a float result just above 12 from becoming 13.
int RunPlanner::LaneFrames() {
    return static_cast<int>(std::ceil(LaneMap::kLaneSpacing / (kLaneSpeed * kDt) - 1e-4f));
}

// Steps the jump frame by frame in three parts: a slowing rise, a hang at the top, and a pushed
// fall. At game speed 0.78 the plain jump takes 19 + 12 + 17 = 48 frames and the sneaker jump 24 +
// 30 + 22 = 76, both within kMaxCurve, which bounds every loop here.
int RunPlanner::JumpCurve(bool sneakers, float gameSpeed, std::array<float, kMaxCurve>& y,
                          int* descentFrames) {
    const float speed = sneakers ? kJumpSpeedPower : kJumpSpeedNormal;
    const float top = sneakers ? kJumpHeightPower : kJumpHeightNormal;
    const int hang = static_cast<int>(std::ceil((sneakers ? kHangPower : kHangNormal) / kDt - 1e-4f));
    int n = 0;
    float h = 0, slow = 1;
    while (h < top && n < kMaxCurve) {
        // The divisor grows before it is used, so the first frame already rises by 0.3 / 1.01 in a
        // plain jump.
        slow = std::min(slow + 0.01f, 1.5f);
        h = std::min(top, h + speed / slow * kDt);
        y[static_cast<size_t>(n++)] = h;
    }
    for (int i = 0; i < hang && n < kMaxCurve; ++i)
        y[static_cast<size_t>(n++)] = top;
    const float push = 14.0f * gameSpeed;
    int descent = 0;
    for (int i = 1; n < kMaxCurve; ++i) {
        const float t = static_cast<float>(i) * kDt;
        // The fall is computed from its start rather than summed, in the same form as in Fall, so
        // Fall can carry on from its last frame. The value is clamped so that the curve ends
        // exactly at the take-off height.
        const float v = top - push * t - 0.5f * kGravity * t * t;
        y[static_cast<size_t>(n++)] = std::max(v, 0.0f);
        descent = i;
        if (v <= 0) break;
    }
    if (descentFrames) *descentFrames = descent;
    return n;
}

int RunPlanner::LaneAt(const Node& n, int frame) {
    // A lane change counts as in the new lane from halfway across.
    const bool changing = n.move == Move::left || n.move == Move::right;
    static const int halfway = LaneFrames() / 2;
    if (!changing || n.moveFrame < 0 || frame >= n.moveFrame + halfway) return n.lane;
    return n.lane + (n.move == Move::left ? 1 : -1);
}

int RunPlanner::Tenths(float floor) {
    // std::lround(floor * 10) without the library call: the floors are far inside the range
    // where a float's fraction is exact.
    const float x = floor * 10;
    int t = static_cast<int>(x);
    const float fraction = x - static_cast<float>(t);
    if (fraction >= 0.5f)
        ++t;
    else if (fraction <= -0.5f)
        --t;
    return t;
}

void RunPlanner::Add(int frame, const Node& given) {
    // The node is read field by field and copied whole only once kept: it was just written
    // field by field, and a whole read of it at once would wait for those writes.
    float cost = given.cost;
    if (HasGoal() && given.parentFrame < abilities_.goalFrame && frame >= abilities_.goalFrame &&
        LaneAt(given, abilities_.goalFrame) != abilities_.goalLane)
        cost += kGoalMiss;
    if (frame >= kFrames) {
        Node end = given;
        end.cost = cost;
        if (end.lane != 0) end.cost += kOuterEnd;
        if (!haveBest_ || end.cost < best_.cost) {
            best_ = end;
            haveBest_ = true;
        }
        return;
    }
    auto& list = nodes_[static_cast<size_t>(frame)];
    auto& keys = keys_[static_cast<size_t>(frame)];
    uint8_t& count = counts_[static_cast<size_t>(frame)];
    // Nodes are told apart by lane, roll bucket and floor in tenths.
    const int key = Tenths(given.floor) * 64 + (given.lane + 1) * 16 + RollBucket(given.roll);
    for (int i = 0; i < count; ++i) {
        if (keys[static_cast<size_t>(i)] != key) continue;
        Node& o = list[static_cast<size_t>(i)];
        if (cost < o.cost) {
            o = given;
            o.cost = cost;
        }
        return;
    }
    int at = count;
    if (count == kMaxNodes) {
        at = 0;
        for (int i = 1; i < count; ++i)
            if (list[static_cast<size_t>(i)].cost > list[static_cast<size_t>(at)].cost) at = i;
        if (!(cost < list[static_cast<size_t>(at)].cost)) return;
    } else {
        ++count;
    }
    keys[static_cast<size_t>(at)] = key;
    list[static_cast<size_t>(at)] = given;
    list[static_cast<size_t>(at)].cost = cost;
    if (frame > furthest_.frame) furthest_ = {static_cast<int16_t>(frame), static_cast<int8_t>(count - 1)};
}

// Follows the falling body frame by frame until it lands, hits something, leaves the world or
// reaches the horizon. The landing state takes its parent from the given node, so the whole move
// and its fall form one link back to the state where it began.
void RunPlanner::Fall(int frame, int index, const Node& from, int lane, float height, float speed, float cost,
                      Move move, int moveFrame) {
    const int column = LaneMap::LaneColumn(lane);
    float y = height;
    for (int j = 1; frame + j < kFrames; ++j) {
        const float t = static_cast<float>(j) * kDt;
        const float next = height - speed * t - 0.5f * kGravity * t * t;
        const int f = frame + j;
        // The landing is looked for before the clearance test: the body's new position already
        // reaches into the box it lands on, and would count as blocked.
        const float top = map_->TopBetween(column, f, next, y);
        if (top != LaneMap::kNoFloor) {
            for (int k = 0; k <= kSettleFrames; ++k)
                if (!map_->Free(column, f + k, top, top + kStand)) return;
            Node n;
            n.lane = static_cast<int8_t>(lane);
            n.floor = top;
            // The settling frames are paid for here, because the state is filed only after them
            // and nothing in between is expanded. Its roll stays 0, so a fall ends a roll.
            n.cost = cost + LaneCost(lane) * static_cast<float>(j + kSettleFrames);
            n.parentFrame = from.parentFrame;
            n.parentIndex = from.parentIndex;
            n.move = move;
            n.moveFrame = static_cast<int16_t>(moveFrame);
            Add(f + kSettleFrames, n);
            return;
        }
        if (next < kVoid) return;
        if (!map_->Free(column, f, next, next + kStand)) return;
        y = next;
    }
    // Still falling at the horizon: as far as the map knows, it is a way.
    Node n = from;
    n.lane = static_cast<int8_t>(lane);
    n.cost = cost;
    n.move = move;
    n.moveFrame = static_cast<int16_t>(moveFrame);
    Add(kFrames, n);
    (void)index;
}

// Advances one frame in the same lane, and also starts a roll when called with a full roll count
// and a move. With no floor at or below the feet the branch ends; a fall is tried only when there
// is a floor further down.
void RunPlanner::Run(int frame, int index, const Node& n, uint8_t roll, float extraCost, Move move) {
    const int column = LaneMap::LaneColumn(n.lane);
    const int f = frame + 1;
    Node next;
    next.lane = n.lane;
    next.parentFrame = static_cast<int16_t>(frame);
    next.parentIndex = static_cast<int8_t>(index);
    next.move = move;
    next.moveFrame = static_cast<int16_t>(move == Move::none ? -1 : frame);
    next.cost = n.cost + extraCost + LaneCost(n.lane);
    if (f >= kFrames) {
        next.floor = n.floor;
        Add(f, next);
        return;
    }
    // From a floor of 1.0, a top at 1.5 is walked onto, one at 0.8 is stepped down to, and one at
    // 0.6 is more than kDropSnap below and leads to a fall.
    const float floor = map_->FloorAtOrBelow(column, f, n.floor + kStepUp);
    if (floor == LaneMap::kNoFloor) return;
    if (floor < n.floor - kDropSnap) {
        // Off a ledge: the body is pushed down (7 x 2 x game speed) and falls.
        next.floor = n.floor;
        Fall(frame, index, next, n.lane, n.floor, 14.0f * abilities_.gameSpeed, next.cost, move,
             next.moveFrame);
        return;
    }
    const float height = roll > 0 ? kRolled : kStand;
    if (!map_->Free(column, f, floor, floor + height)) return;
    next.floor = floor;
    // A roll begun with 45 needs rolled height for the next 45 frames. In the last of them the
    // count is 1, and standing height must be free as well.
    next.roll = roll > 0 ? static_cast<uint8_t>(roll - 1) : 0;
    // The roll ends in this frame: the body is whole again.
    if (roll == 1 && !map_->Free(column, f, floor, floor + kStand)) return;
    Add(f, next);
}

RunPlanner::Flight RunPlanner::JumpFlight(int frame, int lane, float floor) const {
    const int column = LaneMap::LaneColumn(lane);
    Flight out;
    out.power =
        abilities_.sneakers && map_->CeilingAbove(column, frame, floor + kStand) >= floor + kPowerCeiling;
    const auto& curve = out.power ? powerCurve_ : normalCurve_;
    const int frames = out.power ? powerFrames_ : normalFrames_;
    float prev = floor;
    for (int j = 1; j <= frames; ++j) {
        const int f = frame + j;
        out.j = j;
        if (f >= kFrames) {
            out.end = Flight::End::horizon;
            return out;
        }
        const float bottom = floor + curve[static_cast<size_t>(j - 1)];
        if (bottom < prev) {
            const float top = map_->TopBetween(column, f, bottom, prev);
            if (top != LaneMap::kNoFloor) {
                bool clear = true;
                for (int k = 0; k <= kSettleFrames && clear; ++k)
                    clear = map_->Free(column, f + k, top, top + kStand);
                out.end = clear ? Flight::End::landed : Flight::End::blocked;
                out.height = top;
                return out;
            }
        }
        if (!map_->Free(column, f, bottom, bottom + kStand)) {
            out.end = Flight::End::blocked;
            return out;
        }
        prev = bottom;
    }
    out.end = Flight::End::falling;
    out.height = prev;
    return out;
}

void RunPlanner::Jump(int frame, int index, const Node& n) {
    // Nodes of a frame that differ only in their roll or cost take off alike: the flight is
    // worked out once for each lane and floor.
    if (flightsFrame_ != frame) {
        flightsFrame_ = frame;
        flightCount_ = 0;
    }
    const Flight* flight = nullptr;
    for (int i = 0; i < flightCount_ && !flight; ++i) {
        const Flight& k = flights_[static_cast<size_t>(i)];
        if (k.lane == n.lane && k.floor == n.floor) flight = &k;
    }
    Flight computed;
    if (!flight) {
        computed = JumpFlight(frame, n.lane, n.floor);
        computed.lane = n.lane;
        computed.floor = n.floor;
        if (flightCount_ < kMaxNodes) flights_[static_cast<size_t>(flightCount_++)] = computed;
        flight = &computed;
    }
    if (flight->end == Flight::End::blocked) return;
    const float cost = n.cost + kJumpCost + kTiming * static_cast<float>(kFrames - frame);
    Node carry;
    carry.lane = n.lane;
    carry.parentFrame = static_cast<int16_t>(frame);
    carry.parentIndex = static_cast<int8_t>(index);
    carry.floor = n.floor;
    switch (flight->end) {
        case Flight::End::horizon:
            carry.cost = cost;
            carry.move = Move::up;
            carry.moveFrame = static_cast<int16_t>(frame);
            Add(frame + flight->j, carry);
            return;
        case Flight::End::landed: {
            const float top = flight->height;
            Node landed = carry;
            landed.floor = top;
            landed.cost = cost + LaneCost(n.lane) * static_cast<float>(flight->j + kSettleFrames) +
                          (top > n.floor + kStepUp ? kClimbCost : 0.0f);
            landed.move = Move::up;
            landed.moveFrame = static_cast<int16_t>(frame);
            Add(frame + flight->j + kSettleFrames, landed);
            return;
        }
        case Flight::End::falling: {
            // Back at the take-off height with nothing under it: it goes on falling.
            const int frames = flight->power ? powerFrames_ : normalFrames_;
            const float descent = static_cast<float>(flight->power ? powerDescent_ : normalDescent_) * kDt;
            Fall(frame + frames, index, carry, n.lane, flight->height,
                 14.0f * abilities_.gameSpeed + kGravity * descent, cost, Move::up, frame);
            return;
        }
        case Flight::End::blocked:
            return;
    }
}

RunPlanner::LaneSweep RunPlanner::MakeLaneSweep() {
    LaneSweep s;
    s.frames = LaneFrames();
    s.gapFirst = s.frames + 1;
    s.destFirst = s.frames + 1;
    // The runner's box (1 wide) meets the source lane's obstacles (up to 2.1 either side of its
    // middle) until 2.6 across, the strip's walls between 1.6 and 3.4, the target's from 2.4 on.
    for (int j = 1; j <= s.frames; ++j) {
        const float x = std::min(kLaneSpeed * kDt * static_cast<float>(j), LaneMap::kLaneSpacing);
        if (x < 2.7f) s.sourceLast = j;
        if (x > 1.5f && x < 3.5f) {
            s.gapFirst = std::min(s.gapFirst, j);
            s.gapLast = j;
        }
        if (x > 2.3f) s.destFirst = std::min(s.destFirst, j);
    }
    return s;
}

void RunPlanner::ChangeLane(int frame, int index, const Node& n, int direction) {
    const int target = n.lane + direction;
    if (target < -1 || target > 1) return;
    const int source = LaneMap::LaneColumn(n.lane);
    const int gap = source + direction;
    const int dest = LaneMap::LaneColumn(target);
    static const LaneSweep sweep = MakeLaneSweep();
    const int frames = sweep.frames;
    const int sourceLast = sweep.sourceLast, gapFirst = sweep.gapFirst, gapLast = sweep.gapLast,
              destFirst = sweep.destFirst;
    const float cost = n.cost + kMoveCost + kTiming * static_cast<float>(frame);
    const Move move = direction < 0 ? Move::left : Move::right;
    const float h = n.floor;
    if (std::abs(h) < 0.05f) {
        // On the road: counted once for every frame.
        if (BlockedBetween(source, frame + 1, frame + sourceLast) ||
            BlockedBetween(gap, frame + gapFirst, frame + gapLast) ||
            BlockedBetween(dest, frame + destFirst, frame + frames))
            return;
    } else {
        for (int j = 1; j <= frames; ++j) {
            const int f = frame + j;
            if (j <= sourceLast && !map_->Free(source, f, h, h + kStand)) return;
            if (j >= gapFirst && j <= gapLast && !map_->Free(gap, f, h, h + kStand)) return;
            if (j >= destFirst && !map_->Free(dest, f, h, h + kStand)) return;
        }
    }
    const int end = frame + frames;
    Node next;
    next.lane = static_cast<int8_t>(target);
    next.parentFrame = static_cast<int16_t>(frame);
    next.parentIndex = static_cast<int8_t>(index);
    next.move = move;
    next.moveFrame = static_cast<int16_t>(frame);
    next.cost = cost + LaneCost(target) * static_cast<float>(frames);
    if (end >= kFrames) {
        next.floor = h;
        Add(end, next);
        return;
    }
    const float floor = map_->FloorAtOrBelow(dest, end, h + kStepUp);
    if (floor == LaneMap::kNoFloor) return;
    if (floor < h - kDropSnap) {
        next.floor = h;
        Fall(end, index, next, target, h, 14.0f * abilities_.gameSpeed, next.cost, move, frame);
        return;
    }
    if (!map_->Free(dest, end, floor, floor + kStand)) return;
    next.floor = floor;
    Add(end, next);
}

int RunPlanner::NextBlocked(int lane, int frame, float floor, float lo, float hi, int within) const {
    const int column = LaneMap::LaneColumn(lane);
    const int last = std::min(frame + within, kFrames - 1);
    // On the road the answer was worked out once for every frame.
    if (std::abs(floor) < 0.05f) {
        // The tables exist for just two ranges, 0 to kStand and kRolled to kStand, and hi is not
        // looked at here. A call with any other range needs its own table or the loop below.
        const auto& next = lo > 0.5f ? nextHead_ : nextBody_;
        const int g = frame + 1 <= kFrames - 1
                          ? next[static_cast<size_t>(lane + 1)][static_cast<size_t>(frame + 1)]
                          : -1;
        return g >= 0 && g <= last ? g : -1;
    }
    for (int g = frame + 1; g <= last; ++g)
        if (!map_->Free(column, g, floor + lo, floor + hi)) return g;
    return -1;
}

// Both ends are included. The count before last + 1 less the count before first gives the blocked
// frames between: for 11 to 16, prefix[17] - prefix[11]. Frames past the horizon count as free, as
// they do in the map.
bool RunPlanner::BlockedBetween(int column, int first, int last) const {
    first = std::max(first, 0);
    last = std::min(last, kFrames - 1);
    if (first > last) return false;
    const auto& prefix = blockedRoad_[static_cast<size_t>(column)];
    return prefix[static_cast<size_t>(last + 1)] - prefix[static_cast<size_t>(first)] > 0;
}

void RunPlanner::PrepareRoad() {
    for (int lane = -1; lane <= 1; ++lane) {
        auto& road = roadFloor_[static_cast<size_t>(lane + 1)];
        road[0] = 0;
        for (int f = 0; f < kFrames; ++f) {
            const float floor = map_->FloorAtOrBelow(LaneMap::LaneColumn(lane), f, kStepUp);
            road[static_cast<size_t>(f + 1)] =
                static_cast<int16_t>(road[static_cast<size_t>(f)] + (std::abs(floor) < 0.05f ? 1 : 0));
        }
    }
    for (int c = 0; c < LaneMap::kColumns; ++c) {
        auto& prefix = blockedRoad_[static_cast<size_t>(c)];
        prefix[0] = 0;
        for (int f = 0; f < kFrames; ++f)
            prefix[static_cast<size_t>(f + 1)] =
                static_cast<int16_t>(prefix[static_cast<size_t>(f)] + (map_->Free(c, f, 0, kStand) ? 0 : 1));
    }
    for (int lane = -1; lane <= 1; ++lane) {
        const int column = LaneMap::LaneColumn(lane);
        const auto& blocked = blockedRoad_[static_cast<size_t>(column)];  // the body's test, made above
        auto& body = nextBody_[static_cast<size_t>(lane + 1)];
        auto& head = nextHead_[static_cast<size_t>(lane + 1)];
        int16_t nb = -1, nh = -1;
        for (int f = kFrames - 1; f >= 0; --f) {
            if (blocked[static_cast<size_t>(f + 1)] != blocked[static_cast<size_t>(f)])
                nb = static_cast<int16_t>(f);
            if (!map_->Free(column, f, kRolled, kStand)) nh = static_cast<int16_t>(f);
            body[static_cast<size_t>(f)] = nb;
            head[static_cast<size_t>(f)] = nh;
        }
    }
}

bool RunPlanner::RunAhead(int frame, int index, const Node& n) {
    if (n.roll != 0 || std::abs(n.floor) >= 0.05f || WantsGoal(n, frame)) return false;
    // Until what is in the lane comes within reach of a move, there is nothing to choose but
    // running on: one step to the first frame that has a choice.
    const auto lane = static_cast<size_t>(n.lane + 1);
    const int next = frame + 1 < kFrames ? nextBody_[lane][static_cast<size_t>(frame + 1)] : -1;
    const int to = next < 0 ? kFrames : next - kLaneLookAhead - 1;
    if (to <= frame + 1) return false;
    const auto& road = roadFloor_[lane];
    const int last = std::min(to, kFrames - 1);
    if (road[static_cast<size_t>(last + 1)] - road[static_cast<size_t>(frame + 1)] != last - frame)
        return false;
    Node ahead = n;
    ahead.parentFrame = static_cast<int16_t>(frame);
    ahead.parentIndex = static_cast<int8_t>(index);
    ahead.move = Move::none;
    ahead.moveFrame = -1;
    ahead.floor = 0;
    ahead.cost = n.cost + LaneCost(n.lane) * static_cast<float>(to - frame);
    Add(to, ahead);
    return true;
}

void RunPlanner::Expand(int frame, int index) {
    const Node n = nodes_[static_cast<size_t>(frame)][static_cast<size_t>(index)];
    if (RunAhead(frame, index, n)) return;
    Run(frame, index, n, n.roll, 0, Move::none);
    if (frame < abilities_.latency) return;
    // A jump is for something in the way before it would be down again; a roll for something
    // at head height while it lasts. Without one they are never the cheaper way.
    // A lane change is for something ahead in this lane (on an open lane it only costs), and
    // is looked at from a second and a half before it: early enough to be the early choice.
    // Both ask for the first frame the standing body is blocked: one look over the longer window.
    const int jumpWindow = normalFrames_ + kSettleFrames;
    const int blocked = NextBlocked(n.lane, frame, n.floor, 0, kStand, std::max(jumpWindow, kLaneLookAhead));
    if (blocked >= 0 && blocked <= frame + jumpWindow) Jump(frame, index, n);
    if (blocked >= 0 && blocked <= frame + kLaneLookAhead) {
        ChangeLane(frame, index, n, -1);
        ChangeLane(frame, index, n, +1);
    } else if (WantsGoal(n, frame)) {
        ChangeLane(frame, index, n, abilities_.goalLane < n.lane ? -1 : +1);
    }
    if (n.roll == 0 && NextBlocked(n.lane, frame, n.floor, kRolled, kStand, kRollFrames) >= 0)
        Run(frame, index, n, kRollFrames, kRollCost + kTiming * static_cast<float>(kFrames - frame),
            Move::down);
}

RunPlanner::Plan RunPlanner::Find(const LaneMap& map, const Runner& start, const Abilities& abilities) {
    map_ = &map;
    abilities_ = abilities;
    if (curveGameSpeed_ != abilities.gameSpeed) {
        normalFrames_ = JumpCurve(false, abilities.gameSpeed, normalCurve_, &normalDescent_);
        powerFrames_ = JumpCurve(true, abilities.gameSpeed, powerCurve_, &powerDescent_);
        curveGameSpeed_ = abilities.gameSpeed;
    }
    counts_.fill(0);
    flightsFrame_ = -1;
    haveBest_ = false;
    PrepareRoad();
    furthest_ = {};
    Node root;
    root.lane = static_cast<int8_t>(std::clamp(start.lane, -1, 1));
    // On a slope the map's top runs a little ahead of the feet: stand on it.
    const float under = map.FloorAtOrBelow(LaneMap::LaneColumn(root.lane), 0, start.floor + kStepUp);
    root.floor = under != LaneMap::kNoFloor && under > start.floor - kDropSnap ? std::max(under, start.floor)
                                                                               : start.floor;
    root.roll = static_cast<uint8_t>(std::clamp(start.rollLeft, 0, kRollFrames));
    Add(0, root);
    int searched = 0;
    for (int f = 0; f < kFrames; ++f)
        for (int i = 0; i < counts_[static_cast<size_t>(f)]; ++i, ++searched)
            Expand(f, i);

    Plan plan;
    plan.searched = searched;
    Node end;
    if (haveBest_) {
        plan.way = true;
        plan.reach = kFrames;
        end = best_;
    } else {
        plan.reach = furthest_.frame;
        if (furthest_.frame < 0) return plan;
        end = nodes_[static_cast<size_t>(furthest_.frame)][static_cast<size_t>(furthest_.index)];
    }
    // Walk back to the first move.
    Node n = end;
    while (true) {
        if (n.move != Move::none) {
            plan.first = n.move;
            plan.firstFrame = n.moveFrame;
            ++plan.moves;
        }
        if (n.parentFrame < 0) break;
        n = nodes_[static_cast<size_t>(n.parentFrame)][static_cast<size_t>(n.parentIndex)];
    }
    return plan;
}

}  // namespace app::sim
