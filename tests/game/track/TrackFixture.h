#pragma once
// Small track worlds for the track's tests: piece templates made in code, a pool built from
// them and a controller, with the registry back at its starting values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/state/Modules.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd::test {

struct PieceDef {
    std::string code;
    float length = 60;
    bool supportMenu = true;
    std::vector<std::string> substitutes = {};
    int percentRan = 0;
};

class TrackWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::gameGuide = "NO";
        eng::Random::Seed(7);
        templates_ = world_.CreateObject("Templates");
        templates_->SetShown(false);
    }

    eng::SceneObject* Template(const PieceDef& def) {
        eng::SceneObject* root = world_.CreateObject(def.code, templates_);
        auto* info = root->AddComponent<TerrainInformation>();
        info->codeTerrain = def.code;
        info->lengthTerrain = def.length;
        info->supportMenu = def.supportMenu;
        info->listTerrainRan = def.substitutes;
        info->percentRan = def.percentRan;
        return root;
    }

    // A pool of the given templates and scenes, built (one physics step per code).
    CreatePoolTerrains* Pool(const std::vector<PieceDef>& pieces,
                             const std::vector<std::vector<std::string>>& scenes) {
        eng::SceneObject* poolObj = world_.CreateObject("PoolTerrains");
        auto* pool = poolObj->AddComponent<CreatePoolTerrains>();
        for (const auto& p : pieces)
            pool->listTypeTerrain.emplace_back(Template(p));
        for (const auto& s : scenes)
            pool->listSceneTerrain.emplace_back(s);
        Modules::poolTerrains = poolObj;
        pool->CallStart();
        while (!pool->IsBuilt())
            Step();
        return pool;
    }

    // The controller on a camera object, with the normal and bonus scene lists.
    TerrainController* Controller(std::vector<int> normal, std::vector<int> bonus) {
        eng::SceneObject* cam = world_.CreateObject("MainCamera");
        auto* c = cam->AddConfigured<TerrainController>([&](TerrainController& t) {
            t.listIndexScenesNormal = std::move(normal);
            t.listIndexScenesBonus = std::move(bonus);
        });
        Step();  // its start: the pool, the copies of the counts, the speed of 35
        return c;
    }

    void Step() { world_.RunFrame(eng::Time::kFixedDelta); }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            world_.RunFrame(dt);
    }

    static float Z(const eng::Ref<eng::SceneObject>& o) { return o->Position().z; }
    static std::string Code(const eng::Ref<eng::SceneObject>& o) {
        return o->GetComponent<TerrainInformation>()->codeTerrain;
    }
    static std::vector<std::string> Codes(const TerrainController& c) {
        std::vector<std::string> out;
        for (const auto& p : c.listShowTerrain)
            out.push_back(Code(p));
        return out;
    }

    eng::World world_;
    eng::SceneObject* templates_ = nullptr;
    GameStateGuard guard;
};

}  // namespace zd::test
