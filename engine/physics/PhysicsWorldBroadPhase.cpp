// Groups of colliders that move together, their cells, and finding what a box meets.
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

// Sorts static colliders into groups held in their anchors' rigid frames, and finds which
// colliders a world-space box may meet. GroupFor gives an anchor its slot and ReadFrame takes the
// frame; RebuildCells then has to run after members change, because cells hold indices into the
// member list. Gather searches the groups in activeGroups, which ListGroup and UnlistIfEmpty keep
// up to date, and reads activeBounds at the same index, so those two lists must line up.
int PhysicsWorld::Impl::GroupFor(SceneObject* anchor) {
    if (int existing = groupByAnchor.Find(anchor->InstanceId()); existing >= 0) return existing;
    int gi;
    if (!freeGroups.empty()) {
        gi = freeGroups.back();
        freeGroups.pop_back();
    } else {
        gi = static_cast<int>(groups.size());
        if (spareGroups.empty()) {
            groups.push_back(RoomyGroup());
        } else {
            groups.push_back(std::move(spareGroups.back()));
            spareGroups.pop_back();
        }
    }
    // Taken only now, since the push_back above can move every group; a Group reference held
    // across a call to GroupFor may dangle.
    Group& g = groups[gi];
    g.anchor = anchor;
    g.anchorId = anchor->InstanceId();
    g.members.clear();
    // Makes ReadFrame take the whole frame: a reused slot still holds the rotation, scale and
    // parent version of its last anchor.
    g.framed = false;
    g.live = true;
    g.listed = false;
    g.dirty = true;
    g.innerVersion = anchor->InnerVersion();
    g.parent = anchor->Parent();
    ReadFrame(g, *anchor);
    groupByAnchor.Set(g.anchorId, gi);
    return gi;
}

// Room for a big piece up front: group slots are reused by whichever piece comes next, and
// should not grow (allocate) when a bigger one takes a slot.
PhysicsWorld::Impl::Group PhysicsWorld::Impl::RoomyGroup() {
    Group slot;
    slot.members.reserve(kGroupRoom);
    slot.firstCell.reserve(kGroupRoom);
    slot.cellItems.reserve(8 * kGroupRoom);
    // One more than the 128 * 8 cells, as each cell ends where the next one starts.
    slot.cellStart.reserve(kMaxRows * kMaxColumns + 1);
    slot.wide.reserve(16);
    return slot;
}

// Returns true when the anchor's scale changed (boxes in the frame must be taken again).
bool PhysicsWorld::Impl::ReadFrame(Group& g, SceneObject& anchor) {
    g.transformVersion = anchor.TransformVersion();
    const SceneObject* parent = anchor.Parent();
    const uint64_t parentVersion = parent ? parent->TransformVersion() : 0;
    if (g.framed && parentVersion == g.parentVersion && anchor.LocalRotation() == g.localRotation &&
        anchor.LocalScale() == g.localScale) {
        // Only the local position can differ here, so rot, identity and scale still hold and the
        // boxes in the frame stay valid.
        const Vec3 local = anchor.LocalPosition();
        g.pos = parent ? Vec3(parent->LocalToWorld() * Vec4(local, 1.0f)) : local;
        return false;
    }
    g.framed = true;
    g.parentVersion = parentVersion;
    g.localRotation = anchor.LocalRotation();
    g.localScale = anchor.LocalScale();
    const Mat4& m = anchor.LocalToWorld();
    Vec3 c0(m[0]), c1(m[1]), c2(m[2]);
    Vec3 scale(glm::length(c0), glm::length(c1), glm::length(c2));
    OrientedBox probe = OrientedBox::FromMatrix(m, Vec3(0.0f), Vec3(1.0f));
    g.pos = Vec3(m[3]);
    // An unturned anchor (every track piece) keeps the exact identity, so frame moves are
    // plain translations and nothing drifts.
    if (probe.aligned && c0.x > 0 && c1.y > 0 && c2.z > 0) {
        g.rot = glm::mat3(1.0f);
        g.identity = true;
    } else {
        // ToFrame inverts rot by transposing it, so scale and shear are taken out of the first two
        // axes and the third is their cross product. A zero-length axis gets a fixed direction
        // instead of a division by zero.
        float l0 = scale.x > 0 ? scale.x : 1;
        Vec3 a0 = scale.x > 0 ? c0 / l0 : Vec3(1, 0, 0);
        Vec3 a1 = c1 - a0 * glm::dot(c1, a0);
        float l1 = glm::length(a1);
        a1 = l1 > 1e-12f ? a1 / l1 : Vec3(0, 1, 0);
        g.rot = glm::mat3(a0, a1, glm::cross(a0, a1));
        g.identity = false;
    }
    // For a new group this compares with what the slot held before; GroupFor can ignore the answer
    // because there are no members yet.
    bool scaleChanged = scale != g.scale;
    g.scale = scale;
    return scaleChanged;
}

void PhysicsWorld::Impl::ListGroup(int gi) {
    // Without the listed check a second call would add the group twice, and Gather would return
    // its members twice.
    Group& g = groups[gi];
    if (!g.listed && !g.members.empty()) {
        g.listed = true;
        activeGroups.push_back(gi);
    }
}

void PhysicsWorld::Impl::UnlistIfEmpty(int gi) {
    Group& g = groups[gi];
    if (g.listed && g.members.empty()) {
        g.listed = false;
        // Later groups move down one place, so activeBounds has to be filled again before the next
        // search.
        activeGroups.erase(std::find(activeGroups.begin(), activeGroups.end(), gi));
    }
}

// The members must be gone first: a group that still had some would stay in activeGroups while its
// slot was free for reuse. The index entry is erased by the stored id, which needs no living
// anchor.
void PhysicsWorld::Impl::DropGroup(int gi) {
    Group& g = groups[gi];
    UnlistIfEmpty(gi);
    groupByAnchor.Erase(g.anchorId);
    g.anchor.Reset();
    g.live = false;
    freeGroups.push_back(gi);
}

// Packs all cells into one array in two passes: count the items per cell, sum the counts into
// start positions, then write the member indices.
void PhysicsWorld::Impl::RebuildCells(Group& g) {
    g.dirty = false;
    g.wide.clear();
    g.cellItems.clear();
    const int n = static_cast<int>(g.members.size());
    if (n == 0) {
        g.rows = g.columns = 1;
        g.cellStart.assign(2, 0);
        return;
    }
    Bounds b{g.members[0].min, g.members[0].max};
    for (const Member& m : g.members) {
        b.min = glm::min(b.min, m.min);
        b.max = glm::max(b.max, m.max);
    }
    g.bounds = b;
    const float length = b.max.z - b.min.z, width = b.max.x - b.min.x;
    // A group 10 long gets 10 / 4 + 1 = 3 rows and cellInvZ 0.3, so a point 5 in falls in row 1.
    // Past the row limit the cells grow longer instead.
    g.rows = std::clamp(static_cast<int>(length / kCellLength) + 1, 1, kMaxRows);
    g.columns = std::clamp(static_cast<int>(width / kCellWidth) + 1, 1, kMaxColumns);
    g.cellZ0 = b.min.z;
    g.cellInvZ = length > 1e-6f ? static_cast<float>(g.rows) / length : 0.0f;
    g.cellX0 = b.min.x;
    g.cellInvX = width > 1e-6f ? static_cast<float>(g.columns) / width : 0.0f;
    const int cells = g.rows * g.columns;
    g.cellStart.assign(cells + 1, 0);
    g.firstCell.resize(n);
    for (int i = 0; i < n; ++i) {
        const Member& m = g.members[i];
        const int r0 = g.RowOf(m.min.z), r1 = g.RowOf(m.max.z), c0 = g.ColumnOf(m.min.x),
                  c1 = g.ColumnOf(m.max.x);
        g.firstCell[i] = {static_cast<int16_t>(r0), static_cast<int16_t>(c0)};
        // A box over 5 rows and 3 columns covers 15 cells and goes to the wide list; 4 by 3 makes
        // 12 and stays in the cells. The -1 tells the second pass to skip it.
        if ((r1 - r0 + 1) * (c1 - c0 + 1) > kWideCells) {
            g.wide.push_back(i);
            g.firstCell[i].first = -1;
            continue;
        }
        // Counted one place to the right, so that the sum leaves each start in place: counts 2, 0,
        // 3 become 0, 2, 2, 5.
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                g.cellStart[r * g.columns + c + 1]++;
    }
    for (int c = 0; c < cells; ++c)
        g.cellStart[c + 1] += g.cellStart[c];
    g.cellItems.resize(g.cellStart[cells]);
    // Filled in member order, so every cell lists its members by id.
    cursor.assign(g.cellStart.begin(), g.cellStart.end() - 1);
    for (int i = 0; i < n; ++i) {
        if (g.firstCell[i].first < 0) continue;
        const Member& m = g.members[i];
        // Must give the same range as the counting pass, or the writes would spill into the next
        // cell's items.
        const int r1 = g.RowOf(m.max.z), c1 = g.ColumnOf(m.max.x);
        for (int r = g.firstCell[i].first; r <= r1; ++r)
            for (int c = g.firstCell[i].second; c <= c1; ++c)
                g.cellItems[cursor[r * g.columns + c]++] = i;
    }
}

// Colliders whose box meets the world-space bounds, by id; `solidOnly` skips triggers,
// `skipBody` the colliders of that body and of bodies made before it.
void PhysicsWorld::Impl::Gather(const Bounds& reach, bool includeStatic, int skipBody, bool solidOnly) {
    // The result lives in this shared list until the next Gather, so a caller must not gather
    // again while walking it.
    candidates.clear();
    if (includeStatic) {
        for (size_t k = 0; k < activeGroups.size(); ++k) {
            if (!reach.Intersects(activeBounds[k])) continue;
            const Group& g = groups[activeGroups[k]];
            Vec3 mn, mx;
            g.BoundsToFrame(reach, mn, mx);
            g.ForEachOverlapping(mn, mx, [&](int i) {
                const Member& m = g.members[i];
                if (solidOnly && m.collider->isTrigger) return;
                if (!Usable(m.collider)) return;
                candidates.push_back({m.id, m.slot, g.BoxToWorld(entries[m.slot].box)});
            });
        }
    }
    if (skipBody >= 0) {
        const int skipId = bodies[skipBody].id;
        for (int b : bodyOrder) {
            // Two bodies meet once, from the lower id: with ids 5 and 8, body 5 finds the
            // colliders of 8 but not the reverse.
            if (bodies[b].id <= skipId) continue;
            for (int s : bodies[b].colliders) {
                const Entry& e = entries[s];
                if (solidOnly && e.collider->isTrigger) continue;
                if (!Usable(e.collider) || !reach.Intersects(e.box.Aabb())) continue;
                candidates.push_back({e.id, s, e.box});
            }
        }
    }
    // Makes the order depend on ids alone, not on which group or body a collider was found in.
    std::sort(candidates.begin(), candidates.end());
}

}  // namespace eng
