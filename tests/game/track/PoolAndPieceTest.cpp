// The pool build, and what a piece does each time it is laid again.

#include "engine/core/Log.h"
#include "game/track/BarrierController.h"
#include "game/track/ItemInformation.h"
#include "tests/game/track/TrackFixture.h"

namespace zd::test {
namespace {

// Checks the building of the piece pool and the state of a piece each time it is laid.
// CreatePoolTerrains turns the lists of codes into hidden clones, one per physics step, and adds a
// scene to listUseTerrain when its last clone is made. For pieces, GetStart() gathers the objects
// to hide and to show from the groups and notes their places; Restart() then puts them back in
// order, at once with false or spread over frames with true. GetStart() has to come first, as
// Restart() works on its lists.
class PoolTest : public TrackWorld {};

TEST_F(PoolTest, BuildTakesOnePhysicsStepPerCodeAndCompletesScenesInOrder) {
    eng::SceneObject* poolObj = world_.CreateObject("PoolTerrains");
    auto* pool = poolObj->AddComponent<CreatePoolTerrains>();
    pool->listTypeTerrain.emplace_back(Template({"A00"}));
    // 10, 12 and 8 codes make 30 steps, so the scenes are complete after steps 10, 22 and 30.
    for (int n : {10, 12, 8})
        pool->listSceneTerrain.emplace_back(std::vector<std::string>(static_cast<size_t>(n), "A00"));
    EXPECT_EQ(pool->GetPercent(), 0);
    pool->CallStart();
    std::vector<size_t> scenesAfter;
    for (int step = 1; step <= 31; ++step) {
        Step();
        scenesAfter.push_back(pool->listUseTerrain.size());
        if (step == 15) {
            EXPECT_FLOAT_EQ(pool->GetPercent(), 0.5f);
        }
    }
    // Index 8 holds the count after step 9. A scene is listed once it is whole: still none after
    // nine of its ten clones, one after the tenth.
    EXPECT_EQ(scenesAfter[8], 0u);
    EXPECT_EQ(scenesAfter[9], 1u);
    EXPECT_EQ(scenesAfter[20], 1u);
    EXPECT_EQ(scenesAfter[21], 2u);
    EXPECT_EQ(scenesAfter[28], 2u);
    EXPECT_EQ(scenesAfter[29], 3u);
    EXPECT_EQ(pool->GetPercent(), 1);
    EXPECT_EQ(pool->runTime, 30);
    EXPECT_EQ(poolObj->ChildCount(), 30u);  // nothing more after the 30th step
    EXPECT_EQ(pool->listUseTerrain[1].listTerrain.size(), 12u);
    EXPECT_TRUE(poolObj->keepOnSceneLoad);
    for (auto* clone : poolObj->Children())
        EXPECT_FALSE(clone->ShownSelf());
}

TEST_F(PoolTest, RepeatedCodeGivesIndependentClonesAndASecondStartClonesNothing) {
    auto* pool = Pool({{"A00"}, {"B00"}}, {{"A00", "B00", "A00"}});
    const auto& clones = pool->listUseTerrain[0].listTerrain;
    // Two places with the same code need their own objects, because both can be on the track
    // together.
    EXPECT_NE(clones[0].Get(), clones[2].Get());
    EXPECT_EQ(clones[0]->GetComponent<TerrainInformation>()->codeTerrain, "A00");
    EXPECT_EQ(clones[1]->GetComponent<TerrainInformation>()->codeTerrain, "B00");
    // A second start has to leave the finished pool alone; a second build would give 6 children
    // and two scenes.
    pool->CallStart();
    Frames(10);
    EXPECT_EQ(pool->Object().ChildCount(), 3u);
    EXPECT_EQ(pool->listUseTerrain.size(), 1u);
}

TEST_F(PoolTest, CodeWithoutATemplateIsLoggedAndFilledSoNoPlaceIsEmpty) {
    std::vector<std::string> lines;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view l) { lines.emplace_back(l); });
    auto* pool = Pool({{"A00"}}, {{"A00", "Q99"}});
    // The sink writes into the local list, so it is taken out before that list goes away.
    eng::Log::SetSink(nullptr);
    ASSERT_EQ(pool->listUseTerrain[0].listTerrain.size(), 2u);
    EXPECT_TRUE(pool->listUseTerrain[0].listTerrain[1]);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("TRACK: no piece template has code \"Q99\" (scene 0, position 1)", 0), 0u)
        << lines[0];
}

// --- A piece laid again

class PieceTest : public TrackWorld {
protected:
    void SetUp() override {
        TrackWorld::SetUp();
        Modules::statusGame = StatusGame::play;  // nothing is held back near a running runner
    }
    // A piece with `hidden` objects to hide and `shown` coins to show on laying.
    TerrainInformation* Piece(int hidden, int shown) {
        eng::SceneObject* root = world_.CreateObject("Piece");
        auto* info = root->AddComponent<TerrainInformation>();
        eng::SceneObject* insteads = world_.CreateObject("Insteads", root);
        for (int i = 0; i < hidden; ++i)
            world_.CreateObject("Alt", insteads);
        eng::SceneObject* coins = world_.CreateObject("Coins", root);
        eng::SceneObject* row = world_.CreateObject("Row", coins);
        for (int i = 0; i < shown; ++i) {
            eng::SceneObject* coin = world_.CreateObject("Coin", row);
            coin->SetLocalPosition({0, 1, static_cast<float>(i)});
            coin->AddComponent<ItemInformation>();
            world_.CreateObject("Mesh", coin);
        }
        info->containInsteads = insteads;
        info->coinDisplays = coins;
        info->GetStart();
        return info;
    }
    static int CountShown(const std::vector<eng::Ref<eng::SceneObject>>& list) {
        int n = 0;
        for (const auto& o : list)
            n += o->ShownSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(PieceTest, ListsFollowTheGroupsInOrderWithTheirPlaces) {
    eng::SceneObject* root = world_.CreateObject("Piece");
    auto* info = root->AddComponent<TerrainInformation>();
    eng::SceneObject* displays = world_.CreateObject("Displays", root);
    world_.CreateObject("D0", displays)->AddComponent<BarrierController>();
    eng::SceneObject* coins = world_.CreateObject("Coins", root);
    eng::SceneObject* row = world_.CreateObject("Row", coins);
    world_.CreateObject("C0", row)->SetLocalPosition({5, 1, 2});
    eng::SceneObject* group = world_.CreateObject("Group", root);
    world_.CreateObject("G0", group);
    world_.CreateObject("G1", group);
    eng::SceneObject* barrier = world_.CreateObject("Barrier", root);
    barrier->AddComponent<BarrierController>();
    world_.CreateObject("Part", barrier);
    info->containDisplays = displays;
    info->coinDisplays = coins;
    // The group is opened and gives G0 and G1, while the barrier goes in whole and its Part is not
    // listed. The coins are taken from one level deeper, below their row.
    info->listObjectChilds = {group, barrier};
    info->GetStart();
    std::vector<std::string> names;
    for (const auto& o : info->listDisplays)
        names.push_back(o->name);
    EXPECT_EQ(names, (std::vector<std::string>{"D0", "C0", "G0", "G1", "Barrier"}));
    EXPECT_EQ(info->listOriginPointDisplays[1], eng::Vec3(5, 1, 2));
    EXPECT_EQ(info->listOriginPointDisplays.size(), info->listDisplays.size());
}

TEST_F(PieceTest, MovedCoinIsBackAtItsPlaceWhenThePieceIsLaidAgain) {
    auto* info = Piece(1, 3);
    eng::SceneObject* coin = info->listDisplays[1].Get();
    coin->SetParent(nullptr, true);  // as the magnet takes it
    coin->SetPosition({7, 3, -40});
    // The coin goes back under its row first, because the place kept for it is local to that row:
    // coin 1 belongs at (0, 1, 1).
    coin->SetParent(info->coinDisplays->Child(0), true);
    coin->SetShown(false);
    info->listInsteads[0]->SetShown(true);
    info->Restart(false);
    EXPECT_EQ(coin->LocalPosition(), eng::Vec3(0, 1, 1));
    EXPECT_TRUE(coin->ShownSelf());
    EXPECT_FALSE(info->listInsteads[0]->ShownSelf());
    EXPECT_TRUE(coin->GetComponent<ItemInformation>()->startNow);
}

TEST_F(PieceTest, GradualRestartOfTwentyFiveAndFortyEndsInTheSeventhFrame) {
    auto* info = Piece(25, 40);
    // Hidden first, so that the counts below show just what the restart has shown.
    for (auto& o : info->listDisplays)
        o->SetShown(false);
    info->Restart(true);
    std::vector<int> hidden, shown;
    int frames = 0;
    while (info->startReset && frames < 20) {
        Frames(1);
        ++frames;
        hidden.push_back(25 - CountShown(info->listInsteads));
        shown.push_back(CountShown(info->listDisplays));
    }
    // At most ten objects change in a frame. Two frames hide 10 each; the third hides the last 5
    // and shows 4, and the next ones show 10, 10, 10 and 6, which makes 4 + 30 + 6 = 40 in frame
    // seven.
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(hidden, (std::vector<int>{10, 20, 25, 25, 25, 25, 25}));
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 4, 14, 24, 34, 40}));
}

TEST_F(PieceTest, GradualRestartWithNothingToDoEndsInTheFirstFrame) {
    auto* info = Piece(0, 0);
    info->Restart(true);
    Frames(1);
    EXPECT_FALSE(info->startReset);
}

TEST_F(PieceTest, LaidAgainMidRestartStartsOverAndAnImmediateRestartEndsIt) {
    auto* info = Piece(25, 5);
    info->Restart(true);
    Frames(2);
    // Two frames at ten each reach 20 of the 25. Laying the piece again sets both the count and
    // the phase back to 0, so no object is skipped.
    EXPECT_EQ(info->runReset, 20);
    info->Restart(true);
    EXPECT_EQ(info->runReset, 0);
    EXPECT_EQ(info->typeReset, 0);
    // The immediate restart does the whole work itself and clears the flag, so later frames do not
    // carry on the gradual one.
    info->Restart(false);
    EXPECT_FALSE(info->startReset);
}

TEST_F(PieceTest, TwoSidedSceneryFollowsTheEffectsLevel) {
    auto* info = Piece(0, 0);
    eng::SceneObject* sides = world_.CreateObject("Sides", &info->Object());
    info->objectTwoSide = sides;
    // The final 0 checks that scenery hidden at level 2 comes back.
    for (int level : {0, 1, 2, 0}) {
        Modules::reducedEffect = level;
        info->Restart(false);
        EXPECT_EQ(sides->ShownSelf(), level != 2) << level;
    }
}

}  // namespace
}  // namespace zd::test
