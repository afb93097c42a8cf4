// One physics step: bodies move in x and y, then solid colliders push them out.
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

void PhysicsWorld::Impl::Resolve(BodyRec& b, Vec3& velocity, Vec3& moved) {
    const bool falling = velocity.y < 0;  // as it came in, before any push stops it
    moved = Vec3(0.0f);
    for (int iter = 0; iter < kResolveIterations; ++iter) {
        bool pushed = false;
        for (int s : b.colliders) {
            Entry& e = entries[s];
            if (e.collider->isTrigger || !Usable(e.collider)) continue;
            OrientedBox box = e.box;
            box.center += moved;
            Gather(box.Aabb(), true, -1, true);
            for (const Candidate& c : candidates) {
                Vec3 axis;
                float depth;
                if (!LeastPenetrationAxis(box, c.box, axis, depth) || depth <= 1e-6f) continue;
                if (std::fabs(axis.z) > kHeadOnZ) continue;
                Vec3 push(0.0f);
                if (!ChoosePush(box, c.box, falling, push)) continue;
                box.center += push;
                moved += push;
                pushed = true;
                if (push.y > 0 && velocity.y < 0) velocity.y = 0;
                if (push.y < 0 && velocity.y > 0) velocity.y = 0;
                if (push.x > 0 && velocity.x < 0) velocity.x = 0;
                if (push.x < 0 && velocity.x > 0) velocity.x = 0;
            }
        }
        if (!pushed) break;
    }
}

// The shortest way out along x or y (y favoured), exact for turned boxes.
// A falling body is never pushed down: deep inside an obstacle (a train that came through
// it), down would carry it through the floor beneath.
bool PhysicsWorld::Impl::ChoosePush(const OrientedBox& a, const OrientedBox& b, bool falling, Vec3& push) {
    float lo, hi;
    float bestX = FLT_MAX, bestY = FLT_MAX, signX = 0, signY = 0;
    if (OverlapRange(a, b, Vec3(1, 0, 0), lo, hi) && lo < 0 && hi > 0) {
        bestX = hi < -lo ? hi : -lo;
        signX = hi < -lo ? 1.0f : -1.0f;
    }
    if (OverlapRange(a, b, Vec3(0, 1, 0), lo, hi) && lo < 0 && hi > 0) {
        const bool down = -lo < hi && !falling;
        bestY = down ? -lo : hi;
        signY = down ? -1.0f : 1.0f;
    }
    if (signX == 0 && signY == 0) return false;
    if (signY != 0 && bestY <= bestX + kYBias)
        push = Vec3(0, signY * bestY, 0);
    else
        push = Vec3(signX * bestX, 0, 0);
    return true;
}

void PhysicsWorld::Impl::StepBody(int bi, float dt) {
    BodyRec& b = bodies[bi];
    Body& body = *b.body;
    if (body.IsDestroyPending()) return;
    const bool moves = !body.isKinematic && !body.IsSleeping();
    Vec3 delta(0.0f);
    if (moves) {
        if (body.useGravity) body.velocity += owner.gravity_ * dt;
        if (body.mass > 0) body.velocity += body.force_ / body.mass * dt;
        body.velocity.z = 0;
        delta = Vec3(body.velocity.x * dt, body.velocity.y * dt, 0.0f);
        for (int s : b.colliders)
            entries[s].box.center += delta;
    }
    body.force_ = Vec3(0.0f);
    DetectPairs(bi);
    Vec3 pushed(0.0f);
    if (moves) Resolve(b, body.velocity, pushed);
    Vec3 total = delta + pushed;
    if (total != Vec3(0.0f)) {
        b.object->SetPosition(b.object->Position() + total);
        for (int s : b.colliders) {
            Entry& e = entries[s];
            e.box.center += pushed;
            e.objectVersion = e.object->TransformVersion();
        }
    }
}

void PhysicsWorld::Impl::Step(float dt) {
    Sync(true);
    found.clear();
    fresh.clear();
    for (int bi : bodyOrder)
        StepBody(bi, dt);
    std::sort(found.begin(), found.end());
    // Contacts that ended, in pair order; then the new ones, in pair order.
    size_t j = 0;
    for (const Pair& p : active) {
        while (j < found.size() && found[j] < p)
            ++j;
        bool still = j < found.size() && !(p < found[j]) && !(found[j] < p);
        if (still || p.trigger) continue;
        const Entry& a = entries[p.aSlot];
        const Entry& b = entries[p.bSlot];
        QueueEvent(EventKind::end, a, b, nullptr, 0);
    }
    // Keys are unique, so a plain sort is as repeatable as a stable one (and allocates nothing).
    std::sort(fresh.begin(), fresh.end(), [](const Event& x, const Event& y) {
        if (x.kind != y.kind) return x.kind < y.kind;
        return x.aId != y.aId ? x.aId < y.aId : x.bId < y.bId;
    });
    events.insert(events.end(), fresh.begin(), fresh.end());
    fresh.clear();
    active.swap(found);
}

}  // namespace eng
