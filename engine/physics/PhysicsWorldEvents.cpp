// Delivering the queued events to the components on both sides.
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

namespace {

// For events, whose colliders may have gone to sleep since the step.
bool Awake(const Collider* c) {
    return Usable(c) && c->IsActive() && !c->Object().IsDestroyPending();
}

template <class F>
void SendToComponents(SceneObject* o, F&& f) {
    if (!o || o->IsDestroyPending() || !o->IsShown()) return;
    // By index: a handler may add components to the object.
    for (size_t i = 0; i < o->Components().size(); ++i) {
        Component* c = o->Components()[i].get();
        // Asked as each component's turn comes, since an earlier handler may have disabled or
        // destroyed it.
        if (c->IsDestroyPending() || !c->IsActive()) continue;
        f(*c);
    }
}

}  // namespace

// Works through the queue in order, building each contact once from either side so that both
// objects see the other as the one they met.
void PhysicsWorld::Impl::Deliver() {
    if (events.empty()) return;
    // Handlers run while this list is walked, so anything they add to events waits for the next
    // call instead of disturbing the loop.
    delivering.swap(events);
    for (const Event& ev : delivering) {
        Collider* own = ev.own.Get();
        Collider* other = ev.other.Get();
        // Checked per event, because a handler of an earlier one may have put either collider to
        // sleep, destroyed it or taken it out of this world.
        if (!Awake(own) || !Awake(other) || own->world_ != &owner || other->world_ != &owner) continue;
        Contact mine, theirs;
        mine.collider = other;
        mine.object = &other->Object();
        mine.ownCollider = own;
        theirs.collider = own;
        theirs.object = &own->Object();
        theirs.ownCollider = other;
        mine.pointCount = theirs.pointCount = ev.pointCount;
        for (int i = 0; i < ev.pointCount; ++i) {
            mine.points[i] = ev.points[i];
            // The points are stored as the own side sees them, so the other side gets the same
            // positions with the normals turned round.
            theirs.points[i] = {ev.points[i].point, -ev.points[i].normal};
        }
        SceneObject* ownBody = ev.ownBody.Get();
        SceneObject* otherBody = ev.otherBody.Get();
        // The own side hears first, its body before the collider's object; on the other side the
        // collider's object comes before the body. Where body and collider share an object, it is
        // told once.
        auto sides = [&](auto&& toOwn, auto&& toOther) {
            if (ownBody) SendToComponents(ownBody, toOwn);
            if (&own->Object() != ownBody) SendToComponents(&own->Object(), toOwn);
            SendToComponents(&other->Object(), toOther);
            if (otherBody && otherBody != &other->Object()) SendToComponents(otherBody, toOther);
        };
        switch (ev.kind) {
            case EventKind::begin:
                sides([&](Component& c) { c.OnContactBegin(mine); },
                      [&](Component& c) { c.OnContactBegin(theirs); });
                break;
            case EventKind::end:
                sides([&](Component& c) { c.OnContactEnd(mine); },
                      [&](Component& c) { c.OnContactEnd(theirs); });
                break;
            case EventKind::trigger:
                sides([&](Component& c) { c.OnTriggerEnter(*other); },
                      [&](Component& c) { c.OnTriggerEnter(*own); });
                break;
        }
    }
    delivering.clear();
}

}  // namespace eng
