#pragma once
// A few boxes standing in for a track, for the lane map and the planner: the road, obstacles
// by lane and depth in the sizes of our pieces, an oncoming train and a ramp.

#include <gtest/gtest.h>

#include "app/sim/LaneMap.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/track/BarrierController.h"

namespace app::sim::test {

class TrackBoxes : public ::testing::Test {
protected:
    static constexpr float kSpeed = 30.0f;  // track units per second

    // A box by its extents; `parent` carries a BarrierController for moving ones.
    eng::Collider* Box(float x, float width, float y0, float y1, float z0, float z1,
                       eng::SceneObject* parent = nullptr) {
        eng::SceneObject* o = world.CreateObject("Box", parent);
        o->SetPosition({x, 0.5f * (y0 + y1), 0.5f * (z0 + z1)});
        auto* c = o->AddComponent<eng::Collider>();
        c->size = {width, y1 - y0, z1 - z0};
        boxes.push_back(c);
        return c;
    }
    static float LaneX(int lane) { return 5.0f * static_cast<float>(lane); }

    void Road() { Box(0, 15, -1, 0, -20, 400); }
    void LowBarrier(int lane, float z) { Box(LaneX(lane), 4, 0, 1.5f, z - 0.25f, z + 0.25f); }
    void HighBarrier(int lane, float z) { Box(LaneX(lane), 4, 1.5f, 5.8f, z - 0.3f, z + 0.3f); }
    void Train(int lane, float z0, float z1) { Box(LaneX(lane), 3.6f, 0, 4, z0, z1); }
    void Deck(int lane, float z0, float z1) { Box(LaneX(lane), 4.6f, 3, 4, z0, z1); }
    // Too high to jump onto: a pillar, or a bridge over a lane with 3 of headroom.
    void Pillar(int lane, float z0, float z1) { Box(LaneX(lane), 1.6f, 0, 12, z0, z1); }
    void Bridge(int lane, float z0, float z1) { Box(LaneX(lane), 4.6f, 3, 8, z0, z1); }
    void Wall(float x, float z0, float z1) { Box(x, 0.8f, 0, 3.5f, z0, z1); }
    // A ramp as our pieces make it: a slab turned about x, rising 0 to 4 over z0 .. z0 + 12.
    void Ramp(int lane, float z0) {
        eng::SceneObject* o = world.CreateObject("Slope");
        o->SetPosition({LaneX(lane), 1.81f, z0 + 6.063f});
        o->SetEuler({-18.435f, 0, 0});
        auto* c = o->AddComponent<eng::Collider>();
        c->size = {3.6f, 0.4f, 12.649f};
        boxes.push_back(c);
    }
    // An oncoming train whose root is at depth z, moving `speedMove` per physics step.
    void OncomingTrain(int lane, float z, float speedMove) {
        eng::SceneObject* root = world.CreateObject("Train_Blue_Head");
        root->SetPosition({LaneX(lane), 0, z});
        auto* b = root->AddComponent<zd::BarrierController>();
        b->lengthBarrier = 20;
        b->speedMove = speedMove;
        b->startNow = true;
        eng::SceneObject* body = world.CreateObject("Body", root);
        body->SetLocalPosition({0, 2, 0});
        auto* c = body->AddComponent<eng::Collider>();
        c->size = {3.6f, 4, 20};
        boxes.push_back(c);
    }

    LaneMap::Settings Settings(float margin = 1.0f) const {
        LaneMap::Settings s;
        s.trackSpeed = kSpeed;
        s.gameSpeed = 1.0f;
        s.marginUnits = margin;
        return s;
    }
    const LaneMap& Map(float margin = 1.0f) {
        map.Begin(Settings(margin));
        for (eng::Collider* c : boxes)
            map.AddCollider(*c);
        return map;
    }
    // The frame in which something at depth z reaches the runner, at the test's track speed.
    static int FrameAt(float z) { return static_cast<int>(z / kSpeed * LaneMap::kFramesPerSecond); }

    eng::World world;
    std::vector<eng::Collider*> boxes;
    LaneMap map;
};

}  // namespace app::sim::test
