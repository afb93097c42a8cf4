// Contacts and trigger entries found in a step, queued as events.
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

// Finds what each collider of a body touches and queues events for new pairs. DetectPairs narrows
// Gather's candidates with an exact box test and records every touching pair in found, but calls
// QueueEvent only when IsActivePair does not know the pair. That lookup is a binary search, so
// active must stay sorted by both ids.
bool PhysicsWorld::Impl::IsActivePair(int aId, int bId) const {
    Pair key{aId, bId, 0, 0, false};
    return std::binary_search(active.begin(), active.end(), key);
}

void PhysicsWorld::Impl::QueueEvent(EventKind kind, const Entry& a, const Entry& b,
                                    const ContactPoint* points, int count) {
    Event ev;
    ev.kind = kind;
    ev.aId = a.id;
    ev.bId = b.id;
    ev.own = a.collider;
    ev.other = b.collider;
    // A static collider has body -1 and leaves the reference empty, so Deliver tells only its own
    // object.
    if (a.body >= 0) ev.ownBody = bodies[a.body].object;
    if (b.body >= 0) ev.otherBody = bodies[b.body].object;
    ev.pointCount = count;
    for (int i = 0; i < count; ++i)
        ev.points[i] = points[i];
    fresh.push_back(ev);
}

void PhysicsWorld::Impl::DetectPairs(int bi) {
    BodyRec& b = bodies[bi];
    for (int s : b.colliders) {
        Entry& e = entries[s];
        if (!Usable(e.collider)) continue;
        const bool selfTrigger = e.collider->isTrigger;
        OrientedBox skinned = e.box;
        skinned.half += Vec3(kContactSkin);
        Bounds reach = skinned.Aabb();
        Gather(reach, true, bi, false);
        for (const Candidate& c : candidates) {
            const Entry& other = entries[c.slot];
            bool trigger = selfTrigger || other.collider->isTrigger;
            // Triggers must really overlap; the skin counts for solid contacts only.
            if (!Overlaps(trigger ? e.box : skinned, c.box)) continue;
            found.push_back({e.id, other.id, s, c.slot, trigger});
            if (IsActivePair(e.id, other.id)) continue;
            if (trigger) {
                QueueEvent(EventKind::trigger, e, other, nullptr, 0);
            } else {
                ContactPoint points[Contact::kMaxPoints];
                int n = ClipContact(skinned, c.box, points);
                QueueEvent(EventKind::begin, e, other, points, n);
            }
        }
    }
}

}  // namespace eng
