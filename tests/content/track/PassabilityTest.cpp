// Every piece of every scene, laid end to end by the track controller, can be got through:
// at each step along the track some lane can be run, rolled under, jumped over, climbed by a
// ramp or reached by a lane change. Checked on the solid colliders as they stand when laid,
// with oncoming trains counted over the stretch they sweep toward the runner. Each substitute
// is also laid in the place it stands in for, and every obstacle the runner may run onto has
// a ramp up to it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/track/TrackBuilder.h"
#include "content/track/TrackLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/state/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"
#include "tests/game/state/GameStateGuard.h"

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
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
        eng::Random::Seed(11);
    }
    GameStateGuard guard;
};

// One laying of a scene: as written, or with one substitute standing in at one place. An
// obstacle with a show chance is shown as drawn, or all of them shown, or all of them hidden
// so that their alternatives stand in their place.
struct Laying {
    size_t scene = 0;
    size_t at = SIZE_MAX;  // the place of the stand-in
    std::string code;      // the stand-in
    int percentShow = -1;  // forced on every obstacle; -1 leaves each its own

    // "Rail_yard", or "Rail_yard_A23_for_A02_at_4" for a stand-in.
    std::string Name(const TrackLibrary& lib) const {
        const TrackScene& s = lib.scenes[scene];
        std::string text = s.name;
        if (at != SIZE_MAX) text += " " + code + " for " + s.codes[at] + " at " + std::to_string(at);
        if (percentShow >= 0) text += percentShow > 0 ? " all shown" : " alternatives";
        std::replace_if(
            text.begin(), text.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return text;
    }
};

const TrackLibrary& Shipped() {
    static const TrackLibrary lib = TrackLibrary::Load(std::filesystem::path(ZD_SOURCE_DIR) / "content");
    return lib;
}

void PrintTo(const Laying& laying, std::ostream* os) {
    *os << laying.Name(Shipped());
}

// How many pieces on each side of a stand-in are laid with it: more than an oncoming train
// reaches back, and more than a jump or a lane change spans.
constexpr size_t kNeighbours = 2;
// A long scene is laid in stretches of this many pieces, each overlapping the next by
// kNeighbours, so every joint is laid with pieces on both sides of it.
constexpr size_t kStretch = 24;

// The places [first, last) of a scene laid together for the stand-in at `at`.
std::pair<size_t, size_t> AroundPlace(size_t at, size_t count) {
    return {at > kNeighbours ? at - kNeighbours : 0, std::min(count, at + kNeighbours + 1)};
}

// Every scene as written, and once more for each substitute a piece may take, laid in that
// piece's place between the neighbours of the piece it replaces (once for each different
// neighbourhood: a long scene repeats its pieces).
std::vector<Laying> Layings(const TrackLibrary& lib) {
    std::vector<Laying> out;
    for (size_t s = 0; s < lib.scenes.size(); ++s) {
        out.push_back({s, SIZE_MAX, "", -1});
        out.push_back({s, SIZE_MAX, "", 100});
        out.push_back({s, SIZE_MAX, "", 0});
        const auto& codes = lib.scenes[s].codes;
        std::set<std::vector<std::string>> seen;
        for (size_t k = 0; k < codes.size(); ++k) {
            const TrackPiece* piece = lib.FindPiece(codes[k]);
            if (!piece || piece->info->percentRan <= 0) continue;
            const auto [first, last] = AroundPlace(k, codes.size());
            for (const std::string& substitute : piece->info->listTerrainRan) {
                std::vector<std::string> around(codes.begin() + static_cast<std::ptrdiff_t>(first),
                                                codes.begin() + static_cast<std::ptrdiff_t>(last));
                around[k - first] = substitute;
                if (seen.insert(around).second) out.push_back({s, k, substitute, -1});
            }
        }
    }
    return out;
}

// One stretch of a laying, laid end to end from z = 0.
void ExpectStretchPassable(const TrackLibrary& lib, const Laying& laying,
                           const std::vector<std::string>& codes) {
    eng::World world;
    TrackBuilder builder(lib);
    const TrackBuilder::Built built = builder.BuildInto(world);
    Modules::poolTerrains = built.poolTerrains;
    auto* pool = built.poolTerrains->GetComponent<CreatePoolTerrains>();
    // The pool keeps one clone per place, so the stand-in gets the place's clone. Other
    // scenes are not laid here and get no clones.
    for (size_t s = 0; s < pool->listSceneTerrain.size(); ++s)
        pool->listSceneTerrain[s].listTerrain = s == laying.scene ? codes : std::vector<std::string>{};
    pool->CallStart();
    while (!pool->IsBuilt())
        pool->OnPhysicsStep();
    built.poolOthers->SetShown(false);
    eng::SceneObject* cam = world.CreateObject("MainCamera");
    auto* terrain = cam->AddComponent<TerrainController>();
    builder.Configure(*terrain);
    world.RunFrame(0.02f);
    // The whole scene on show at once, laid one piece after the other. With every piece on
    // show a random substitute would take a clone that is laid again further on, so the
    // substitutes are laid on purpose instead, one laying each.
    for (auto& clone : pool->listUseTerrain[laying.scene].listTerrain) {
        clone->GetComponent<TerrainInformation>()->percentRan = 0;
        if (laying.percentShow < 0) continue;
        std::vector<BarrierController*> barriers;
        clone->GetComponentsInChildren(barriers, true);
        std::set<const eng::SceneObject*> alternatives;
        for (const BarrierController* b : barriers)
            if (const eng::SceneObject* other = b->objectOther.Get()) alternatives.insert(other);
        for (BarrierController* b : barriers)
            b->percentShow = alternatives.count(&b->Object()) ? 100 : laying.percentShow;
    }
    terrain->indexScenesNow = static_cast<int>(laying.scene);
    terrain->runCodeTerrain = 0;
    terrain->pointCodeTerrain = 0;
    terrain->listShowTerrain.clear();
    for (size_t k = 0; k < codes.size(); ++k)
        terrain->AddNewTerrain(false);
    ASSERT_EQ(terrain->listShowTerrain.size(), codes.size());
    std::vector<std::pair<float, float>> extents;
    for (size_t k = 0; k < codes.size(); ++k) {
        const auto& piece = terrain->listShowTerrain[k];
        const auto* info = piece->GetComponent<TerrainInformation>();
        EXPECT_EQ(info->codeTerrain, codes[k]) << k;
        const float z = piece->Position().z, half = 0.5f * info->lengthTerrain;
        if (k > 0) {
            EXPECT_FLOAT_EQ(z - half, extents.back().second) << k;
        }
        extents.emplace_back(z - half, z + half);
    }
    const TrackSpace space(SolidBoxes(world));
    std::string where;
    EXPECT_TRUE(Passable(space, extents.front().first, extents.back().second, where)) << where;
    for (size_t k = 0; k < extents.size(); ++k)
        EXPECT_TRUE(Passable(space, extents[k].first, extents[k].second, where))
            << "piece " << codes[k] << ": " << where;
}

void ExpectPassable(const TrackLibrary& lib, const Laying& laying) {
    const std::vector<std::string>& all = lib.scenes[laying.scene].codes;
    auto stretch = [&](size_t first, size_t last) {
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(first),
                                        all.begin() + static_cast<std::ptrdiff_t>(last));
    };
    if (laying.at != SIZE_MAX) {
        const auto [first, last] = AroundPlace(laying.at, all.size());
        std::vector<std::string> codes = stretch(first, last);
        codes[laying.at - first] = laying.code;
        ExpectStretchPassable(lib, laying, codes);
        return;
    }
    for (size_t first = 0; first < all.size(); first += kStretch - kNeighbours) {
        SCOPED_TRACE("from place " + std::to_string(first));
        ExpectStretchPassable(lib, laying, stretch(first, std::min(all.size(), first + kStretch)));
        if (first + kStretch >= all.size()) break;
    }
}

class PassableLaying : public Passability, public ::testing::WithParamInterface<Laying> {};

TEST_P(PassableLaying, CanBeGotThrough) {
    ASSERT_TRUE(Shipped().errors.empty());
    ExpectPassable(Shipped(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, PassableLaying, ::testing::ValuesIn(Layings(Shipped())),
                         [](const auto& test) { return test.param.Name(Shipped()); });

TEST_F(Passability, ShippedScenesHaveStandInsToLay) {
    EXPECT_GT(Layings(Shipped()).size(), Shipped().scenes.size());
}

// A stand-in laid on purpose above is one the game can lay too: each substitute of a scene can
// be chosen at some place of its piece there, with as many pieces ahead as the track lays.
TEST_F(Passability, EverySubstituteCanBeChosenInPlay) {
    eng::World world;
    auto* terrain = world.CreateObject("MainCamera")->AddComponent<TerrainController>();
    TrackBuilder(Shipped()).Configure(*terrain);
    ASSERT_EQ(terrain->maxShowTerrainFront, TrackLibrary::kPiecesAhead);
    for (const Laying& laying : Layings(Shipped())) {
        if (laying.at == SIZE_MAX) continue;
        const TrackScene& scene = Shipped().scenes[laying.scene];
        const int ahead = TrackLibrary::kPiecesAhead + (scene.bonus ? 1 : 0);
        bool somewhere = false;
        for (size_t k = 0; k < scene.codes.size() && !somewhere; ++k)
            somewhere = scene.codes[k] == scene.codes[laying.at] &&
                        TrackLibrary::SubstituteCanStandIn(scene.codes, k, laying.code, ahead);
        EXPECT_TRUE(somewhere) << laying.Name(Shipped());
    }
}

// A solid the runner may run onto (neverFall) in one lane, with its ends along z and the
// height of its top just inside them.
struct RunOn {
    std::string name;
    int lane;
    float nearZ, farZ, nearTop, farTop;
    bool alwaysLaid;
};

std::vector<RunOn> RunOnSolids(eng::SceneObject& piece) {
    std::vector<RunOn> out;
    std::vector<eng::Collider*> colliders;
    piece.GetComponentsInChildren(colliders, true);
    for (eng::Collider* c : colliders) {
        const auto* info = c->Object().GetComponent<BarrierInformation>();
        if (c->isTrigger || !info || info->typeBarrier != TypeBarrier::neverFall) continue;
        const auto* barrier = c->Object().GetComponentInParent<BarrierController>();
        const eng::Bounds wb = c->WorldBounds();
        const Box box{c->Object().WorldToLocal(), c->center, 0.5f * c->size, wb.min.z, wb.max.z};
        const int lane = static_cast<int>(std::lround(0.5f * (wb.min.x + wb.max.x) / 5.0f));
        auto top = [&](float z) {
            float lo, hi;
            return Span(box, 5.0f * static_cast<float>(lane), z, lo, hi) ? hi : -1e9f;
        };
        out.push_back({barrier ? barrier->Object().name : c->Object().name, lane, wb.min.z, wb.max.z,
                       top(wb.min.z + 0.5f), top(wb.max.z - 0.5f), !barrier || barrier->percentShow >= 100});
    }
    return out;
}

// A head-on touch of a neverFall obstacle counts as stepping onto it, so one met at its end
// face, not from a ramp, would leave the runner shoved between lanes instead of crashing.
// Each must be fed: its near end rises from the road (a ramp), or a fed solid that is always
// laid ends at it in the same lane, as high as it starts.
TEST_F(Passability, EveryRunOnObstacleIsFedFromTheRoad) {
    constexpr float kJoin = 1.0f;    // gap along z between a feeder's end and what it feeds
    constexpr float kStepUp = 0.5f;  // height the runner steps up from the feeder's end
    const TrackLibrary& lib = Shipped();
    ASSERT_TRUE(lib.errors.empty());
    TrackBuilder builder(lib);
    int fedCars = 0;
    for (const TrackPiece& piece : lib.pieces) {
        eng::World world;
        eng::SceneObject* root = builder.BuildPiece(world, piece, nullptr);
        ASSERT_NE(root, nullptr);
        const std::vector<RunOn> solids = RunOnSolids(*root);
        std::vector<bool> fed(solids.size());
        for (size_t i = 0; i < solids.size(); ++i)
            fed[i] = solids[i].nearTop <= kStepUp;
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = 0; i < solids.size(); ++i)
                for (size_t j = 0; j < solids.size() && !fed[i]; ++j) {
                    const RunOn &car = solids[i], &feeder = solids[j];
                    if (fed[j] && feeder.alwaysLaid && feeder.lane == car.lane &&
                        std::abs(feeder.farZ - car.nearZ) <= kJoin && feeder.farTop >= car.nearTop - kStepUp)
                        fed[i] = grew = true;
                }
        }
        for (size_t i = 0; i < solids.size(); ++i) {
            EXPECT_TRUE(fed[i]) << piece.info->codeTerrain << ": " << solids[i].name << " in lane "
                                << solids[i].lane << " from z " << solids[i].nearZ << " is not fed by a ramp";
            fedCars += fed[i] && solids[i].nearTop > kStepUp;
        }
    }
    EXPECT_GT(fedCars, 0);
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
