// The small numbers that decide how a body meets the course: each case sits just inside or
// just outside one of them, so moving a threshold moves the outcome.
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using PushRuleTest = PhysicsTest;

// A body that stays where it is put unless something pushes it.
Body* Still(Body* b) {
    b->useGravity = false;
    b->velocity = Vec3(0.0f);
    return b;
}

TEST_F(PushRuleTest, ABodyWithinTheContactSkinOfAFloorTouchesIt) {
    // Gaps under the runner's feet (floor top at 0): resting contact holds across a hair's
    // gap, which is what keeps a runner standing on a floor it is pushed exactly out of.
    struct Case {
        float gap;
        bool touches;
    };
    for (const Case& c : {Case{0.0f, true}, Case{0.01f, true}, Case{0.03f, false}}) {
        SCOPED_TRACE(c.gap);
        World w;
        Journal().clear();
        SceneObject* floor = w.CreateObject("floor");
        floor->SetLocalPosition({0, -0.5f, 0});
        floor->AddConfigured<Collider>([](Collider& k) { k.size = {15, 1, 60}; });
        SceneObject* o = w.CreateObject("runner");
        o->SetLocalPosition({0, 1 + c.gap, 0});
        o->AddConfigured<Collider>([](Collider& k) { k.size = {1, 2, 1}; });
        o->AddComponent<EventLog>();
        Body* b = o->AddComponent<Body>();
        b->isKinematic = true;
        w.RunFrame(Time::kFixedDelta);
        EXPECT_EQ(Log(b).begins.size(), c.touches ? 1u : 0u);
    }
}

TEST_F(PushRuleTest, AHitNearlyHeadOnIsNotTurnedIntoASidewaysShove) {
    // A box turned about y meets the runner with a face whose normal leans this far from z.
    // Nearly head-on (the face normal's z above 0.7) the body holds its line: pushing it out
    // along x would slide it off the face of what it ran into. A glancing face does push.
    struct Case {
        float degrees;
        float x;  // of the block: off to one side, a steep face meets the runner's corner
        bool shoved;
    };
    for (const Case& c :
         {Case{20, 0, false}, Case{30, 0, false}, Case{38, 0.3f, false}, Case{60, 1.5f, true}}) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees at x " << c.x);
        World w;
        SceneObject* o = w.CreateObject("runner");
        o->AddConfigured<Collider>([](Collider& k) { k.size = {1, 2, 1}; });
        o->AddComponent<EventLog>();
        Body* b = Still(o->AddComponent<Body>());
        SceneObject* block = w.CreateObject("block");
        block->SetLocalEuler({0, c.degrees, 0});
        block->SetLocalPosition({c.x, 0, 4});
        block->AddConfigured<Collider>([](Collider& k) { k.size = {4, 4, 4}; });
        // Brought in slowly, a few steps past the first touch, so the overlap stays shallow
        // along the face's normal.
        int after = 0;
        for (int i = 0; i < 400 && after < 5; ++i) {
            block->Translate({0, 0, -0.02f});
            w.RunFrame(Time::kFixedDelta);
            if (!Log(b).begins.empty()) ++after;
        }
        ASSERT_EQ(after, 5);
        EXPECT_EQ(b->Object().Position().x != 0.0f, c.shoved) << b->Object().Position().x;
    }
}

TEST_F(PushRuleTest, NearARoofEdgeUpWinsUnlessSidewaysIsClearlyShorter) {
    // Roof top at 2, its edge at x = 1; the runner hangs 0.01 over the edge and comes down
    // into the roof by `sink` in one step. Up wins while it is within 0.05 of sideways.
    struct Case {
        float sink;
        bool staysOnRoof;
    };
    for (const Case& c : {Case{0.03f, true}, Case{0.055f, true}, Case{0.1f, false}}) {
        SCOPED_TRACE(c.sink);
        World w;
        SceneObject* roof = w.CreateObject("roof");
        roof->SetLocalPosition({-1, 1, 0});
        roof->AddConfigured<Collider>([](Collider& k) { k.size = {4, 2, 10}; });
        SceneObject* o = w.CreateObject("runner");
        o->SetLocalPosition({1.49f, 3, 0});
        o->AddConfigured<Collider>([](Collider& k) { k.size = {1, 2, 1}; });
        Body* b = Still(o->AddComponent<Body>());
        b->velocity.y = -c.sink / Time::kFixedDelta;
        w.RunFrame(Time::kFixedDelta);
        const Vec3 p = b->Object().Position();
        if (c.staysOnRoof) {
            EXPECT_NEAR(p.y, 3, 1e-4f);
            EXPECT_NEAR(p.x, 1.49f, 1e-6f);
        } else {
            EXPECT_NEAR(p.x, 1.5f, 1e-4f) << "off the edge";
            EXPECT_LT(p.y, 3 - c.sink / 2);
        }
    }
}

TEST_F(PushRuleTest, APushIntoAnotherBoxIsResolvedInTheSameStep) {
    // Out of a wall on the left, the runner lands in a low step on its right (0.05 in x,
    // 0.02 in y): the second push (up) comes within the same step, not a step later.
    Box("wall", {-1.4f, 1, 0}, {2, 4, 4});       // right face at -0.4: 0.1 into the runner
    Box("step", {2.05f, -0.48f, 0}, {3, 1, 4});  // left face at 0.55, top at 0.02
    Body* b = Still(Runner({0, 1, 0}));
    Steps(1);
    EXPECT_NEAR(b->Object().Position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(b->Object().Position().y, 1.02f, 1e-5f);
}

TEST_F(PushRuleTest, ASqueezedBodyIsPushedOutOfCollidersInTheOrderTheyWereMade) {
    // Walls 0.1 into either side: no way out, and the last wall made has the last word, so
    // the body ends touching it whichever wall is nearer the scene's start.
    for (bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst);
        World w;
        auto wall = [&](const char* name, float x) {
            SceneObject* o = w.CreateObject(name);
            o->SetLocalPosition({x, 1, 0});
            o->AddConfigured<Collider>([](Collider& k) { k.size = {2, 4, 4}; });
        };
        if (leftFirst) wall("left", -1.4f);  // right face at -0.4
        wall("right", 1.4f);                 // left face at 0.4
        if (!leftFirst) wall("left", -1.4f);
        SceneObject* o = w.CreateObject("runner");
        o->SetLocalPosition({0, 1, 0});
        o->AddConfigured<Collider>([](Collider& k) { k.size = {1, 2, 1}; });
        Body* b = Still(o->AddComponent<Body>());
        w.RunFrame(Time::kFixedDelta);
        EXPECT_NEAR(b->Object().Position().x, leftFirst ? -0.1f : 0.1f, 1e-5f);
    }
}

TEST_F(PushRuleTest, RayTiesGoToTheColliderMadeFirst) {
    // Same top face, same distance: in one group (one parent) and in two, either way round.
    SceneObject* piece = world.CreateObject("piece");
    SceneObject* first = Box("first", {0, 0, 0}, {2, 1, 2}, piece);
    Box("second", {0, 0, 0}, {2, 1, 2}, piece);
    RayHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.Object(), first);

    SceneObject* early = Box("early", {5, 0, 0}, {2, 1, 2});
    Box("late", {5, 0, 0}, {2, 1, 2});
    ASSERT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.Object(), early);
}

}  // namespace
}  // namespace physics_test
