#pragma once
// The collision layer of one World: steps the bodies, keeps the broad phase of every awake
// collider and delivers contact and trigger events after each step.
//
// Each step (after the components' OnPhysicsStep): colliders are brought up to date with
// their objects; every awake, non-kinematic body takes gravity and its pending force into its
// velocity and moves in x and y; contacts and trigger entries are found; then solid colliders
// push the body out along x or y. Events are queued and delivered, in a fixed order, by
// DeliverPhysicsEvents: first the contacts that ended, then those that began, then trigger
// entries, each first to the body's side and then to the other collider's object.
//
// The broad phase exploits how a track is built: colliders are kept in groups that move
// rigidly (a track piece, a moving obstacle), each with cells over its own x and z, so a step
// costs a check per group plus the few colliders near a body, and a query while nothing has
// moved costs no check at all. Groups are found on their own: a collider starts in the group
// of its lowest ancestor that has one (else of its topmost ancestor) and moves to a group of
// its own anchored at whatever keeps moving inside its group for a few steps in a row.
//
// A body is never pushed along z (frozen), nor out of a head-on hit, and a falling body never
// downward (out of a deep overlap that would carry it through the floor).

#include <memory>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/System.h"
#include "engine/physics/RayHit.h"

namespace eng {

class Body;
class Collider;
class World;

class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current world's, or nullptr when there is no world.
    static PhysicsWorld* Current();

    void PhysicsStep(float step) override;
    void DeliverPhysicsEvents() override;
    void FrameEnd() override;

    // The same as the Physics queries, on this world.
    bool Raycast(Vec3 origin, Vec3 direction, RayHit& hit, float maxDistance, LayerMask mask,
                 bool hitTriggers);
    int OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, LayerMask mask,
                      bool includeTriggers);

    void SetGravity(Vec3 g) { gravity_ = g; }
    Vec3 Gravity() const { return gravity_; }

    // Skin added around a body's colliders when looking for contacts, so resting contact holds.
    static constexpr float kContactSkin = 0.02f;

    // Makes room for this many groups of colliders before play, so that a track laying more
    // pieces than ever before does not allocate mid-run. Slots are handed out as before.
    void ReserveGroups(int count);

    // Awake colliders and bodies (for tests and diagnostics).
    int ColliderCount() const;
    int BodyCount() const;
    int GroupCount() const;
    int GroupSlotCount() const;  // slots ever opened, live or free

    // Called by Collider and Body as they wake and sleep.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void RefreshCollider(Collider& c);
    void AddBody(Body& b);
    void RemoveBody(Body& b);
    Body* BodyOf(const Collider& c) const;

    struct Impl;

private:
    friend struct Impl;
    std::unique_ptr<Impl> impl_;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace eng
