// Which group or body each collider belongs to, and keeping up as the scene moves.
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

uint64_t PhysicsWorld::Impl::ChainVersion(const Entry& e, const SceneObject* anchor, bool& below) const {
    uint64_t v = 0;
    const SceneObject* x = e.object;
    while (x && x != anchor) {
        v = std::max(v, x->LocalVersion());
        x = x->Parent();
    }
    below = x != nullptr;
    return v;
}

int PhysicsWorld::Impl::BodyOver(const SceneObject* o) const {
    for (const SceneObject* x = o; x; x = x->Parent())
        for (int b : bodyOrder)
            if (bodies[b].object == x) return b;
    return -1;
}

SceneObject* PhysicsWorld::Impl::ChooseAnchor(SceneObject* o) {
    // The lowest ancestor that already carries a group (a piece, a moving obstacle), else
    // the top of the hierarchy.
    for (SceneObject* x = o->Parent(); x; x = x->Parent())
        if (groupByAnchor.Contains(x->InstanceId())) return x;
    return o->Root();
}

void PhysicsWorld::Impl::TakeStaticBox(Entry& e, const Group& g, Member& m) {
    OrientedBox inWorld =
        OrientedBox::FromMatrix(e.object->LocalToWorld(), e.collider->center, e.collider->size);
    e.box = g.BoxToFrame(inWorld);
    Bounds b = e.box.Aabb();
    m.min = b.min;
    m.max = b.max;
    m.turned = !e.box.aligned;
}

void PhysicsWorld::Impl::TakeBodyBox(Entry& e) {
    e.box = OrientedBox::FromMatrix(e.object->LocalToWorld(), e.collider->center, e.collider->size);
    e.objectVersion = e.object->TransformVersion();
}

void PhysicsWorld::Impl::InsertMember(Group& g, const Member& m) {
    auto it = std::lower_bound(g.members.begin(), g.members.end(), m.id,
                               [](const Member& a, int id) { return a.id < id; });
    g.members.insert(it, m);
    g.dirty = true;
}

void PhysicsWorld::Impl::Place(int slot) {
    Entry& e = entries[slot];
    int b = BodyOver(e.object);
    if (b >= 0) {
        e.body = b;
        e.group = -1;
        auto& list = bodies[b].colliders;
        auto it = std::lower_bound(list.begin(), list.end(), e.id,
                                   [this](int s, int id) { return entries[s].id < id; });
        list.insert(it, slot);
        TakeBodyBox(e);
        return;
    }
    PlaceInGroup(slot, ChooseAnchor(e.object));
}

void PhysicsWorld::Impl::PlaceInGroup(int slot, SceneObject* anchor) {
    int gi = GroupFor(anchor);
    Group& g = groups[gi];
    if (anchor->TransformVersion() != g.transformVersion && ReadFrame(g, *anchor)) RetakeAll(g);
    Entry& e = entries[slot];
    e.body = -1;
    e.group = gi;
    bool below = true;
    e.chainVersion = ChainVersion(e, anchor, below);
    Member m{};
    m.slot = slot;
    m.id = e.id;
    m.collider = e.collider;
    TakeStaticBox(e, g, m);
    InsertMember(g, m);
    ListGroup(gi);
}

// Takes the collider out of its group or body, without touching its contacts.
void PhysicsWorld::Impl::Detach(int slot) {
    Entry& e = entries[slot];
    if (e.group >= 0) {
        Group& g = groups[e.group];
        auto it = std::find_if(g.members.begin(), g.members.end(),
                               [slot](const Member& m) { return m.slot == slot; });
        if (it != g.members.end()) g.members.erase(it);
        g.dirty = true;
        // An emptied group gives its slot back at once: an anchor that lives on (a coin
        // parked under its pool) would otherwise hold a slot for good, and the track keeps
        // opening new ones.
        if (g.members.empty())
            DropGroup(e.group);
        else
            UnlistIfEmpty(e.group);
        e.group = -1;
    } else if (e.body >= 0) {
        auto& list = bodies[e.body].colliders;
        list.erase(std::remove(list.begin(), list.end(), slot), list.end());
        e.body = -1;
    }
}

void PhysicsWorld::Impl::RetakeAll(Group& g) {
    for (Member& m : g.members)
        TakeStaticBox(entries[m.slot], g, m);
    g.dirty = true;
}

void PhysicsWorld::Impl::DropPairsOf(int id) {
    std::erase_if(active, [id](const Pair& p) { return p.aId == id || p.bId == id; });
}

void PhysicsWorld::Impl::SyncForQuery() {
    if (!UpToDate()) Sync(false);
}

void PhysicsWorld::Impl::Sync(bool step) {
    if (step) ++stepCount;
    if (UpToDate()) {
        if (step)  // a body's colliders may have been resized in place
            for (int b : bodyOrder)
                for (int s : bodies[b].colliders)
                    TakeBodyBox(entries[s]);
        return;
    }
    for (int b : bodyOrder)
        SyncBody(bodies[b], step);
    // By index and count: moves found below are applied after the loop.
    const size_t count = activeGroups.size();
    for (size_t k = 0; k < count; ++k)
        SyncGroup(activeGroups[k]);
    ApplyPending();
    activeBounds.resize(activeGroups.size());
    for (size_t k = 0; k < activeGroups.size(); ++k) {
        Group& g = groups[activeGroups[k]];
        if (g.dirty) RebuildCells(g);
        activeBounds[k] =
            g.identity ? Bounds{g.bounds.min + g.pos, g.bounds.max + g.pos}
                       : g.BoxToWorld(OrientedBox::Aligned(g.bounds.Center(), g.bounds.Extents())).Aabb();
    }
    syncedVersion = SceneObject::LatestTransformVersion();
    changed = false;
}

void PhysicsWorld::Impl::SyncBody(BodyRec& b, bool step) {
    for (int s : b.colliders) {
        Entry& e = entries[s];
        if (step && e.object != b.object && !e.object->IsDescendantOf(b.object)) {
            pendingPlace.push_back(s);
            continue;
        }
        if (step || e.object->TransformVersion() != e.objectVersion) TakeBodyBox(e);
    }
}

void PhysicsWorld::Impl::SyncGroup(int gi) {
    Group& g = groups[gi];
    SceneObject* anchor = g.anchor.Get();
    // A destroyed anchor, or one placed under another parent (perhaps a body's subtree, or
    // another moving part): its colliders look for their place again.
    // (Placing it under another parent changes its TransformVersion.)
    if (!anchor) {
        for (const Member& m : g.members)
            pendingPlace.push_back(m.slot);
        return;
    }
    bool retakeAll = false;
    if (anchor->TransformVersion() != g.transformVersion) {
        if (anchor->Parent() != g.parent) {
            g.parent = anchor->Parent();
            g.framed = false;  // read again when its colliders come back
            for (const Member& m : g.members)
                pendingPlace.push_back(m.slot);
            return;
        }
        retakeAll = ReadFrame(g, *anchor);
    }
    if (!retakeAll && anchor->InnerVersion() == g.innerVersion) return;
    g.innerVersion = anchor->InnerVersion();
    for (size_t i = 0; i < g.members.size(); ++i) {
        Member& m = g.members[i];
        Entry& e = entries[m.slot];
        uint64_t v = 0;
        SceneObject* highest = nullptr;
        SceneObject* x = e.object;
        while (x && x != anchor) {
            uint64_t lv = x->LocalVersion();
            if (lv > e.chainVersion) highest = x;
            v = std::max(v, lv);
            x = x->Parent();
        }
        if (!x) {  // no longer below the anchor
            pendingPlace.push_back(m.slot);
            continue;
        }
        bool moved = v != e.chainVersion;
        if (!moved && !retakeAll) continue;
        e.chainVersion = v;
        if (moved && BodyOver(e.object) >= 0) {
            pendingPlace.push_back(m.slot);
            continue;
        }
        TakeStaticBox(e, g, m);
        g.dirty = true;
        if (!moved) continue;
        // Counted once per step interval, whether a step or a query saw the move first.
        if (e.moveStreak == 0 || e.lastMoveStep != stepCount) {
            e.moveStreak = e.moveStreak > 0 && stepCount - e.lastMoveStep <= 2 ? e.moveStreak + 1 : 1;
            e.lastMoveStep = stepCount;
        }
        if (e.moveStreak >= kMoverStreak && highest) pendingMove.emplace_back(m.slot, highest);
    }
}

void PhysicsWorld::Impl::ApplyPending() {
    for (auto& [slot, anchor] : pendingMove) {
        Entry& e = entries[slot];
        if (!e.live || e.group < 0) continue;
        Detach(slot);
        e.moveStreak = 0;
        PlaceInGroup(slot, anchor);
    }
    pendingMove.clear();
    for (int slot : pendingPlace) {
        if (!entries[slot].live) continue;
        Detach(slot);
        Place(slot);
    }
    pendingPlace.clear();
}

}  // namespace eng
