#pragma once
// The track ahead as the runner will meet it: for each of five columns (the three lanes and
// the two strips between them, where a lane change passes) and each of the coming frames,
// the heights that are solid where the runner stands at z = 0 in that frame.
//
// The runner never moves along the track, so the map is a timeline: a collider now at depth
// z reaches the runner after z / S seconds at track speed S, an oncoming train sooner (it
// adds its own speed once it is within range). Every box is widened in time by the runner's
// depth and a safety margin, so a plan that fits the map has room to spare. Sloped boxes
// (ramps) are measured under the runner's own depth at each frame, without the margin, as
// they are walked on; the rest by their bounds.
//
// Reading allocates nothing once its buffers have grown: the autopilot reads it every frame.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "game/state/Modules.h"

namespace eng {
class Collider;
}

namespace zd {
class TerrainController;
}

namespace app::sim {

class LaneMap {
public:
    static constexpr int kColumns = 5;
    // Columns 0, 2, 4 are lanes -1, 0, +1; 1 and 3 the strips between them.
    static constexpr float kColumnX[kColumns] = {-5.0f, -2.5f, 0.0f, 2.5f, 5.0f};
    static constexpr float kLaneSpacing = 5.0f;
    static constexpr int kFrames = 150;  // 2.5 s ahead
    static constexpr float kFramesPerSecond = 60.0f;
    static constexpr float kRunnerHalfWidth = 0.5f;
    static constexpr float kRunnerHalfDepth = 0.5f;
    static constexpr float kNoFloor = -1.0e9f;

    struct Span {
        float lo, hi;
    };

    struct Settings {
        float trackSpeed = 27.3f;                             // units per second toward the runner
        float gameSpeed = zd::Modules::Initial::speedGame();  // oncoming trains scale with it
        float marginUnits = 1.0f;                             // extra depth on both sides of every box
        // An oncoming train moves once its near end is this close.
        float rangeRunObj = zd::Modules::Initial::rangeRunObj();
        // Keeps the runner off the bonus-road pads and the balloons (their volumes count as
        // solid), so the run stays on the normal track.
        bool avoidRides = true;
    };

    static int LaneColumn(int lane) { return 2 * (lane + 1); }

    // Reads the colliders of the shown track pieces.
    void Read(const zd::TerrainController& track, const Settings& settings);
    // The same colliders as the last Read, with other settings (a narrower margin): only in
    // the frame of that Read, before anything has moved.
    void ReadAgain(const Settings& settings);
    // An empty map; AddCollider then adds boxes one by one, as Read does (tests build maps
    // from a few boxes this way).
    void Begin(const Settings& settings);
    void AddCollider(const eng::Collider& collider);
    const Settings& GetSettings() const { return settings_; }

    // The planner asks these thousands of times a plan: they are inline.
    // Nothing solid between lo and hi in that column and frame. Frames past the horizon are
    // free (nothing is known there yet).
    bool Free(int column, int frame, float lo, float hi) const {
        if (frame >= kFrames) return true;
        const Cell& cell = At(column, std::max(frame, 0));
        if (!(cell.top > lo + 0.01f)) return true;  // no span reaches above lo
        for (int i = 0; i < cell.count; ++i) {
            const Span s = cell.spans[static_cast<size_t>(i)];
            if (s.lo < hi - 0.01f && s.hi > lo + 0.01f) return false;
        }
        return true;
    }
    // The highest solid top at or below `ceiling` in that column and frame, or kNoFloor.
    float FloorAtOrBelow(int column, int frame, float ceiling) const {
        if (frame >= kFrames) return kNoFloor;
        const Cell& cell = At(column, std::max(frame, 0));
        float best = kNoFloor;
        if (cell.top <= ceiling) return std::max(cell.top, best);  // the highest top is the one
        for (int i = 0; i < cell.count; ++i) {
            const float top = cell.spans[static_cast<size_t>(i)].hi;
            if (top <= ceiling && top > best) best = top;
        }
        return best;
    }
    // The lowest solid bottom above `above`, or a large value when the sky is open.
    float CeilingAbove(int column, int frame, float above) const {
        float best = 1e9f;
        if (frame >= kFrames) return best;
        const Cell& cell = At(column, std::max(frame, 0));
        for (int i = 0; i < cell.count; ++i) {
            const float bottom = cell.spans[static_cast<size_t>(i)].lo;
            if (bottom >= above && bottom < best) best = bottom;
        }
        return best;
    }
    // A top that a body coming down from `from` to `to` meets, or kNoFloor.
    float TopBetween(int column, int frame, float to, float from) const {
        if (frame >= kFrames) return kNoFloor;
        const Cell& cell = At(column, std::max(frame, 0));
        float best = kNoFloor;
        if (cell.top < to - 0.01f) return best;  // every top is below
        for (int i = 0; i < cell.count; ++i) {
            const float top = cell.spans[static_cast<size_t>(i)].hi;
            if (top >= to - 0.01f && top <= from + 0.01f && top > best) best = top;
        }
        return best;
    }

    int SpanCount(int column, int frame) const;
    Span SpanAt(int column, int frame, int i) const;

private:
    static constexpr int kSpansPerCell = 6;
    static constexpr float kEmptyTop = 3.0e38f;
    struct Cell {
        uint8_t count = 0;
        float top = -kEmptyTop;  // the highest of the spans' tops (-kEmptyTop when none)
        std::array<Span, kSpansPerCell> spans;
    };

    // Seconds until a point now at depth z reaches the runner, and the track moved in t s.
    struct Motion {
        float speed;        // closing speed once moving
        float standsUntil;  // seconds before it starts to close at `speed` (at track speed meanwhile)
        float trackSpeed;
        float TimeTo(float z) const;
        float DistanceAfter(float t) const;
    };
    Motion MotionOf(const eng::Collider& collider) const;
    void Insert(int column, int frame, Span s);
    Cell& At(int column, int frame) { return cells_[static_cast<size_t>(column * kFrames + frame)]; }
    const Cell& At(int column, int frame) const {
        return cells_[static_cast<size_t>(column * kFrames + frame)];
    }

    Settings settings_;
    std::array<Cell, kColumns * kFrames> cells_{};
    std::vector<eng::Collider*> colliders_;  // reused between reads
    // What the last Read took in: the solid colliders and the rides' volumes.
    std::vector<const eng::Collider*> read_;
};

}  // namespace app::sim
