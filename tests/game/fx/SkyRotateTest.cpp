// The turning sky: it turns at its rate in game time (a pause stops it), stays over the
// camera it follows on the ground plane while keeping its own height, and with nothing to
// follow it turns where it stands.

#include "game/fx/SkyRotate.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace zd {
namespace {

class SkyRotateTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = world.CreateObject("MainCamera");
        sky = world.CreateObject("Sky");
        sky->SetPosition({0, 2, 0});
        rotate = sky->AddComponent<SkyRotate>();
        rotate->speedRotate = 3;
        rotate->follow = camera;
    }
    void TearDown() override { eng::Time::SetScale(1); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.RunFrame(kFrame);
    }

    static constexpr float kFrame = 0.02f;
    eng::World world;
    eng::SceneObject* camera = nullptr;
    eng::SceneObject* sky = nullptr;
    SkyRotate* rotate = nullptr;
};

TEST_F(SkyRotateTest, TurnsInGameTimeAndStopsWhilePaused) {
    Frames(50);  // one second
    EXPECT_NEAR(rotate->Turned(), 3.0f, 0.05f);
    EXPECT_NEAR(sky->LocalEuler().y, 3.0f, 0.05f);
    eng::Time::SetScale(0);
    Frames(50);
    EXPECT_NEAR(rotate->Turned(), 3.0f, 0.05f);
    eng::Time::SetScale(1);
    Frames(50);
    EXPECT_NEAR(rotate->Turned(), 6.0f, 0.05f);
}

TEST_F(SkyRotateTest, StaysOverTheCameraAtItsOwnHeight) {
    camera->SetPosition({4, 50, -12});  // a balloon ride high up
    Frames(1);
    EXPECT_EQ(sky->Position(), eng::Vec3(4, 2, -12));
    camera->SetPosition({-5, 8, 3});
    Frames(1);
    EXPECT_EQ(sky->Position(), eng::Vec3(-5, 2, 3));
}

TEST_F(SkyRotateTest, WithoutACameraTurnsWhereItStands) {
    world.Destroy(camera);
    Frames(10);
    EXPECT_EQ(sky->Position(), eng::Vec3(0, 2, 0));
    EXPECT_GT(rotate->Turned(), 0.0f);
}

}  // namespace
}  // namespace zd
