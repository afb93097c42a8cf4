/*
 * Puts cameras into a fresh World and checks two things: where a world point lands in the
 * viewport, and which camera counts as the main one. Viewport x and y run so that 0.5 is the
 * centre, with right and up larger, while z is the distance ahead in world units. The camera's own
 * object supplies position and rotation, so moving or turning it changes the next projection.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace eng;

namespace {

TEST(CameraTest, ViewportFollowsTheWorldsAxes) {
    World world;
    auto* cam = world.CreateObject("cam")->AddComponent<Camera>();
    cam->Object().SetPosition({0, 5, -10});
    const float aspect = 16.0f / 9.0f;

    Vec3 ahead = cam->WorldToViewport({0, 5, 20}, aspect);
    EXPECT_NEAR(ahead.x, 0.5f, 1e-5);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-5);
    // Depth is measured from the camera, not the origin: 20 - (-10) = 30.
    EXPECT_FLOAT_EQ(ahead.z, 30);
    EXPECT_GT(cam->WorldToViewport({5, 5, 20}, aspect).x, 0.5f);  // lane +1 is on the right
    EXPECT_GT(cam->WorldToViewport({0, 9, 20}, aspect).y, 0.5f);
    EXPECT_LT(cam->WorldToViewport({0, 5, -20}, aspect).z, 0);  // behind

    // Turned to look along +x, a point ahead is centred and +z is to its left.
    cam->Object().SetEuler({0, 90, 0});
    Vec3 side = cam->WorldToViewport({20, 5, -10}, aspect);
    EXPECT_NEAR(side.x, 0.5f, 1e-4);
    EXPECT_LT(cam->WorldToViewport({20, 5, 0}, aspect).x, 0.5f);
}

TEST(CameraTest, MainPrefersTheTaggedCamera) {
    World world;
    EXPECT_EQ(Camera::Main(world), nullptr);
    auto* low = world.CreateObject("low")->AddConfigured<Camera>([](Camera& c) { c.depth = -1; });
    world.CreateObject("ui")->AddConfigured<Camera>([](Camera& c) { c.depth = 3; });
    // With no tagged camera yet, depth -1 wins over depth 3.
    EXPECT_EQ(Camera::Main(world), low);
    SceneObject* tagged = world.CreateObject("MainCamera");
    tagged->tag = "MainCamera";
    auto* main = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), main);
    tagged->SetShown(false);
    EXPECT_EQ(Camera::Main(world), low);
}

}  // namespace
