#pragma once
// Small scenes for the collision layer's tests: boxes, a runner body and a component that
// writes down every contact and trigger event its object receives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace physics_test {

using namespace eng;

// Every event of all EventLog components, in delivery order: "self:begin:other" and so on.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

class EventLog : public Behaviour<EventLog> {
public:
    std::vector<Contact> begins, ends;
    std::vector<Collider*> triggers;

    void OnContactBegin(const Contact& c) override {
        begins.push_back(c);
        Journal().push_back(Object().name + ":begin:" + c.object->name);
    }
    void OnContactEnd(const Contact& c) override {
        ends.push_back(c);
        Journal().push_back(Object().name + ":end:" + c.object->name);
    }
    void OnTriggerEnter(Collider& other) override {
        triggers.push_back(&other);
        Journal().push_back(Object().name + ":trigger:" + other.Object().name);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        Physics::SetGravity({0, -30, 0});
    }

    PhysicsWorld& Sim() { return *world.GetSystem<PhysicsWorld>(); }

    // A box collider of the given size on a new object placed (locally) at `pos`.
    SceneObject* Box(const std::string& name, Vec3 pos, Vec3 size, SceneObject* parent = nullptr,
                     bool trigger = false) {
        SceneObject* o = world.CreateObject(name, parent);
        o->SetLocalPosition(pos);
        o->AddConfigured<Collider>([&](Collider& c) {
            c.size = size;
            c.isTrigger = trigger;
        });
        return o;
    }

    SceneObject* Logged(SceneObject* o) {
        o->AddComponent<EventLog>();
        return o;
    }

    // The runner: a body with a 1 x 2 x 1 collider on its own object, logging its events.
    Body* Runner(Vec3 pos, Vec3 size = {1, 2, 1}) {
        SceneObject* o = Box("runner", pos, size);
        o->AddComponent<EventLog>();
        return o->AddComponent<Body>();
    }

    static EventLog& Log(SceneObject* o) { return *o->GetComponent<EventLog>(); }
    static EventLog& Log(Body* b) { return *b->Object().GetComponent<EventLog>(); }

    // Frames of exactly one physics step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.RunFrame(Time::kFixedDelta);
    }

    World world;
};

// The last contact point in the local frame of the collider's object (as the runner reads it).
inline Vec3 LastPointLocal(const Contact& c) {
    EXPECT_GT(c.pointCount, 0);
    return c.ownCollider->Object().InverseTransformPoint(c.Last()->point);
}

}  // namespace physics_test
