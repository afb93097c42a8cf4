#pragma once
// A small scene for driving the runner through the engine: a long floor, the runner with its
// body, collider, ray point and clip set (the scene's tuning), a follow camera, the item
// panel container, and helpers to place obstacles, walls, ramps and trigger items. Every
// test starts from a clean registry in play, with the guide off.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/runner/CameraController.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/BarrierInformation.h"
#include "game/track/ItemInformation.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd::test {

class RunnerFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Builds the scene; SetUp calls it. Tests that need a different runner set the flags first
    // and call Rebuild().
    void Build();
    void Rebuild();

    void Frames(int count);
    void Seconds(float seconds);
    // Runs frames until `done` holds (true) or `maxSeconds` pass (false).
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 5.0f);
    // Until the runner stands on something and nothing moves it.
    void Settle();

    // A solid box with obstacle information (centre and size in world units; the object is a
    // unit box scaled to the size, as our track pieces build them).
    eng::SceneObject* MakeBarrier(const char* name, eng::Vec3 centre, eng::Vec3 size,
                                  const std::function<void(BarrierInformation&)>& configure = {});
    // A box without obstacle information: ground or scenery.
    eng::SceneObject* MakeBox(const char* name, eng::Vec3 centre, eng::Vec3 size,
                              const char* layer = "QRT-Terrain");
    // A trigger item with a visible first child.
    eng::SceneObject* MakeItem(TypeItems type, eng::Vec3 at, eng::Vec3 size = eng::Vec3(1.0f));
    EnemyController* MakePolice();

    // Moves every listed object toward -z by the track's distance of one frame.
    void MoveTrack(std::initializer_list<eng::SceneObject*> objects, float distance);

    eng::Vec3 Pos() const { return hero->Position(); }
    float LaneX(int lane) const { return static_cast<float>(lane) * runner->moveLeftRight; }
    int PanelCount(TypeItems code) const;

    std::unique_ptr<eng::World> world;
    eng::SceneObject* floor = nullptr;
    eng::SceneObject* hero = nullptr;
    eng::SceneObject* colliderObject = nullptr;
    HeroController* runner = nullptr;
    eng::Body* body = nullptr;
    eng::SceneObject* cameraObject = nullptr;
    CameraController* camera = nullptr;
    eng::SceneObject* panels = nullptr;
    bool withClips = true;
    bool withStateMachine = false;
    GameStateGuard guard;
};

}  // namespace zd::test
