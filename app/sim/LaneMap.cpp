#include "app/sim/LaneMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/track/BarrierController.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainController.h"

namespace app::sim {

namespace {

constexpr float kMerge = 0.02f;  // spans closer than this are one

bool AxisAligned(const eng::SceneObject& o) {
    // Most boxes are not turned, nor is anything above them: their world rotation is the
    // identity, without working it out.
    bool unturned = true;
    for (const eng::SceneObject* p = &o; p && unturned; p = p->Parent()) {
        const eng::Quat q = p->LocalRotation();
        unturned = q.w == 1 && q.x == 0 && q.y == 0 && q.z == 0;
    }
    if (unturned) return true;
    const glm::mat3 r = glm::mat3_cast(o.Rotation());
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const float a = std::abs(r[i][j]);
            if (a > 1e-3f && a < 1.0f - 1e-3f) return false;
        }
    return true;
}

// The heights inside a turned box on the vertical line through (x, z), in the box's own frame.
bool VerticalSpan(const eng::Mat4& toLocal, eng::Vec3 center, eng::Vec3 half, float x, float z, float& lo,
                  float& hi) {
    // The line is a + t * d, taken from world height 0 with a step of one world unit, so t is
    // directly a world height. The zero in the last component of the second vector keeps
    // translation out of the direction.
    const eng::Vec3 a = eng::Vec3(toLocal * eng::Vec4(x, 0, z, 1)) - center;
    const eng::Vec3 d = eng::Vec3(toLocal * eng::Vec4(0, 1, 0, 0));
    lo = -1e9f;
    hi = 1e9f;
    for (int i = 0; i < 3; ++i) {
        // The line runs parallel to this pair of faces, and dividing would blow up. It either
        // misses the box altogether or this axis sets no limit.
        if (std::abs(d[i]) < 1e-7f) {
            if (std::abs(a[i]) > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
    }
    // The spans of the three axes must overlap; lo above hi means the line passes beside the box.
    return lo <= hi;
}

// The items that take the run off the track into a ride of its own: the bonus-road pad and
// the balloon.
bool IsRide(const eng::Collider& c) {
    const auto* item = c.Object().GetComponent<zd::ItemInformation>();
    return item && (item->typeItem == zd::TypeItems::roadBonus || item->typeItem == zd::TypeItems::balloon);
}

}  // namespace

// Seconds until something now at depth z reaches the runner, the inverse of DistanceAfter. With
// track speed 10, standsUntil 2 and speed 15, depth 50 takes 2 + (50 - 20) / 15 = 4 seconds. A
// standing track brings nothing nearer, hence the huge time.
float LaneMap::Motion::TimeTo(float z) const {
    if (trackSpeed <= 0) return 1e9f;
    const float shifted = trackSpeed * standsUntil;  // how far the track carries it before it moves
    if (z <= shifted) return z / trackSpeed;
    return standsUntil + (z - shifted) / speed;
}

float LaneMap::Motion::DistanceAfter(float t) const {
    if (t <= standsUntil) return trackSpeed * t;
    return trackSpeed * standsUntil + speed * (t - standsUntil);
}

LaneMap::Motion LaneMap::MotionOf(const eng::Collider& collider) const {
    Motion m{settings_.trackSpeed, 0, settings_.trackSpeed};
    const auto* barrier = collider.Object().GetComponentInParent<zd::BarrierController>();
    // Only a barrier with a negative speedMove and startNow set gets a speed of its own;
    // everything else just rides with the track.
    if (!barrier || barrier->speedMove >= 0 || !barrier->startNow) return m;
    // Its own motion is per physics step of 0.02 s, scaled by the game speed.
    const float own = -barrier->speedMove * settings_.gameSpeed / 0.02f;
    // Takes the barrier's position as the middle of its length. With the near end at 50,
    // rangeRunObj 30 and track speed 10, it rides with the track for 2 seconds before its own
    // motion is added; already within range, it moves from the start.
    const float nearEnd = barrier->Object().Position().z - 0.5f * barrier->lengthBarrier;
    m.speed = settings_.trackSpeed + own;
    if (nearEnd > settings_.rangeRunObj && settings_.trackSpeed > 0)
        m.standsUntil = (nearEnd - settings_.rangeRunObj) / settings_.trackSpeed;
    return m;
}

void LaneMap::Begin(const Settings& settings) {
    settings_ = settings;
    for (Cell& c : cells_) {
        c.count = 0;
        c.top = -kEmptyTop;
    }
}

inline void LaneMap::Insert(int column, int frame, Span s) {
    Cell& cell = At(column, frame);
    // Spans only ever join: the highest top is the higher of the old one and the new span's.
    cell.top = std::max(cell.top, s.hi);
    // Fold every span it touches into it, then keep it.
    int w = 0;
    for (int i = 0; i < cell.count; ++i) {
        const Span o = cell.spans[static_cast<size_t>(i)];
        if (o.lo <= s.hi + kMerge && o.hi >= s.lo - kMerge) {
            s.lo = std::min(s.lo, o.lo);
            s.hi = std::max(s.hi, o.hi);
        } else {
            cell.spans[static_cast<size_t>(w++)] = o;
        }
    }
    cell.count = static_cast<uint8_t>(w);
    if (cell.count == kSpansPerCell) {
        // Full: join the new span to the last one (the cell only grows more solid).
        Span& last = cell.spans[kSpansPerCell - 1];
        last.lo = std::min(last.lo, s.lo);
        last.hi = std::max(last.hi, s.hi);
        return;
    }
    cell.spans[cell.count++] = s;
}

void LaneMap::AddCollider(const eng::Collider& collider) {
    const eng::Bounds b = collider.WorldBounds();
    const float reach = kRunnerHalfDepth + settings_.marginUnits;
    if (b.max.z < -reach) return;  // behind the runner
    const Motion motion = MotionOf(collider);
    // The box matters from when its near face comes within reach until its far face has left it.
    // Depths 10 to 12 with a reach of 1.5 at speed 10 give 0.85 to 1.35 seconds.
    const float first = motion.TimeTo(b.min.z - reach) * kFramesPerSecond;
    const float last = motion.TimeTo(b.max.z + reach) * kFramesPerSecond;
    if (first >= static_cast<float>(kFrames)) return;
    // Rounding outwards covers partly touched frames, and the clamp handles a box already
    // alongside, whose first time is negative.
    const int f0 = std::max(0, static_cast<int>(std::floor(first)));
    const int f1 = std::min(kFrames - 1, static_cast<int>(std::ceil(last)));
    const eng::SceneObject& o = collider.Object();
    const bool aligned = AxisAligned(o);
    eng::Mat4 toLocal(1.0f);
    if (!aligned) toLocal = o.WorldToLocal();
    const eng::Vec3 half = 0.5f * collider.size;
    for (int c = 0; c < kColumns; ++c) {
        const float x = kColumnX[c];
        // A box that only touches the edge of the runner's width does not block the column.
        if (b.max.x <= x - kRunnerHalfWidth || b.min.x >= x + kRunnerHalfWidth) continue;
        for (int f = f0; f <= f1; ++f) {
            if (aligned) {
                Insert(c, f, {b.min.y, b.max.y});
                continue;
            }
            // Where the runner is in the box's present frame at that moment, over its depth
            // alone: a slope is walked on, and a margin would make it steeper than it is.
            const float d = motion.DistanceAfter(static_cast<float>(f) / kFramesPerSecond);
            // Starts inverted, so if all nine sample lines miss the box, lo stays above hi and
            // nothing is inserted. Otherwise it spans the lowest to the highest hit.
            Span hull{1e9f, -1e9f};
            for (float dz : {-kRunnerHalfDepth, 0.0f, kRunnerHalfDepth})
                for (float dx : {-kRunnerHalfWidth, 0.0f, kRunnerHalfWidth}) {
                    float lo, hi;
                    if (!VerticalSpan(toLocal, collider.center, half, x + dx, d + dz, lo, hi)) continue;
                    hull.lo = std::min(hull.lo, lo);
                    hull.hi = std::max(hull.hi, hi);
                }
            if (hull.lo <= hull.hi) Insert(c, f, hull);
        }
    }
}

void LaneMap::Read(const zd::TerrainController& track, const Settings& settings) {
    Begin(settings);
    static const int itemLayer = eng::Layers::Get("QRT-Item");
    static const int heroLayer = eng::Layers::Get("QRT-Hero");
    read_.clear();
    for (const auto& piece : track.listShowTerrain) {
        const eng::SceneObject* p = piece.Get();
        if (!p || !p->IsShown()) continue;
        colliders_.clear();
        p->GetComponentsInChildren(colliders_);
        for (const eng::Collider* c : colliders_) {
            if (!c->IsEnabled()) continue;
            if (c->isTrigger) {
                if (!IsRide(*c)) continue;
                if (settings.avoidRides) AddCollider(*c);
            } else {
                const int layer = c->Object().layer;
                if (layer == itemLayer || layer == heroLayer) continue;
                AddCollider(*c);
            }
            read_.push_back(c);
        }
    }
}

void LaneMap::ReadAgain(const Settings& settings) {
    Begin(settings);
    for (const eng::Collider* c : read_)
        if (!c->isTrigger || settings.avoidRides) AddCollider(*c);
}

int LaneMap::SpanCount(int column, int frame) const {
    // Negative frames count as empty here, whereas the height queries read them as frame 0.
    return frame >= 0 && frame < kFrames ? At(column, frame).count : 0;
}

LaneMap::Span LaneMap::SpanAt(int column, int frame, int i) const {
    // No range check is made, so column and frame must lie in the grid and i below SpanCount.
    return At(column, frame).spans[static_cast<size_t>(i)];
}

}  // namespace app::sim
