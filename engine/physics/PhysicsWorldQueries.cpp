// Rays and sphere overlaps against the groups and the bodies.
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

namespace {

// Slab test against an axis-aligned box with the same rules as RayIntersect. This and RaySpan
// are forced inline: a ray runs them a dozen times, and as calls (vectors passed in registers,
// spilled again inside) they took a fifth of a downward ray's time.
[[gnu::always_inline]] inline bool RayAabb(Vec3 mn, Vec3 mx, const LineRay& r, float maxT, float& t,
                                           Vec3& normal) {
    // Along an axis the ray runs parallel to, distances to the two planes mean nothing, so an
    // origin outside that slab is a miss at once. An origin exactly on a plane goes on.
    for (int i = 0; i < 3; ++i)
        if (r.parallel[i] && (r.o[i] < mn[i] || r.o[i] > mx[i])) return false;
    float tmin = -FLT_MAX, tmax = FLT_MAX;
    int enter = -1;
    float sign = 1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        // Strict comparisons: an origin on a face is not inside. Going in from there hits at t =
        // 0; going out misses, because tmin is negative.
        if (!(r.o[i] > mn[i] && r.o[i] < mx[i])) inside = false;
        if (r.parallel[i]) continue;
        float t1 = (mn[i] - r.o[i]) * r.inv[i], t2 = (mx[i] - r.o[i]) * r.inv[i];
        float s = -1;
        // s is the side of the face entered. For a slab 2..4 and an origin at 0 heading +1, t1 = 2
        // and t2 = 4, so the normal points to -1. From 6 heading -1 they come as 4 and 2, are
        // swapped, and the normal points to +1.
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        // On a tie, such as a ray meeting an edge exactly, the lower axis keeps the normal.
        if (t1 > tmin) {
            tmin = t1;
            enter = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // A box around the origin or behind it gives no hit; enter stays -1 when every axis is
    // parallel.
    if (inside || enter < 0 || tmin < 0 || tmin > maxT) return false;
    t = tmin;
    normal = Vec3(0.0f);
    normal[enter] = sign;
    return true;
}

// Entry and exit of a ray through a box, clipped to [0, maxT].
[[gnu::always_inline]] inline bool RaySpan(Vec3 mn, Vec3 mx, const LineRay& r, float maxT, float& t0,
                                           float& t1) {
    for (int i = 0; i < 3; ++i)
        if (r.parallel[i] && (r.o[i] < mn[i] || r.o[i] > mx[i])) return false;
    // Starting at 0 lets an origin inside the box pass, unlike RayAabb: a ray that begins within a
    // group's bounds must still reach its members.
    t0 = 0;
    t1 = maxT;
    for (int i = 0; i < 3; ++i) {
        if (r.parallel[i]) continue;
        float a = (mn[i] - r.o[i]) * r.inv[i], b = (mx[i] - r.o[i]) * r.inv[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

bool PhysicsWorld::Impl::Raycast(Vec3 origin, Vec3 direction, RayHit& hit, float maxDistance, LayerMask mask,
                                 bool hitTriggers) {
    const float len = glm::length(direction);
    // Written as negations so that NaN fails too. A maxDistance of 0 is allowed.
    if (!(len > 0) || !(maxDistance >= 0)) return false;
    // Must come before activeBounds and the boxes are read, since Sync may move colliders between
    // groups and resize both lists.
    SyncForQuery();
    // With unit length, t is a world distance: direction (0,-2,0) and maxDistance 10 still reach
    // 10 units, not 20.
    const Vec3 dir = direction / len;
    RayQuery q{LineRay(origin, dir), std::isfinite(maxDistance) ? maxDistance : FLT_MAX, mask, hitTriggers};
    // Most groups lie off the ray: the cheap test on their world bounds comes first, inline.
    for (size_t k = 0; k < activeGroups.size(); ++k) {
        float w0, w1;
        if (RaySpan(activeBounds[k].min, activeBounds[k].max, q.ray, q.Reach(), w0, w1))
            RayGroup(groups[activeGroups[k]], q);
    }
    RayBodies(q);
    if (!q.best) return false;
    // `hit` is written only on success; a miss leaves the caller's value as it was.
    hit.collider = q.best;
    hit.distance = q.bestT;
    hit.point = origin + dir * q.bestT;
    hit.normal = q.bestNormal;
    return true;
}

void PhysicsWorld::Impl::RayGroup(const Group& g, RayQuery& q) const {
    // Unturned groups (the track) use the world ray moved to the frame's origin.
    LineRay r = g.identity ? q.ray : LineRay(g.ToFrame(q.ray.o), g.DirToFrame(q.ray.d));
    // Only the origin shifts, so the copied inverse direction and parallel flags stay valid. With
    // pos.z = 10, a ray starting at z = 12 starts at 2 in the frame.
    if (g.identity) r.o -= g.pos;
    float t0, t1;
    if (!RaySpan(g.bounds.min, g.bounds.max, r, q.Reach(), t0, t1)) return;
    // The stretch of ray within the group's bounds, as a box, limits which members are visited. A
    // slanted stretch has a box wider than itself, so each member still gets an exact test.
    Vec3 p0 = r.o + r.d * t0, p1 = r.o + r.d * t1;
    Vec3 mn = glm::min(p0, p1), mx = glm::max(p0, p1);
    const float maxT = q.Reach();
    g.ForEachOverlapping(mn, mx, [&](int i) {
        const Member& m = g.members[i];
        float t;
        Vec3 n;
        // A turned member's min and max only enclose its box, and would report hits in the empty
        // corners. Its entry's box is in the group's frame, as r is.
        bool ok = m.turned ? RayIntersect(entries[m.slot].box, r.o, r.d, maxT, t, n)
                           : RayAabb(m.min, m.max, r, maxT, t, n);
        // t goes out unscaled, so hits from different groups compare only while frames preserve
        // lengths; the normal is turned back to world axes.
        if (ok) q.Offer(m.collider, entries[m.slot].object, m.id, t, g.identity ? n : g.rot * n);
    });
}

void PhysicsWorld::Impl::RayBodies(RayQuery& q) const {
    for (int b : bodyOrder)
        for (int s : bodies[b].colliders) {
            // Body colliders keep their boxes in world space (see TakeBodyBox), so the world ray
            // serves unchanged.
            const Entry& e = entries[s];
            float t;
            Vec3 n;
            const bool ok = e.box.aligned ? RayAabb(e.box.center - e.box.half, e.box.center + e.box.half,
                                                    q.ray, q.Reach(), t, n)
                                          : RayIntersect(e.box, q.ray.o, q.ray.d, q.Reach(), t, n);
            if (ok) q.Offer(e.collider, e.object, e.id, t, n);
        }
}

int PhysicsWorld::Impl::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, LayerMask mask,
                                      bool includeTriggers) {
    // Refuses negative and NaN radii; 0 is a point test. Results are appended to `out`, and the
    // return value counts only those added here.
    if (!(radius >= 0)) return 0;
    SyncForQuery();
    hits.clear();
    runs.clear();
    const float r2 = radius * radius;
    auto keep = [&](Collider* c, const SceneObject* o) {
        if (!includeTriggers && c->isTrigger) return false;
        if (mask != kAllLayers && !(Layers::MaskOf(o->layer) & mask)) return false;
        return Usable(c);
    };
    for (size_t k = 0; k < activeGroups.size(); ++k) {
        if (AabbDistanceSq(center, activeBounds[k].min, activeBounds[k].max) > r2) continue;
        const Group& g = groups[activeGroups[k]];
        const Vec3 c = g.ToFrame(center);
        // A turned group's world bounds are looser than its own, so the centre is tested again in
        // the group's frame.
        if (AabbDistanceSq(c, g.bounds.min, g.bounds.max) > r2) continue;
        const int start = static_cast<int>(hits.size());
        const Vec3 qmin = c - Vec3(radius), qmax = c + Vec3(radius);
        for (const Member& m : g.members) {
            // The box overlap alone lets corners through: with radius 1 at the origin and a box
            // starting at (0.9, 0.9, 0), the squared distance is 1.62, so it is dropped.
            if (!AabbOverlap(qmin, qmax, m.min, m.max) || AabbDistanceSq(c, m.min, m.max) > r2) continue;
            if (m.turned && entries[m.slot].box.DistanceSq(c) > r2) continue;
            if (keep(m.collider, entries[m.slot].object)) hits.emplace_back(m.id, m.collider);
        }
        // InsertMember keeps members in id order, so these hits form a sorted run [start, end).
        // Empty runs are left out because MergeRuns reads the first hit of each.
        if (static_cast<int>(hits.size()) > start) runs.emplace_back(start, static_cast<int>(hits.size()));
    }
    const int bodyStart = static_cast<int>(hits.size());
    for (int b : bodyOrder)
        for (int s : bodies[b].colliders) {
            const Entry& e = entries[s];
            if (e.box.DistanceSq(center) <= r2 && keep(e.collider, e.object))
                hits.emplace_back(e.id, e.collider);
        }
    if (static_cast<int>(hits.size()) > bodyStart) {
        // Ids are in order within one body but not from one body to the next, so the bodies' hits
        // are sorted into a single run.
        std::sort(hits.begin() + bodyStart, hits.end());
        runs.emplace_back(bodyStart, static_cast<int>(hits.size()));
    }
    MergeRuns();
    out.reserve(out.size() + hits.size());
    for (const auto& h : hits)
        out.push_back(h.second);
    return static_cast<int>(hits.size());
}

// Every run is sorted by id; puts `hits` in id order without a full sort.
void PhysicsWorld::Impl::MergeRuns() {
    if (runs.size() <= 1) return;
    bool ordered = true;
    // Comparing the last id of a run with the first of the next is enough, as each run is sorted
    // in itself.
    for (size_t k = 1; k < runs.size() && ordered; ++k)
        ordered = hits[runs[k - 1].second - 1].first < hits[runs[k].first].first;
    if (ordered) return;
    std::sort(runs.begin(), runs.end(),
              [this](const auto& x, const auto& y) { return hits[x.first].first < hits[y.first].first; });
    mergeA.clear();
    for (const auto& [s, e] : runs) {
        // Runs now come by first id. For {1,4}, {3,7}, {8,9}: 4 is not below 3, so the second is
        // merged to give 1,3,4,7; 7 is below 8, so the third is just appended.
        if (mergeA.empty() || mergeA.back().first < hits[s].first) {
            mergeA.insert(mergeA.end(), hits.begin() + s, hits.begin() + e);
            continue;
        }
        mergeB.clear();
        // std::merge may not write over its inputs, hence the second buffer and the swap.
        std::merge(mergeA.begin(), mergeA.end(), hits.begin() + s, hits.begin() + e,
                   std::back_inserter(mergeB));
        mergeA.swap(mergeB);
    }
    hits.swap(mergeA);
}

}  // namespace eng
