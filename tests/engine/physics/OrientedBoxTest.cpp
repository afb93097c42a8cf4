/*
 * Checks the box geometry beneath the collision layer directly, with no world, bodies or steps.
 * Boxes are built either axis-aligned or through Turned, then passed to the overlap, sliding,
 * clipping, penetration and ray functions, and the results are compared with values worked out by
 * hand. In the pair functions the order of arguments matters: normals and slide distances are
 * given for the first box against the second.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/physics/Contact.h"
#include "engine/physics/OrientedBox.h"

namespace {

using namespace eng;

// Takes half extents and angles in degrees. The box turns about its own centre and is then moved,
// because the translation stands left of the rotation; FromMatrix wants the full size, hence the
// doubling.
OrientedBox Turned(Vec3 center, Vec3 half, Vec3 euler) {
    Mat4 m = glm::translate(Mat4(1.0f), center) * glm::mat4_cast(EulerToQuat(euler));
    return OrientedBox::FromMatrix(m, Vec3(0.0f), half * 2.0f);
}

// A quarter turn about y swaps the x and z extents, so half sizes 1, 2, 3 become 3, 2, 1 and the
// box counts as aligned again. The tolerance for that has to absorb rounding in the sines, yet
// stay below a hundredth of a degree, about 0.00017 radians.
TEST(OrientedBoxTest, FromMatrixSnapsQuarterTurnsToTheWorldAxes) {
    OrientedBox b = Turned({1, 2, 3}, {1, 2, 3}, {0, 90, 0});
    EXPECT_TRUE(b.aligned);
    EXPECT_NEAR(b.half.x, 3, 1e-5f);
    EXPECT_NEAR(b.half.z, 1, 1e-5f);
    EXPECT_FALSE(Turned({0, 0, 0}, {1, 1, 1}, {0, 0.01f, 0}).aligned) << "a hundredth of a degree is a turn";
}

TEST(OrientedBoxTest, SlidingOutOfAnotherBoxStopsExactlyAtTouching) {
    const OrientedBox ramp = Turned({0, 0, 0}, {1.5f, 0.1f, 5}, {-20, 0, 0});
    const OrientedBox cases[] = {
        OrientedBox::Aligned({0, 0, 0}, {0.5f, 1, 0.5f}),
        OrientedBox::Aligned({0.8f, 0.4f, 3}, {0.5f, 1, 0.5f}),
        OrientedBox::Aligned({-1.2f, -0.5f, -4.6f}, {0.5f, 1, 0.5f}),
        Turned({0.3f, 0.2f, 1}, {0.5f, 1, 0.5f}, {0, 30, 10}),
    };
    for (const OrientedBox& a : cases) {
        SCOPED_TRACE(testing::Message() << a.center.x << "," << a.center.y << "," << a.center.z);
        ASSERT_TRUE(Overlaps(a, ramp));
        // lo and hi are the distances along dir, backward and forward, over which the box keeps
        // overlapping the ramp. For the first case along x they are -2 and 2, the two half widths
        // 0.5 + 1.5, since the ramp is turned about x only.
        for (Vec3 dir : {Vec3(0, 1, 0), Vec3(1, 0, 0)}) {
            float lo, hi;
            ASSERT_TRUE(OverlapRange(a, ramp, dir, lo, hi));
            ASSERT_LT(lo, 0);
            ASSERT_GT(hi, 0);
            for (float t : {lo, hi}) {
                // A fresh copy for each end, as both distances are measured from the starting
                // place.
                OrientedBox moved = a;
                moved.center += dir * t;
                EXPECT_TRUE(Overlaps(moved, ramp)) << t;
                // One thousandth further out, away from the start at either end, has to separate
                // the boxes, while touching itself still counts as overlap.
                moved.center += dir * (t > 0 ? 1e-3f : -1e-3f);
                EXPECT_FALSE(Overlaps(moved, ramp)) << t;
            }
        }
    }
}

TEST(OrientedBoxTest, ClippedContactEndsWithTheCentreOfTheRegion) {
    const OrientedBox floor = OrientedBox::Aligned({0, -0.5f, 0}, {7.5f, 0.5f, 30});
    struct Case {
        const char* name;
        OrientedBox box;
        int points;  // including the centre
        Vec3 centre;
        Vec3 normal;
    } cases[] = {
        {"resting", OrientedBox::Aligned({2, 0.99f, 0}, {0.5f, 1, 0.5f}), 5, {2, 0, 0}, {0, 1, 0}},
        // Turned an eighth about y, the clipped face is an octagon: four of its points are kept.
        {"turned on a square",
         Turned({0, 0.49f, 0}, {0.5f, 0.5f, 0.5f}, {0, 22.5f, 0}),
         5,
         {0, 0, 0},
         {0, 1, 0}},
        {"over the edge",
         OrientedBox::Aligned({7.25f, 0.99f, 0}, {0.5f, 1, 0.5f}),
         5,
         {7.125f, 0, 0},
         {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContactPoint pts[Contact::kMaxPoints];
        int n = ClipContact(c.box, floor, pts);
        ASSERT_EQ(n, c.points);
        const Vec3 centre = pts[n - 1].point;
        EXPECT_NEAR(centre.x, c.centre.x, 1e-4f);
        // Looser than x and z: the box reaches 0.01 into the floor, and the height of the point
        // within that overlap is left open.
        EXPECT_NEAR(centre.y, c.centre.y, 2e-2f);
        EXPECT_NEAR(centre.z, c.centre.z, 1e-4f);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(glm::dot(pts[i].normal, c.normal), 1, 1e-5f);
    }
    // Against a narrow box the region is the narrow box's face, seen from either side.
    const OrientedBox post = OrientedBox::Aligned({0, 1, 0}, {0.1f, 1, 0.1f});
    const OrientedBox wide = OrientedBox::Aligned({0, 2.5f, 0}, {3, 0.5f, 3});
    ContactPoint a[Contact::kMaxPoints], b[Contact::kMaxPoints];
    int na = ClipContact(post, wide, a), nb = ClipContact(wide, post, b);
    ASSERT_GT(na, 1);
    ASSERT_GT(nb, 1);
    EXPECT_NEAR(glm::length(a[na - 1].point - Vec3(0, 2, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(b[nb - 1].point - Vec3(0, 2, 0)), 0, 1e-4f);
    EXPECT_NEAR(a[0].normal.y, -1, 1e-5f);
    EXPECT_NEAR(b[0].normal.y, 1, 1e-5f);
}

TEST(OrientedBoxTest, RestingOnARampTheNormalIsTheRampsFace) {
    const OrientedBox ramp = Turned({0, 0, 0}, {1.5f, 0.1f, 5}, {-20, 0, 0});
    // A box axis may point either way along its line; this takes the one that leaves the upper
    // face.
    const Vec3 up = ramp.axes[1].y > 0 ? ramp.axes[1] : -ramp.axes[1];
    for (float along : {-3.0f, 0.0f, 2.5f}) {
        SCOPED_TRACE(along);
        Vec3 surface = ramp.center + ramp.axes[2] * along + up * 0.1f;
        // The bottom's middle is 0.05 below the surface, but the upright box digs in deeper with
        // its uphill edge: along the ramp's normal it reaches cos 20 + 0.5 sin 20 = 1.11 down from
        // a centre 0.89 above the face, a depth of about 0.22. That has to win over the runner's
        // own axes, or a runner on a ramp would get a wrong normal.
        OrientedBox runner = OrientedBox::Aligned(surface + Vec3(0, 0.95f, 0), {0.5f, 1, 0.5f});
        Vec3 axis;
        float depth;
        ASSERT_TRUE(LeastPenetrationAxis(runner, ramp, axis, depth));
        EXPECT_NEAR(glm::dot(axis, up), 1, 1e-5f);
    }
}

TEST(OrientedBoxTest, RaysEnterFacesAndNeverReportTheBoxTheyStartIn) {
    const OrientedBox box = Turned({0, 0, 0}, {1, 1, 1}, {0, 45, 0});
    float t;
    Vec3 n;
    EXPECT_FALSE(RayIntersect(box, {0, 0, 0}, {0, -1, 0}, 100, t, n));
    ASSERT_TRUE(RayIntersect(box, {0, 5, 0}, {0, -1, 0}, 100, t, n));
    EXPECT_NEAR(t, 4, 1e-5f);
    EXPECT_NEAR(n.y, 1, 1e-5f);
    ASSERT_TRUE(RayIntersect(box, {5, 0, 0}, {-1, 0, 0}, 100, t, n));
    EXPECT_NEAR(t, 5 - std::sqrt(2.0f), 1e-4f) << "the turned box's edge";
    // The edge is 5 - 1.414 = 3.586 away, just out of a reach of 3.5.
    EXPECT_FALSE(RayIntersect(box, {5, 0, 0}, {-1, 0, 0}, 3.5f, t, n));
    // On the face itself the direction decides: going in is a hit at distance 0, going out is
    // none.
    ASSERT_TRUE(RayIntersect(box, {0, 1, 0}, {0, -1, 0}, 100, t, n));
    EXPECT_EQ(t, 0.0f);
    EXPECT_FALSE(RayIntersect(box, {0, 1, 0}, {0, 1, 0}, 100, t, n));
}

}  // namespace
