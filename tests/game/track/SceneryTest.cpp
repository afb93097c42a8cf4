// World bending, height fog, signal lights, the runner's shadow, the pool switch and the
// bonus-road floor tiles.

#include "engine/core/Layers.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldBend.h"
#include "game/track/BonusRoadDown.h"
#include "game/track/ChangeHeightFog.h"
#include "game/track/ChangeLightFence.h"
#include "game/track/CheckActiveMain.h"
#include "game/track/CurvedController.h"
#include "game/track/ShadowFixed.h"
#include "tests/game/track/TrackFixture.h"

namespace zd::test {
namespace {

// Runs one scenery component at a time in a small world and checks what it writes: bend values,
// fog settings, materials, a shadow clone, the pool's shown state or a tile's height. Tests set
// the game state and speed in Modules, add the component, then advance it with Step() for single
// physics steps or Frames() for drawn frames. The pool switch, and the floor tile's return to its
// place, react to being shown or hidden, so they are checked straight after SetShown(), without a
// step between. ShadowTest and TileTest add their own ready-made scene to this fixture.
class SceneryTest : public TrackWorld {
protected:
    void SetUp() override {
        TrackWorld::SetUp();
        // The fog settings are shared by the whole program, so values left by an earlier test
        // would otherwise leak into this one.
        eng::RenderSettings::Reset();
    }
};

// --- Bending

TEST_F(SceneryTest, BendingOffHidesTheObjectAndNothingDriftsUntilItIsShown) {
    Modules::curvedWorld = 0;
    Modules::statusGame = StatusGame::play;
    eng::SceneObject* o = world_.CreateObject("CurvedWorld");
    auto* bend = o->AddComponent<eng::WorldBend>();
    bend->xBend = 1;
    auto* curved = o->AddComponent<CurvedController>();
    Frames(10);
    EXPECT_FALSE(o->ShownSelf());
    EXPECT_EQ(bend->xBend, 1);
    EXPECT_FALSE(curved->mesRunXBend);
    Modules::curvedWorld = 1;
    o->SetShown(true);  // the settings dialog turns it on
    // The first step draws a rate and the second applies it, so one step alone would leave the
    // bend at 1.
    Step();
    Step();
    EXPECT_TRUE(curved->mesRunXBend);
    EXPECT_NE(bend->xBend, 1);
    EXPECT_NEAR(bend->xBend, 1, 0.02f);  // it goes on from where it was
}

TEST_F(SceneryTest, ValueAtABoundStaysThereForOneStepThenDriftsAgain) {
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1;
    eng::SceneObject* o = world_.CreateObject("CurvedWorld");
    auto* bend = o->AddComponent<eng::WorldBend>();
    // With both ends of the speed range equal, the random draw gives 0.02 each time and the steps
    // can be predicted.
    auto* curved = o->AddConfigured<CurvedController>([](CurvedController& c) {
        c.maxXBend = 0.05f;
        c.minXBend = -0.05f;
        c.speedXBend = {0.02f, 0.02f};  // always up
    });
    Step();  // the start, and the first rate drawn
    EXPECT_EQ(bend->xBend, 0);
    std::vector<std::pair<float, bool>> seen;
    // The third step would reach 0.06, is cut to the bound 0.05 and ends the drift. The fourth
    // just draws a rate, the fifth runs into the bound again, and so on in turns.
    for (int i = 0; i < 6; ++i) {
        Step();
        seen.emplace_back(bend->xBend, curved->mesRunXBend);
    }
    // Up by 0.02 a step; at the bound the drift ends, the next step draws a new rate in place.
    const std::vector<std::pair<float, bool>> expected = {{0.02f, true}, {0.04f, true},  {0.05f, false},
                                                          {0.05f, true}, {0.05f, false}, {0.05f, true}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_FLOAT_EQ(seen[i].first, expected[i].first) << i;
        EXPECT_EQ(seen[i].second, expected[i].second) << i;
    }
    Modules::statusGame = StatusGame::menu;  // drifts only in play
    const float held = bend->xBend;
    Frames(10);
    EXPECT_EQ(bend->xBend, held);
}

TEST_F(SceneryTest, DriftRateScalesWithTheGameSpeed) {
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 2;
    eng::SceneObject* o = world_.CreateObject("CurvedWorld");
    o->AddComponent<eng::WorldBend>();
    auto* curved = o->AddConfigured<CurvedController>([](CurvedController& c) {
        c.speedYBias = {0.01f, 0.01f};
    });
    Step();
    Step();
    // The rate of 0.01 times a game speed of 2 gives 0.02 after the one drifting step; the step
    // before it just drew the rate.
    EXPECT_FLOAT_EQ(curved->valueYBias, 0.02f);
}

// --- Fog

TEST_F(SceneryTest, FogClosesInAndTheBackdropFadesWithHeight) {
    Modules::statusGame = StatusGame::flyScene;
    eng::SceneObject* hero = world_.CreateObject("Hero");
    Modules::mainCharacter = hero;
    auto backdrop = eng::MakeMaterial("city", {1, 1, 1, 1});
    eng::SceneObject* cam = world_.CreateObject("MainCamera");
    auto* fog = cam->AddConfigured<ChangeHeightFog>([&](ChangeHeightFog& f) { f.matBGFakeCity = backdrop; });
    struct Case {
        float height, start, end, alpha;
    };
    // At height h the distances are scaled by 1 - h / 50, so 25 halves 70 and 130 to 35 and 65.
    // The far end stops at 30, and above 50 nothing changes any more. The alpha follows the same
    // factor: 1, 0.5, 0, 0.
    for (Case c : {Case{0, 70, 130, 1}, Case{25, 35, 65, 0.5f}, Case{50, 0, 30, 0}, Case{80, 0, 30, 0}}) {
        hero->SetPosition({0, c.height, 0});
        Step();
        EXPECT_FLOAT_EQ(eng::RenderSettings::Current().fogStart, c.start) << c.height;
        EXPECT_FLOAT_EQ(eng::RenderSettings::Current().fogEnd, c.end) << c.height;
        EXPECT_FLOAT_EQ(backdrop->color.a, c.alpha) << c.height;
    }
    // Resetting brings back the values of height 0 while the hero is still at 80, without waiting
    // for a step.
    fog->ResetValue();
    EXPECT_EQ(eng::RenderSettings::Current().fogStart, 70);
    EXPECT_EQ(eng::RenderSettings::Current().fogEnd, 130);
    EXPECT_EQ(backdrop->color, (eng::Color{1, 1, 1, 1}));
    fog->SetEnabled(false);  // works only while enabled
    hero->SetPosition({0, 50, 0});
    Step();
    EXPECT_EQ(eng::RenderSettings::Current().fogStart, 70);
}

// --- Lights

TEST_F(SceneryTest, LightWithoutYellowAlternatesRedAndGreen) {
    auto red = eng::MakeMaterial("red", {1, 0, 0, 1});
    auto green = eng::MakeMaterial("green", {0, 1, 0, 1});
    auto yellow = eng::MakeMaterial("yellow", {1, 1, 0, 1});
    // Builds a fresh lamp, changes it six times by hand and returns the names of the materials it
    // took on.
    auto cycle = [&](std::shared_ptr<eng::Material> withYellow) {
        eng::SceneObject* o = world_.CreateObject("Lamp");
        auto* mesh = o->AddComponent<eng::MeshShape>();
        auto* light = o->AddConfigured<ChangeLightFence>([&](ChangeLightFence& l) {
            l.lightRed = red;
            l.lightGreen = green;
            l.lightYellow = withYellow;
        });
        Step();
        std::vector<std::string> looks;
        for (int i = 0; i < 6; ++i) {
            // Drops the timed change still waiting, so that the direct call is the one change in
            // this round.
            light->CancelCall("ChangeLight");
            light->ChangeLight();
            looks.push_back(mesh->material->name);
        }
        return looks;
    };
    // The cycle begins as if red were on, so the first change gives green; a missing yellow is
    // passed over.
    EXPECT_EQ(cycle(nullptr), (std::vector<std::string>{"green", "red", "green", "red", "green", "red"}));
    EXPECT_EQ(cycle(yellow), (std::vector<std::string>{"green", "yellow", "red", "green", "yellow", "red"}));
}

TEST_F(SceneryTest, LightChangesAfterFiveToTenSecondsOfGameTime) {
    eng::SceneObject* o = world_.CreateObject("Lamp");
    auto* mesh = o->AddComponent<eng::MeshShape>();
    auto green = eng::MakeMaterial("green", {0, 1, 0, 1});
    o->AddConfigured<ChangeLightFence>([&](ChangeLightFence& l) {
        l.lightRed = eng::MakeMaterial("red", {1, 0, 0, 1});
        l.lightGreen = green;
    });
    // Four seconds are below the shortest wait, and the lamp has no material before its first
    // change. Ten seconds and one frame are past the longest wait.
    Frames(4 * 60);
    EXPECT_EQ(mesh->material, nullptr);
    Frames(6 * 60 + 1);
    EXPECT_EQ(mesh->material, green);
}

// --- Shadow

class ShadowTest : public SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        main_ = world_.CreateObject("ContainMainGame");
        Modules::containMainGame = main_;
        shadowTemplate_ = world_.CreateObject("FakeShadow");
        shadowTemplate_->SetShown(false);
        hero_ = world_.CreateObject("Hero");
        hero_->SetPosition({0, 1, 0});
        shadow_ = hero_->AddConfigured<ShadowFixed>([&](ShadowFixed& s) {
            s.fakeShadow = shadowTemplate_;
            s.colliderAllow = eng::Layers::Mask({"QRT-Terrain"});
        });
    }
    eng::SceneObject* Floor(float y) {
        eng::SceneObject* f = world_.CreateObject("Floor");
        f->layer = eng::Layers::Get("QRT-Terrain");
        // The box is 1 high, so its middle lies half a unit below the surface asked for and its
        // top is at y.
        f->SetPosition({0, y - 0.5f, 0});
        f->AddConfigured<eng::Collider>([](eng::Collider& c) { c.size = {15, 1, 60}; });
        return f;
    }
    eng::SceneObject* main_ = nullptr;
    eng::SceneObject* shadowTemplate_ = nullptr;
    eng::SceneObject* hero_ = nullptr;
    ShadowFixed* shadow_ = nullptr;
};

TEST_F(ShadowTest, NoGroundWithinFiftyNoShadowAndItComesBackWithGround) {
    Frames(2);
    EXPECT_FALSE(shadow_->shadowShow);
    eng::SceneObject* floor = Floor(-60);  // 61 below
    Frames(2);
    EXPECT_FALSE(shadow_->shadowShow);
    // Brings the floor's top to 0, which is 1 below the hero at y 1. The shadow is made now and
    // lies 0.1 above the ground.
    floor->SetPosition({0, -0.5f, 0});
    Frames(1);
    ASSERT_TRUE(shadow_->shadowShow);
    EXPECT_EQ(shadow_->shadowShow->Parent(), main_);
    EXPECT_TRUE(shadow_->shadowShow->ShownSelf());
    EXPECT_NEAR(shadow_->shadowShow->Position().y, 0.1f, 1e-5f);
    floor->SetShown(false);
    // Lost ground hides the clone but keeps it, so it can be shown again without a new one.
    Frames(1);
    EXPECT_FALSE(shadow_->shadowShow->ShownSelf());
    floor->SetShown(true);
    Frames(1);
    EXPECT_TRUE(shadow_->shadowShow->ShownSelf());
}

TEST_F(ShadowTest, HiddenEveryFrameDuringTheBonusLaunchAndOnlyOnItsPages) {
    Floor(0);
    Frames(1);
    ASSERT_TRUE(shadow_->shadowShow);
    Modules::statusGame = StatusGame::bonusEffect;
    Frames(1);
    EXPECT_FALSE(shadow_->shadowShow->ShownSelf());
    // A direct request to show lasts at most until the next frame, which hides the shadow again
    // during the launch.
    shadow_->SetActiveShadow(true);
    Frames(1);
    EXPECT_FALSE(shadow_->shadowShow->ShownSelf());
    Modules::statusGame = StatusGame::play;
    main_->SetShown(false);  // neither page on show: nothing changes
    Frames(1);
    EXPECT_FALSE(shadow_->shadowShow->ShownSelf());
    // Taken before RemoveShadow() empties shadowShow, to see that the clone itself is destroyed.
    // The pages are still hidden, so the frame makes no new one.
    const eng::Ref<eng::SceneObject> clone = shadow_->shadowShow;
    shadow_->RemoveShadow();
    Frames(1);
    EXPECT_FALSE(shadow_->shadowShow);
    EXPECT_FALSE(clone);  // destroyed
}

// --- Pool switch

TEST_F(SceneryTest, PoolIsShownOnlyWhileTheSwitchIsShown) {
    eng::SceneObject* pool = world_.CreateObject("PoolTerrains");
    Modules::poolTerrains = pool;
    eng::SceneObject* main = world_.CreateObject("ContainMainGame");
    main->AddComponent<CheckActiveMain>();
    main->SetShown(false);
    EXPECT_FALSE(pool->ShownSelf());
    main->SetShown(true);
    EXPECT_TRUE(pool->ShownSelf());
    Modules::poolTerrains.Reset();
    main->SetShown(false);  // no pool: nothing to switch
}

// --- Bonus-road floor tile

class TileTest : public SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        tile_ = world_.CreateObject("Bonus_Road_01");
        tile_->layer = eng::Layers::Get("QRT-Terrain");
        // The tile is 1 high, so its top is at y 0; the runner's box ends 0.01 above it.
        tile_->SetPosition({0, -0.5f, 0});
        tile_->AddConfigured<eng::Collider>([](eng::Collider& c) { c.size = {5, 1, 10}; });
        down_ = tile_->AddConfigured<BonusRoadDown>([&](BonusRoadDown& b) { b.parentTran = tile_; });
    }
    eng::SceneObject* Runner(const char* layer) {
        eng::SceneObject* hero = world_.CreateObject("Hero");
        hero->layer = eng::Layers::Get(layer);
        hero->SetPosition({0, 0.01f, 0});
        hero->AddComponent<eng::Body>()->isKinematic = true;
        eng::SceneObject* box = world_.CreateObject("Collider", hero);
        box->SetLocalPosition({0, 1, 0});
        box->layer = hero->layer;
        box->AddConfigured<eng::Collider>([](eng::Collider& c) { c.size = {1, 2, 1}; });
        return hero;
    }
    eng::SceneObject* tile_ = nullptr;
    BonusRoadDown* down_ = nullptr;
};

TEST_F(TileTest, DipsRisesThenDropsAwayAndComesBackWhenShownAgain) {
    eng::SceneObject* hero = Runner("QRT-Hero");
    Step();
    ASSERT_TRUE(down_->statusRun);
    // Takes the runner away, so the rest of the course follows from the first touch.
    hero->SetPosition({0, 50, 0});
    float lowest = 0;
    // 39 frames are 0.65 s: the dip and the rise take 0.6 s, and the drop can start at 0.7 s at
    // the earliest, so the tile is caught near its old place.
    for (int i = 0; i < 39; ++i) {  // 0.2 s down, 0.4 s back up
        Frames(1);
        lowest = std::min(lowest, tile_->Position().y);
    }
    // Positions are read once a frame, so the lowest one seen can miss the true bottom of 3.2
    // below; hence the margin.
    EXPECT_NEAR(lowest, -0.5f - 3.2f, 0.3f);
    EXPECT_NEAR(tile_->Position().y, -0.5f, 0.3f);
    EXPECT_FALSE(down_->GetStatusTrap());
    Frames(40);  // the drop comes 0.1 to 0.5 s after the rise
    // 79 frames, about 1.3 s, are past the latest start of the drop at 1.1 s.
    EXPECT_TRUE(down_->GetStatusTrap());
    Frames(150);
    EXPECT_NEAR(tile_->Position().y, -0.5f - 140, 3.0f);
    EXPECT_TRUE(down_->GetStatusTrap());  // gone ground is no ground
    tile_->SetShown(false);
    tile_->SetShown(true);  // its piece is laid again
    EXPECT_FLOAT_EQ(tile_->Position().y, -0.5f);
    EXPECT_FALSE(down_->statusRun);
    EXPECT_FALSE(down_->GetStatusTrap());
}

TEST_F(TileTest, OnlyTheRunnerSetsItOff) {
    // Same place and same box as the runner that sets the tile off; just the layer differs.
    Runner("Default");
    Frames(3);
    EXPECT_FALSE(down_->statusRun);
    EXPECT_FLOAT_EQ(tile_->Position().y, -0.5f);
}

TEST_F(TileTest, ZeroChanceNeverSetsItOff) {
    down_->percentPlay = 0;
    Runner("QRT-Hero");
    Frames(3);
    EXPECT_FALSE(down_->statusRun);
}

}  // namespace
}  // namespace zd::test
