/*
 * Registers colliders and bodies in reusable slots and passes steps, event delivery and queries on
 * to Impl. Each registered component stores its world and slot number, which gives direct access
 * to its record and lets the public methods ignore repeated adds and removals. Adding or
 * refreshing a collider places it at once, while removing a body or losing a group's anchor only
 * queues the colliders in pendingPlace. Changes to the registered set or its grouping raise the
 * shared changed flag.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

namespace {

World* gCachedWorld = nullptr;
PhysicsWorld* gCachedPhysics = nullptr;

}  // namespace

// Room for a busy step and a big query up front, so a run does not grow buffers as it goes.
PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
    // Growing the group list would copy every group with its buffers.
    groups.reserve(kGroupSlots);
    freeGroups.reserve(kGroupSlots);
    activeGroups.reserve(kGroupSlots);
    groupByAnchor.reserve(256);
    for (auto* v : {&active, &found})
        v->reserve(64);
    for (auto* v : {&events, &fresh, &delivering})
        v->reserve(64);
    candidates.reserve(256);
    for (auto* v : {&hits, &mergeA, &mergeB})
        v->reserve(1024);
}

void PhysicsWorld::Impl::AddCollider(Collider& c) {
    int slot;
    if (!freeEntries.empty()) {
        slot = freeEntries.back();
        freeEntries.pop_back();
    } else {
        slot = static_cast<int>(entries.size());
        entries.emplace_back();
    }
    // Taken only after emplace_back, which may move the entries and leave an earlier reference
    // dangling.
    Entry& e = entries[slot];
    e = Entry{};
    e.collider = &c;
    e.object = &c.Object();
    e.id = c.InstanceId();
    e.live = true;
    c.world_ = &owner;
    c.slot_ = slot;
    ++liveColliders;
    changed = true;
    e.object->WatchPlacement();
    // Place receives only the slot number, so the entry is filled in before this call.
    Place(slot);
}

void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
    int slot = c.slot_;
    Entry& e = entries[slot];
    // Detaching and dropping pairs come before the reset, which wipes the id and the rest of the
    // entry they work from.
    Detach(slot);
    DropPairsOf(e.id);
    e = Entry{};
    freeEntries.push_back(slot);
    c.world_ = nullptr;
    c.slot_ = -1;
    --liveColliders;
    changed = true;
}

void PhysicsWorld::Impl::AddBody(Body& body) {
    int bi;
    if (!freeBodies.empty()) {
        bi = freeBodies.back();
        freeBodies.pop_back();
    } else {
        bi = static_cast<int>(bodies.size());
        bodies.emplace_back();
    }
    BodyRec& b = bodies[bi];
    b.body = &body;
    b.object = &body.Object();
    b.id = body.InstanceId();
    b.colliders.clear();
    b.live = true;
    body.world_ = &owner;
    body.slot_ = bi;
    changed = true;
    // Keeps bodyOrder sorted by instance id, not by slot, so reused slots do not disturb the
    // order. If slots 0 and 1 hold ids 10 and 20, and slot 0 is then freed and reused for id 30,
    // the list reads 1, 0.
    auto it = std::lower_bound(bodyOrder.begin(), bodyOrder.end(), b.id,
                               [this](int x, int id) { return bodies[x].id < id; });
    bodyOrder.insert(it, bi);
    // Colliders already awake in its subtree become its own.
    scratchColliders.clear();
    b.object->GetComponentsInChildren<Collider>(scratchColliders);
    for (Collider* c : scratchColliders) {
        // A collider that is not registered here has no valid slot in entries, so it must not be
        // detached or placed.
        if (c->world_ != &owner) continue;
        Detach(c->slot_);
        Place(c->slot_);
    }
}

void PhysicsWorld::Impl::RemoveBody(Body& body) {
    int bi = body.slot_;
    BodyRec& b = bodies[bi];
    bodyOrder.erase(std::find(bodyOrder.begin(), bodyOrder.end(), bi));
    // Swapping takes the list out of the record, so the slot can be freed while the loop below
    // still knows the colliders.
    std::vector<int> own;
    own.swap(b.colliders);
    b.live = false;
    b.body = nullptr;
    b.object = nullptr;
    freeBodies.push_back(bi);
    body.world_ = nullptr;
    body.slot_ = -1;
    changed = true;
    // Its colliders stay awake as static ones (placed at the next step or query, as the
    // scene may be tearing down right now); their contacts end without a word.
    for (int s : own) {
        Entry& e = entries[s];
        DropPairsOf(e.id);
        // From here on BodyOf returns nullptr for this collider, even before it is placed again.
        e.body = -1;
        pendingPlace.push_back(s);
    }
}

// Groups whose anchor was destroyed go; colliders still in them find a new place (at the
// next step or query). A few groups a frame: a group with colliders notices a lost anchor
// at its next sync anyway, so this only returns the slots of empty ones.
void PhysicsWorld::Impl::FrameEnd() {
    const size_t n = std::min<size_t>(groups.size(), kGroupsCheckedPerFrame);
    // sweep carries on from the previous frame and wraps at the current size, so repeated calls go
    // round the whole list: with 5 groups, a sweep of 7 checks group 2. With no groups the loop
    // does not run, which also avoids a modulo by zero.
    for (size_t k = 0; k < n; ++k) {
        const size_t gi = sweep++ % groups.size();
        if (!groups[gi].live || groups[gi].anchor.Get()) continue;
        for (const Member& m : groups[gi].members) {
            entries[m.slot].group = -1;
            pendingPlace.push_back(m.slot);
        }
        // The members are already ungrouped and queued above, so the group is empty when it is
        // dropped.
        groups[gi].members.clear();
        DropGroup(static_cast<int>(gi));
        changed = true;
    }
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {
    impl_->world = World::CurrentOrNull();
}

// Components still registered may outlive this world, so their back pointers are cleared;
// otherwise a later call through world_ would reach freed memory.
PhysicsWorld::~PhysicsWorld() {
    for (auto& e : impl_->entries)
        if (e.live) {
            e.collider->world_ = nullptr;
            e.collider->slot_ = -1;
        }
    for (auto& b : impl_->bodies)
        if (b.live) {
            b.body->world_ = nullptr;
            b.body->slot_ = -1;
        }
    // Both halves of the cache go together, so Current() cannot return this destroyed system, even
    // if a new World gets the old one's address.
    if (gCachedPhysics == this) {
        gCachedPhysics = nullptr;
        gCachedWorld = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::Current() {
    World* w = World::CurrentOrNull();
    if (!w) return nullptr;
    // A null result is not treated as cached: a world that had no physics system at the first call
    // is asked again at the next one.
    if (w != gCachedWorld || !gCachedPhysics) {
        gCachedWorld = w;
        gCachedPhysics = w->GetSystem<PhysicsWorld>();
    }
    return gCachedPhysics;
}

void PhysicsWorld::PhysicsStep(float step) {
    impl_->Step(step);
}
void PhysicsWorld::DeliverPhysicsEvents() {
    impl_->Deliver();
}
void PhysicsWorld::FrameEnd() {
    impl_->FrameEnd();
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RayHit& hit, float maxDistance, LayerMask mask,
                           bool hitTriggers) {
    return impl_->Raycast(origin, direction, hit, maxDistance, mask, hitTriggers);
}

int PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, LayerMask mask,
                                bool includeTriggers) {
    return impl_->OverlapSphere(center, radius, out, mask, includeTriggers);
}

int PhysicsWorld::ColliderCount() const {
    return impl_->liveColliders;
}
int PhysicsWorld::BodyCount() const {
    // bodies also keeps freed slots for reuse, so its size would count too many; bodyOrder holds
    // registered bodies only.
    return static_cast<int>(impl_->bodyOrder.size());
}
void PhysicsWorld::ReserveGroups(int count) {
    // A negative count becomes 0, and the cap matches the capacity reserved for groups in the
    // constructor.
    const size_t want = std::min<size_t>(static_cast<size_t>(std::max(count, 0)), Impl::kGroupSlots);
    auto& spare = impl_->spareGroups;
    if (impl_->groups.size() + spare.size() >= want) return;
    // The check above guarantees this subtraction does not wrap below zero. With want at 100, 30
    // groups and 20 spares, it reserves room for 70 spares and the loop adds 50.
    spare.reserve(want - impl_->groups.size());
    while (impl_->groups.size() + spare.size() < want)
        spare.push_back(Impl::RoomyGroup());
}

int PhysicsWorld::GroupSlotCount() const {
    // Includes slots whose group is no longer live, unlike GroupCount, which reads the active
    // list.
    return static_cast<int>(impl_->groups.size());
}
int PhysicsWorld::GroupCount() const {
    return static_cast<int>(impl_->activeGroups.size());
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.world_ == this) return;
    impl_->AddCollider(c);
}
void PhysicsWorld::RemoveCollider(Collider& c) {
    if (c.world_ == this) impl_->RemoveCollider(c);
}
void PhysicsWorld::RefreshCollider(Collider& c) {
    if (c.world_ != this) return;
    // Takes the collider out of its current place first, so Place can choose one afresh from the
    // changed values without leaving it registered twice.
    impl_->Detach(c.slot_);
    impl_->Place(c.slot_);
    impl_->changed = true;
}
void PhysicsWorld::AddBody(Body& b) {
    if (b.world_ == this) return;
    impl_->AddBody(b);
}
void PhysicsWorld::RemoveBody(Body& b) {
    if (b.world_ == this) impl_->RemoveBody(b);
}
Body* PhysicsWorld::BodyOf(const Collider& c) const {
    if (c.world_ != this) return nullptr;
    // A body index of -1 marks a static collider; slot 0 is a valid body, hence the test for b >=
    // 0.
    int b = impl_->entries[c.slot_].body;
    return b >= 0 ? impl_->bodies[b].body : nullptr;
}

}  // namespace eng
