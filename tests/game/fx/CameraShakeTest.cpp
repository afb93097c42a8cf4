// The stumble's camera shake: it moves the camera while it lasts, fades out, leaves the camera
// exactly where the follow camera puts it (the shake is taken back before anyone else moves
// it), and a hidden camera drops its shake.

#include "game/fx/CameraShake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace zd {
namespace {

// Stands in for the follow camera: moves the camera forward a little every frame.
class Mover : public eng::Behaviour<Mover> {
public:
    void OnFrame() override { Object().SetPosition(Object().Position() + eng::Vec3(0, 0, 0.1f)); }
};

class CameraShakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = world.CreateObject("MainCamera");
        camera->AddComponent<Mover>();
        shake = camera->AddComponent<CameraShake>();
        world.RunFrame(kFrame);
    }
    // Where the camera stands without any shake after the frames run so far.
    eng::Vec3 Unshaken() const { return {0, 0, 0.1f * static_cast<float>(frames)}; }
    void Frame() {
        world.RunFrame(kFrame);
        ++frames;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    eng::World world;
    eng::SceneObject* camera = nullptr;
    CameraShake* shake = nullptr;
    int frames = 1;
};

TEST_F(CameraShakeTest, ShakesThenSettlesWhereTheCameraWasLed) {
    EXPECT_NEAR(glm::length(camera->Position() - Unshaken()), 0, 1e-5f);
    shake->Shake();
    float most = 0;
    for (int i = 0; i < 10; ++i) {
        Frame();
        const float off = glm::length(camera->Position() - Unshaken());
        most = std::max(most, off);
        EXPECT_LE(off, shake->amplitude * 1.01f);
        EXPECT_NEAR(glm::length(camera->Position() - shake->Offset() - Unshaken()), 0, 1e-4f);
    }
    EXPECT_GT(most, 0.3f * shake->amplitude);
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_FALSE(shake->Shaking());
    EXPECT_NEAR(glm::length(camera->Position() - Unshaken()), 0, 1e-4f);
}

TEST_F(CameraShakeTest, AHiddenCameraDropsItsShake) {
    shake->Shake();
    Frame();
    Frame();
    const eng::Vec3 shaken = camera->Position(), offset = shake->Offset();
    ASSERT_NE(offset, eng::Vec3(0.0f));
    camera->SetShown(false);
    EXPECT_FALSE(shake->Shaking());
    EXPECT_NEAR(glm::length(camera->Position() - (shaken - offset)), 0, 1e-5f);
    EXPECT_EQ(shake->Offset(), eng::Vec3(0.0f));
}

}  // namespace
}  // namespace zd
