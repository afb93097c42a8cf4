/*
 * Checks the ray and sphere queries of Physics against boxes whose answers can be worked out by
 * hand: distances, points and normals, filtering by layer and trigger, the order of results, and
 * moves made since the last step. Scenes are mostly queried right after they are built, without a
 * step, so the queries themselves have to take in new and moved colliders. A ray fills one RayHit
 * with the nearest hit, while a sphere appends to the caller's vector and returns how many it
 * added.
 */
#include <cmath>

#include "engine/core/Layers.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RayDownHitsTheTopFaceWithinReach) {
    SceneObject* floor = Box("floor", {0, -0.5f, 0}, {15, 1, 60});
    RayHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 2}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, floor->GetComponent<Collider>());
    EXPECT_EQ(hit.Object(), floor);
    EXPECT_FLOAT_EQ(hit.distance, 5);
    EXPECT_EQ(hit.point, Vec3(1, 0, 2));
    EXPECT_EQ(hit.normal, Vec3(0, 1, 0));
    // The direction is twice unit length, but the reach of 5 is still 5 world units, and a face
    // exactly at the end of the reach counts. With 4.99 the same floor is missed.
    EXPECT_TRUE(Physics::Raycast({1, 5, 2}, {0, -2, 0}, hit, 5.0f))
        << "a longer direction still measures in units";
    EXPECT_FALSE(Physics::Raycast({1, 5, 2}, {0, -1, 0}, hit, 4.99f));
    EXPECT_FALSE(Physics::Raycast({1, 5, 2}, {0, 1, 0}, hit));
    // A zero direction has no line to follow and gives no hit.
    EXPECT_FALSE(Physics::Raycast({1, 5, 2}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({8, 5, 2}, {0, -1, 0}, hit)) << "beside the floor";
}

TEST_F(QueryTest, RayKeepsTheNearestHitAndHonoursLayersAndTriggers) {
    const int terrain = Layers::Get("QRT-Terrain");
    SceneObject* ground = Box("ground", {0, -0.5f, 0}, {15, 1, 60});
    ground->layer = terrain;
    SceneObject* roof = Box("roof", {0, 4, 0}, {3, 2, 20});  // top at 5, Default layer
    SceneObject* coin = Box("coin", {0, 8, 0}, {1, 1, 1}, nullptr, true);
    RayHit hit;
    // From the top down the ray passes the coin at 8.5, the roof at 5 and the ground at 0.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.Object(), roof) << "triggers are skipped unless asked";
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, INFINITY, kAllLayers, true));
    EXPECT_EQ(hit.Object(), coin);
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
    // The mask takes the roof out altogether, so it doesn't block the ray on its way to the
    // ground.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, INFINITY, Layers::MaskOf(terrain)));
    EXPECT_EQ(hit.Object(), ground);
    EXPECT_FLOAT_EQ(hit.point.y, 0);
    ground->layer = 0;  // layers are read at query time
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, INFINITY, Layers::MaskOf(terrain)));
}

TEST_F(QueryTest, RayStartingInsideAColliderDoesNotReportIt) {
    SceneObject* upper = Box("upper", {0, -0.5f, 0}, {15, 1, 60});
    SceneObject* lower = Box("lower", {0, -6, 0}, {15, 2, 60});  // top at -5
    RayHit hit;
    // The ground probe: a hit, then again from 0.1 below the hit point.
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, hit));
    ASSERT_EQ(hit.Object(), upper);
    // The new origin is worked out before the call, so hit can serve as input and output at once.
    // It lies at y = -0.1 inside upper, which is skipped, and lower's top at -5 is 4.9 away.
    ASSERT_TRUE(Physics::Raycast(hit.point - Vec3(0, 0.1f, 0), {0, -1, 0}, hit));
    EXPECT_EQ(hit.Object(), lower);
    EXPECT_NEAR(hit.distance, 4.9f, 1e-5f);
    // Starting on a face going in counts; going out does not.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.Object(), upper);
    EXPECT_EQ(hit.distance, 0.0f);
    // At y = -1 the ray starts on upper's bottom face and leaves it, so the next box down is
    // found.
    ASSERT_TRUE(Physics::Raycast({0, -1, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.Object(), lower);
    // A body's own collider holds the probe's origin and is skipped the same way.
    Runner({0, 1, 0});
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.Object(), upper);
    // From outside, the same collider is an ordinary target: its top at y = 2 comes before the
    // floor.
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.Object()->name, "runner");
}

TEST_F(QueryTest, RayMeetsARampTurnedAboutXExactly) {
    SceneObject* ramp = Box("ramp", {0, 1, 10}, {3, 0.2f, 10});
    ramp->SetLocalEuler({-20, 0, 0});  // rises toward +z
    // The middle of the top face, half the thickness of 0.2 above the centre. With the normal it
    // fixes the plane that the rays are checked against.
    const Vec3 top = ramp->TransformPoint({0, 0.1f, 0});
    const Vec3 n = ramp->TransformDirection({0, 1, 0});
    ASSERT_GT(n.y, 0.9f);
    ASSERT_LT(n.z, -0.3f);
    for (float z : {6.0f, 8.0f, 10.0f, 12.0f, 14.0f}) {
        SCOPED_TRACE(z);
        // Solves the plane through top for y. The normal has no x part, so x drops out; with n.y =
        // 0.94 and n.z = -0.34 the surface rises about 0.36 for each unit of z.
        const float expected = top.y - n.z * (z - top.z) / n.y;
        RayHit hit;
        ASSERT_TRUE(Physics::Raycast({1.4f, 20, z}, {0, -1, 0}, hit));
        EXPECT_NEAR(hit.point.y, expected, 1e-4f);
        EXPECT_NEAR(hit.distance, 20 - expected, 1e-4f);
        EXPECT_NEAR(glm::dot(hit.normal, n), 1, 1e-5f);
    }
    // A corner of its bounding box that the turned box leaves empty.
    const Bounds bounds = ramp->GetComponent<Collider>()->WorldBounds();
    // The highest point belongs to the upper edge of the far end and the furthest z to its lower
    // edge. No part of the ramp has both, so a test against the bounding box alone would wrongly
    // report this corner.
    const Vec3 corner{0, bounds.max.y - 0.01f, bounds.max.z - 0.01f};
    EXPECT_TRUE(bounds.Contains(corner));
    EXPECT_FALSE(ramp->GetComponent<Collider>()->ContainsPoint(corner));
    // Just inside the half sizes 1.5, 0.1 and 5 in the ramp's own frame.
    EXPECT_TRUE(ramp->GetComponent<Collider>()->ContainsPoint(ramp->TransformPoint({1.4f, 0.09f, 4.9f})));
    RayHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 20, bounds.max.z + 0.01f}, {0, -1, 0}, hit));
}

TEST_F(QueryTest, SphereOverlapIsExactAtCornersAndOnTurnedBoxes) {
    SceneObject* cube = Box("cube", {0, 0, 0}, {2, 2, 2});
    SceneObject* turned = Box("turned", {10, 0, 0}, {2, 2, 2});
    turned->SetLocalEuler({0, 45, 0});
    // diag is the distance from (2, 2, 2) to the cube's corner at (1, 1, 1). face is the distance
    // from (11, 0, 1) to the turned cube: the point is sqrt(2) from its centre, straight out from
    // a face that lies 1 away.
    const float diag = std::sqrt(3.0f), face = std::sqrt(2.0f) - 1.0f;
    struct Case {
        Vec3 center;
        float radius;
        SceneObject* expected;
    } cases[] = {
        {{2, 2, 2}, diag + 1e-4f, cube},  // just reaches the corner
        {{2, 2, 2}, diag - 1e-4f, nullptr},
        {{0, 3, 0}, 2.0f, cube},  // touching a face counts
        {{0, 3, 0}, 1.999f, nullptr},
        {{0, 0, 0}, 0.1f, cube},  // inside
        // Toward the turned cube's edge at x = 10 + sqrt(2): only an exact test misses it.
        {{11.3f, 0, 1.0f}, 0.5f, nullptr},
        {{11.0f, 0, 1.0f}, face + 1e-3f, turned},
        {{11.0f, 0, 1.0f}, face - 1e-3f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.center.x << "," << c.center.y << "," << c.center.z << " r " << c.radius);
        // A new vector for each case, so that out[0] is this query's result and not one from an
        // earlier case.
        std::vector<Collider*> out;
        int n = Physics::OverlapSphere(c.center, c.radius, out);
        if (c.expected) {
            ASSERT_EQ(n, 1);
            EXPECT_EQ(out[0], c.expected->GetComponent<Collider>());
        } else {
            EXPECT_EQ(n, 0);
        }
    }
}

// The boxes of the two pieces are made in turn, so results gathered piece by piece would come out
// as a1, a2, b1, b2. The expected lists hold only if the results are put back into creation order
// across the groups.
TEST_F(QueryTest, SphereOverlapAppendsInCreationOrderWithMasksAndTriggers) {
    const int barrier = Layers::Get("QRT-Barrier");
    SceneObject* pieceA = world.CreateObject("pieceA");
    SceneObject* pieceB = world.CreateObject("pieceB");
    pieceB->SetPosition({0, 0, 3});
    SceneObject* a1 = Box("a1", {0, 0, 0}, {1, 1, 1}, pieceA);
    SceneObject* b1 = Box("b1", {0, 0, 0}, {1, 1, 1}, pieceB);
    SceneObject* a2 = Box("a2", {2, 0, 0}, {1, 1, 1}, pieceA, true);
    SceneObject* loose = Box("loose", {-2, 0, 1}, {1, 1, 1});
    SceneObject* b2 = Box("b2", {2, 0, 0}, {1, 1, 1}, pieceB);
    b1->layer = barrier;
    b2->layer = barrier;
    auto names = [](const std::vector<Collider*>& v) {
        std::vector<std::string> n;
        for (Collider* c : v)
            n.push_back(c->Object().name);
        return n;
    };
    std::vector<Collider*> out{nullptr};  // appended to, not cleared
    // The trigger a2 is among the five: spheres include triggers by default, while rays leave them
    // out. The return value counts only what was added, so the vector holds six.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 1}, 20, out), 5);
    ASSERT_EQ(out.size(), 6u);
    // Removes the null placeholder, which names() would otherwise dereference.
    out.erase(out.begin());
    EXPECT_EQ(names(out), (std::vector<std::string>{"a1", "b1", "a2", "loose", "b2"}));
    out.clear();
    Physics::OverlapSphere({0, 0, 1}, 20, out, kAllLayers, false);
    EXPECT_EQ(names(out), (std::vector<std::string>{"a1", "b1", "loose", "b2"}));
    out.clear();
    Physics::OverlapSphere({0, 0, 1}, 20, out, Layers::MaskOf(barrier));
    EXPECT_EQ(names(out), (std::vector<std::string>{"b1", "b2"}));
    (void)a1;
    (void)a2;
    (void)loose;
}

TEST_F(QueryTest, QueriesSeeMovesMadeSinceTheLastStep) {
    SceneObject* piece = world.CreateObject("piece");
    Box("floor", {0, -0.5f, 0}, {15, 1, 60}, piece);
    // Lets the simulation take in the floor where it was built, so the move that follows makes its
    // stored place out of date.
    Steps(1);
    piece->SetPosition({0, -3, 100});
    RayHit hit;
    // The old place has to be empty as well; a query that only added the new place would still hit
    // here.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    ASSERT_TRUE(Physics::Raycast({0, 5, 100}, {0, -1, 0}, hit));
    EXPECT_FLOAT_EQ(hit.point.y, -3);
    std::vector<Collider*> out;
    // Moved to z = 100, the floor spans 70 to 130 with its top at -3, so this centre is right on
    // its edge. The next one is 10 away with a radius of 9.99. The vector isn't cleared in
    // between, as only the returned counts are checked.
    EXPECT_EQ(Physics::OverlapSphere({0, -3, 70}, 0.5f, out), 1);
    EXPECT_EQ(Physics::OverlapSphere({0, -3, 60}, 9.99f, out), 0);
}

}  // namespace
}  // namespace physics_test
