// Every piece of every scene, laid end to end by the track controller, can be got through:
// at each step along the track some lane can be run, rolled under, jumped over, climbed by a
// ramp or reached by a lane change. Checked on the solid colliders as they stand when laid,
// with oncoming trains counted over the stretch they sweep toward the runner.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "content/track/TrackBuilder.h"
#include "content/track/TrackLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/state/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"

namespace zd {
namespace {

// The runner, as content/track/README.md describes it.
constexpr float kHalfWidth = 0.5f;
constexpr float kStand = 2.0f;        // standing height
constexpr float kRoll = 1.0f;         // rolled height
constexpr float kJumpClear = 4.0f;    // a plain jump clears obstacles this far above take-off
constexpr float kJumpLength = 12.0f;  // ... over this much track
constexpr float kLaneChange = 6.0f;   // track passed while changing lanes at the top speed
constexpr float kStep = 0.5f;         // slices along z
constexpr float kWalkStep = 0.35f;    // height change per slice that is walking (ramps)
constexpr float kSweep = 60.0f;       // how far back an oncoming train reaches

struct Box {
    eng::Mat4 toLocal;  // world to the collider's object
    eng::Vec3 center, half;
    float zMin, zMax;  // world extent along z (over-approximated)
    float sweep = 0;   // extra reach toward -z for obstacles that move
};

// The solid of one box on the vertical line at (x, z): the [lo, hi] of y inside it.
bool Span(const Box& b, float x, float z, float& lo, float& hi) {
    const eng::Vec3 a = eng::Vec3(b.toLocal * eng::Vec4(x, 0, z, 1)) - b.center;
    const eng::Vec3 d = eng::Vec3(b.toLocal * eng::Vec4(0, 1, 0, 0));
    lo = -1e9f;
    hi = 1e9f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-7f) {
            if (std::abs(a[i]) > b.half[i]) return false;
            continue;
        }
        float t0 = (-b.half[i] - a[i]) / d[i], t1 = (b.half[i] - a[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
    }
    return lo <= hi;
}

class TrackSpace {
public:
    explicit TrackSpace(std::vector<Box> boxes) : boxes_(std::move(boxes)) {}

    // Solid spans in the runner's column at (x, z), merged over its width.
    void Spans(float x, float z, std::vector<std::pair<float, float>>& out) const {
        out.clear();
        for (const Box& b : boxes_) {
            if (z < b.zMin - b.sweep - kStep || z > b.zMax + kStep) continue;
            // Over the runner's width and depth; a swept box reaches back as it stands at its start.
            for (float dx : {-kHalfWidth, 0.0f, kHalfWidth})
                for (float dz : {-0.45f, 0.0f, 0.45f}) {
                    float lo, hi;
                    const float zs = (b.sweep > 0 && z + dz < b.zMax) ? std::max(z + dz, b.zMin) : z + dz;
                    if (Span(b, x + dx, zs, lo, hi)) out.emplace_back(lo, hi);
                }
        }
    }
    // Heights the runner may stand at (tops with room above them), and whether it must roll.
    void Floors(float x, float z, std::vector<std::pair<float, bool>>& out) const {
        std::vector<std::pair<float, float>> spans;
        Spans(x, z, spans);
        out.clear();
        for (const auto& [lo, hi] : spans) {
            (void)lo;
            const float free = Room(spans, hi);
            if (free >= kStand)
                out.emplace_back(hi, false);
            else if (free >= kRoll)
                out.emplace_back(hi, true);
        }
    }
    // Whether [from, to) in height is free at (x, z).
    bool Free(float x, float z, float from, float to) const {
        std::vector<std::pair<float, float>> spans;
        Spans(x, z, spans);
        for (const auto& [lo, hi] : spans)
            if (lo < to - 0.01f && hi > from + 0.01f) return false;
        return true;
    }

private:
    static float Room(const std::vector<std::pair<float, float>>& spans, float top) {
        float room = 1e9f;
        for (const auto& [lo, hi] : spans) {
            if (hi > top + 0.01f && lo < top + 0.01f) return 0;  // inside another solid
            if (lo >= top - 0.01f && hi > top + 0.01f) room = std::min(room, lo - top);
        }
        return room;
    }
    std::vector<Box> boxes_;
};

// Can the runner get from the start of [zStart, zEnd] to its end? A search over (slice, lane,
// height) with running, rolling, walking up ramps, dropping down, jumping and lane changes.
bool Passable(const TrackSpace& space, float zStart, float zEnd, std::string& where) {
    const int slices = static_cast<int>((zEnd - zStart) / kStep);
    struct State {
        int slice, lane;
        float h;
        bool operator<(const State& o) const {
            return std::tie(slice, lane, h) < std::tie(o.slice, o.lane, o.h);
        }
    };
    auto zOf = [&](int s) { return zStart + static_cast<float>(s) * kStep; };
    auto quant = [](float h) { return std::nearbyint(h * 20) / 20; };
    std::set<State> seen;
    std::vector<State> open;
    std::vector<std::pair<float, bool>> floors;
    for (int lane = -1; lane <= 1; ++lane) {
        space.Floors(5.0f * static_cast<float>(lane), zOf(0), floors);
        for (auto [h, roll] : floors)
            if (!roll && std::abs(h) < 0.5f) open.push_back({0, lane, quant(h)});
    }
    int furthest = 0;
    auto push = [&](State s) {
        if (s.slice > slices) s.slice = slices;
        s.h = quant(s.h);
        if (seen.insert(s).second) open.push_back(s);
    };
    while (!open.empty()) {
        const State s = open.back();
        open.pop_back();
        furthest = std::max(furthest, s.slice);
        if (s.slice >= slices) return true;
        const float x = 5.0f * static_cast<float>(s.lane);
        // Run, roll, walk up or down a ramp, or drop down onto whatever is below.
        space.Floors(x, zOf(s.slice + 1), floors);
        for (auto [h, roll] : floors) {
            (void)roll;
            if (h <= s.h + kWalkStep) push({s.slice + 1, s.lane, h});
        }
        // Jump: over anything up to kJumpClear high, landing on a floor no higher than take-off.
        const int jumpSlices = static_cast<int>(kJumpLength / kStep);
        for (int j = 1; j <= jumpSlices && s.slice + j <= slices; ++j) {
            const float z = zOf(s.slice + j);
            if (!space.Free(x, z, s.h + kJumpClear, s.h + kJumpClear + kStand)) break;
            space.Floors(x, z, floors);
            for (auto [h, roll] : floors)
                if (!roll && h <= s.h + kWalkStep && j > 2) push({s.slice + j, s.lane, h});
        }
        // Lane change: the whole sweep between the lanes is free at standing height meanwhile.
        const int changeSlices = static_cast<int>(kLaneChange / kStep);
        for (int to : {s.lane - 1, s.lane + 1}) {
            if (to < -1 || to > 1) continue;
            bool clear = true;
            for (int k = 0; k <= changeSlices && clear && s.slice + k <= slices; ++k)
                for (float sx = x; clear && std::abs(sx - x) <= 5.0f; sx += (to > s.lane ? 1.0f : -1.0f))
                    clear = space.Free(sx, zOf(s.slice + k), s.h, s.h + kStand);
            if (!clear) continue;
            const int at = std::min(s.slice + changeSlices, slices);
            space.Floors(5.0f * static_cast<float>(to), zOf(at), floors);
            for (auto [h, roll] : floors)
                if (!roll && h <= s.h + kWalkStep) push({at, to, h});
        }
    }
    where = "stuck at z = " + std::to_string(zOf(furthest));
    return false;
}

std::vector<Box> SolidBoxes(eng::World& world) {
    std::vector<Box> boxes;
    for (eng::SceneObject* root : world.Roots()) {
        std::vector<eng::Collider*> colliders;
        root->GetComponentsInChildren(colliders);  // shown ones: as laid
        for (eng::Collider* c : colliders) {
            if (c->isTrigger || !c->IsEnabled()) continue;
            const eng::Bounds wb = c->WorldBounds();
            Box b{c->Object().WorldToLocal(), c->center, 0.5f * c->size, wb.min.z, wb.max.z};
            if (const auto* bc = c->Object().GetComponentInParent<BarrierController>();
                bc && bc->speedMove < 0)
                b.sweep = kSweep;
            boxes.push_back(b);
        }
    }
    return boxes;
}

class Passability : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::ResetToInitialValues();
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
        eng::Random::Seed(11);
    }
};

TEST_F(Passability, EveryPieceOfEveryScene) {
    const TrackLibrary lib = TrackLibrary::Load(std::filesystem::path(ZD_SOURCE_DIR) / "content");
    ASSERT_TRUE(lib.errors.empty());
    for (size_t s = 0; s < lib.scenes.size(); ++s) {
        eng::World world;
        TrackBuilder builder(lib);
        const TrackBuilder::Built built = builder.BuildInto(world);
        Modules::poolTerrains = built.poolTerrains;
        auto* pool = built.poolTerrains->GetComponent<CreatePoolTerrains>();
        pool->CallStart();
        while (!pool->IsBuilt())
            pool->OnPhysicsStep();
        built.poolOthers->SetShown(false);
        eng::SceneObject* cam = world.CreateObject("MainCamera");
        auto* terrain = cam->AddComponent<TerrainController>();
        builder.Configure(*terrain);
        world.RunFrame(0.02f);
        // The whole scene on show at once, laid one piece after the other. With every piece
        // on show a substitute would take a clone that is laid again further on, so they are
        // left out here (each substitute is a piece of the scene, checked in its own place).
        for (auto& clone : pool->listUseTerrain[s].listTerrain)
            clone->GetComponent<TerrainInformation>()->percentRan = 0;
        const auto& scene = lib.scenes[s];
        terrain->indexScenesNow = static_cast<int>(s);
        terrain->runCodeTerrain = 0;
        terrain->pointCodeTerrain = 0;
        terrain->listShowTerrain.clear();
        for (size_t k = 0; k < scene.codes.size(); ++k)
            terrain->AddNewTerrain(false);
        ASSERT_EQ(terrain->listShowTerrain.size(), scene.codes.size());
        std::vector<std::pair<float, float>> extents;
        for (size_t k = 0; k < scene.codes.size(); ++k) {
            const auto& piece = terrain->listShowTerrain[k];
            const auto* info = piece->GetComponent<TerrainInformation>();
            EXPECT_EQ(info->codeTerrain, scene.codes[k]) << scene.name;
            const float z = piece->Position().z, half = 0.5f * info->lengthTerrain;
            if (k > 0) {
                EXPECT_FLOAT_EQ(z - half, extents.back().second) << scene.name << " " << k;
            }
            extents.emplace_back(z - half, z + half);
        }
        const TrackSpace space(SolidBoxes(world));
        std::string where;
        EXPECT_TRUE(Passable(space, extents.front().first, extents.back().second, where))
            << "scene \"" << scene.name << "\": " << where;
        for (size_t k = 0; k < extents.size(); ++k)
            EXPECT_TRUE(Passable(space, extents[k].first, extents[k].second, where))
                << "piece " << scene.codes[k] << " of \"" << scene.name << "\": " << where;
    }
}

// The checker itself: a wall across every lane stops it; a roll gap or a jumpable height does not.
TEST_F(Passability, CheckerTellsAWallFromAGap) {
    struct Case {
        float bottom, top;
        bool passable;
    };
    for (Case c : {Case{0, 8, false}, Case{1.5f, 6, true}, Case{0, 1.5f, true}, Case{0.9f, 6, false}}) {
        eng::World world;
        eng::SceneObject* floor = world.CreateObject("Floor");
        floor->SetPosition({0, -0.5f, 0});
        floor->AddConfigured<eng::Collider>([](eng::Collider& col) { col.size = {15, 1, 60}; });
        eng::SceneObject* wall = world.CreateObject("Wall");
        wall->SetPosition({0, 0.5f * (c.bottom + c.top), 0});
        wall->AddConfigured<eng::Collider>([&](eng::Collider& col) {
            col.size = {15, c.top - c.bottom, 0.5f};
        });
        std::string where;
        EXPECT_EQ(Passable(TrackSpace(SolidBoxes(world)), -30, 30, where), c.passable)
            << c.bottom << " " << c.top;
    }
}

TEST_F(Passability, CheckerClimbsARampOntoATrainButNotItsFace) {
    eng::World world;
    eng::SceneObject* floor = world.CreateObject("Floor");
    floor->SetPosition({0, -0.5f, 0});
    floor->AddConfigured<eng::Collider>([](eng::Collider& col) { col.size = {15, 1, 80}; });
    for (int lane = -1; lane <= 1; ++lane) {  // trains in every lane
        eng::SceneObject* train = world.CreateObject("Train");
        train->SetPosition({5.0f * static_cast<float>(lane), 2, 20});
        train->AddConfigured<eng::Collider>([](eng::Collider& col) { col.size = {3.6f, 4, 20}; });
    }
    std::string where;
    EXPECT_FALSE(Passable(TrackSpace(SolidBoxes(world)), -40, 40, where));
    eng::SceneObject* slope = world.CreateObject("Slope");
    slope->SetPosition({0, 1.81f, 4.063f});
    slope->SetEuler({-18.435f, 0, 0});
    slope->AddConfigured<eng::Collider>([](eng::Collider& col) { col.size = {3.6f, 0.4f, 12.649f}; });
    EXPECT_TRUE(Passable(TrackSpace(SolidBoxes(world)), -40, 40, where)) << where;
}

}  // namespace
}  // namespace zd
