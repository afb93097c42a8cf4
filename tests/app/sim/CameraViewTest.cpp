// The camera check on the real main scene: a run as the autopilot plays it is seen; a wall of
// scenery put between camera and runner, or the runner moved out of the picture, is not. And
// the autopilot's first minute in every normal scene keeps the runner in view in
// every frame (bench_CameraCheck goes longer over more seeds).

#include "app/sim/CameraView.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/sim/SceneRun.h"
#include "app/sim/SimSession.h"
#include "content/MainScene.h"
#include "content/track/TrackLibrary.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShape.h"
#include "game/state/Modules.h"
#include "game/track/ShadowFixed.h"
#include "tests/support/ScratchDir.h"

namespace app::sim {
namespace {

constexpr float kAspect = 480.0f / 800.0f;

class CameraViewTest : public ::testing::Test {
protected:
    void TearDown() override { session.reset(); }
    void Start(int scene, uint64_t seed = 1) {
        SimSetup setup;
        setup.seed = seed;
        setup.dataDir = folder.Path();
        session = std::make_unique<SimSession>(setup);
        ASSERT_TRUE(StartRunInScene(*session, scene));
        session->Steps(120);  // the camera has swung round behind the runner
    }

    testsupport::ScratchDir folder{"zandeck-camera"};
    std::unique_ptr<SimSession> session;
    CameraView view;
};

TEST_F(CameraViewTest, TellsARunnerInViewFromOneHiddenOrOutOfThePicture) {
    Start(0);
    ASSERT_TRUE(view.Check(session->World(), kAspect).seen);

    // A building between the camera and the runner.
    const eng::Camera* camera = eng::Camera::Main(session->World());
    ASSERT_NE(camera, nullptr);
    const eng::Vec3 eye = camera->Object().Position();
    eng::SceneObject* runner = zd::Modules::mainCharacter.Get();
    ASSERT_NE(runner, nullptr);
    const eng::Vec3 feet = runner->Position();
    eng::SceneObject* wall = session->World().CreateObject("Wall");
    wall->layer = eng::Layers::Get("QRT-Scenery");
    wall->SetPosition(0.5f * (eye + feet));
    wall->AddComponent<eng::MeshShape>()->size = {6, 6, 0.5f};
    const CameraView::Verdict covered = view.Check(session->World(), kAspect);
    EXPECT_FALSE(covered.seen);
    EXPECT_EQ(covered.why, "covered by Wall");

    // The same wall on a layer that is not scenery (an obstacle) hides nothing that counts.
    wall->layer = eng::Layers::Get("QRT-Barrier");
    EXPECT_TRUE(view.Check(session->World(), kAspect).seen);
    wall->SetShown(false);

    // Far to the side and behind the camera.
    for (const eng::Vec3 at : {feet + eng::Vec3(30, 0, 0), eye - eng::Vec3(0, 0, 5)}) {
        runner->SetPosition(at);
        const CameraView::Verdict v = view.Check(session->World(), kAspect);
        EXPECT_FALSE(v.seen) << at.x << " " << at.z;
        EXPECT_EQ(v.why, "off screen");
    }
}

TEST_F(CameraViewTest, TheAutopilotStaysInViewInEveryScene) {
    const zd::TrackLibrary lib = zd::TrackLibrary::Load(zd::DefaultContentDir());
    for (size_t s = 0; s < lib.scenes.size(); ++s) {
        if (lib.scenes[s].bonus) continue;
        SCOPED_TRACE(lib.scenes[s].name);
        Start(static_cast<int>(s));
        int unseen = 0;
        std::string first;
        for (int frame = 0; frame < 60 * 60 && RunGoesOn(); ++frame) {
            session->Step();
            if (zd::Modules::statusGame != zd::StatusGame::play) continue;
            const CameraView::Verdict v = view.Check(session->World(), kAspect);
            if (!v.seen && unseen++ == 0) first = v.why + " at frame " + std::to_string(frame);
        }
        EXPECT_EQ(unseen, 0) << first;
        session.reset();
    }
}

// The shadow lies under the runner in every frame, through lane changes and jumps.
TEST_F(CameraViewTest, TheShadowKeepsUnderTheRunner) {
    Start(0);
    eng::SceneObject* runner = zd::Modules::mainCharacter.Get();
    ASSERT_NE(runner, nullptr);
    const auto* shadow = runner->GetComponent<zd::ShadowFixed>();
    ASSERT_NE(shadow, nullptr);
    float worst = 0;
    int changes = 0;
    float lastX = runner->Position().x;
    for (int frame = 0; frame < 30 * 60 && RunGoesOn(); ++frame) {
        session->Step();
        const eng::SceneObject* blob = shadow->shadowShow.Get();
        if (!blob || !blob->IsShown() || zd::Modules::statusGame != zd::StatusGame::play) continue;
        const eng::Vec3 at = runner->Position();
        changes += std::abs(at.x - lastX) > 0.01f;
        lastX = at.x;
        worst = std::max(worst, std::abs(blob->Position().x - at.x) + std::abs(blob->Position().z - at.z));
    }
    EXPECT_GT(changes, 0);
    EXPECT_LT(worst, 0.05f);
}

}  // namespace
}  // namespace app::sim
