/*
 * Checks how a MagnetController field on the hero pulls coins in. A coin in reach gets a
 * MoveToMagnet component and leaves its piece of track with its collider off; on arrival it is
 * counted, hidden, returned to its piece and rid of the component. The tests therefore read the
 * presence of MoveToMagnet as the sign of a pull. The fields of the sneakers and the board follow
 * narrower rules than that of the magnet.
 */
#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "engine/core/Time.h"
#include "game/runner/MagnetController.h"
#include "game/track/MoveToMagnet.h"

namespace zd::test {
namespace {

class Magnet : public RunnerFixture {
public:
    MagnetController* MakeField(TypeMagnet type, eng::SceneObject* parent, float radius = 10) {
        eng::SceneObject* o = world->CreateObject("Field", parent);
        return o->AddConfigured<MagnetController>([&](MagnetController& m) {
            m.typeMagnet = type;
            m.radiusMagnet = radius;
        });
    }
    // A coin on a piece of track.
    eng::SceneObject* Coin(eng::Vec3 at) {
        eng::SceneObject* coin = MakeItem(TypeItems::coin, at, eng::Vec3(0.5f));
        coin->SetParent(piece, true);
        return coin;
    }
    void SetUp() override {
        RunnerFixture::SetUp();
        piece = world->CreateObject("Piece");
    }
    eng::SceneObject* piece = nullptr;
};

TEST_F(Magnet, AMagnetFieldPullsCoinsInAndCountsThemOnArrival) {
    Modules::useMagnet = true;
    MakeField(TypeMagnet::magnet, hero);
    // With the default radius of 10 this coin is in reach, about 7.3 from the origin, and the next
    // one, 30 ahead, is not.
    eng::SceneObject* near = Coin({4, 1, 6});
    eng::SceneObject* far = Coin({0, 1, 30});
    Frames(2);
    ASSERT_NE(near->GetComponent<MoveToMagnet>(), nullptr);
    EXPECT_EQ(far->GetComponent<MoveToMagnet>(), nullptr);
    EXPECT_EQ(near->Parent(), nullptr);  // off the track while it flies
    EXPECT_FALSE(near->GetComponent<eng::Collider>()->IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return Modules::coinPlayer == 1; }, 5.0f));
    Frames(1);
    EXPECT_FALSE(near->ShownSelf());
    EXPECT_EQ(near->Parent(), piece);
    EXPECT_TRUE(near->GetComponent<eng::Collider>()->IsEnabled());
    EXPECT_EQ(near->GetComponent<MoveToMagnet>(), nullptr);
}

// Both fields reach the coin, so the second has to notice that it is already being pulled.
TEST_F(Magnet, ACoinIsPulledByOneFieldOnly) {
    MakeField(TypeMagnet::magnet, hero);
    MakeField(TypeMagnet::magnet, hero);
    eng::SceneObject* coin = Coin({2, 1, 5});
    Frames(3);
    std::vector<MoveToMagnet*> pulls;
    coin->GetComponents<MoveToMagnet>(pulls);
    EXPECT_EQ(pulls.size(), 1u);
}

struct Sweep {
    const char* name;
    TypeMagnet type;
    bool magnetOn, sneakersOn;
    eng::Vec3 coin;
    bool pulled;
};

// The hero hangs at height 5, so a coin at height 1 and z -1 has just been passed below. A magnet
// that is on rules out both sweeping fields, and sneakers rule out that of the board.
TEST_F(Magnet, SweepingFieldsTakeOnlyCoinsJustPassedInTheRunnersLane) {
    // The runner in the air over its lane, as with sneakers or on a board.
    const Sweep cases[] = {
        {"sneakers: passed under", TypeMagnet::sneaker, false, true, {0.3f, 1, -1}, true},
        {"sneakers: still ahead", TypeMagnet::sneaker, false, true, {0, 1, 2}, false},
        {"sneakers: another lane", TypeMagnet::sneaker, false, true, {5, 1, -1}, false},
        {"sneakers: above the runner", TypeMagnet::sneaker, false, true, {0, 7, -1}, false},
        {"sneakers with the magnet on", TypeMagnet::sneaker, true, true, {0, 1, -1}, false},
        {"board: passed under", TypeMagnet::hoverboard, false, false, {0, 1, -1}, true},
        {"board with sneakers on", TypeMagnet::hoverboard, false, true, {0, 1, -1}, false},
        {"board with the magnet on", TypeMagnet::hoverboard, true, false, {0, 1, -1}, false},
    };
    for (const Sweep& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Modules::statusGame = StatusGame::start;  // the runner held up high, no run rules
        body->isKinematic = true;
        hero->SetPosition({0, 5, 0});
        Modules::useMagnet = c.magnetOn;
        Modules::usePower = c.sneakersOn;
        MakeField(c.type, hero);
        eng::SceneObject* coin = Coin(c.coin);
        Frames(2);
        MoveToMagnet* pull = coin->GetComponent<MoveToMagnet>();
        EXPECT_EQ(pull != nullptr, c.pulled);
        if (pull) {
            EXPECT_EQ(pull->myMagnet.Get(), hero);
        }
    }
}

TEST_F(Magnet, ACoinWhoseMeshIsHiddenIsNeverPulled) {
    MakeField(TypeMagnet::magnet, hero);
    eng::SceneObject* coin = Coin({2, 1, 5});
    // The coin's first child is its mesh. The coin object stays shown and within reach, so the
    // hidden mesh alone has to prevent the pull.
    coin->Child(0)->SetShown(false);
    Frames(3);
    EXPECT_EQ(coin->GetComponent<MoveToMagnet>(), nullptr);
}

TEST_F(Magnet, ACoinInFlightWhenTheRunEndsIsReleasedUncounted) {
    MakeField(TypeMagnet::magnet, hero);
    eng::SceneObject* coin = Coin({6, 1, 6});
    // At about 8.5 from the origin the coin is within the radius of 10 but still in flight after
    // two frames.
    Frames(2);
    ASSERT_NE(coin->GetComponent<MoveToMagnet>(), nullptr);
    Modules::statusGame = StatusGame::over;
    Frames(2);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_FALSE(coin->ShownSelf());
    EXPECT_EQ(coin->Parent(), piece);
}

// Three steps and seven steps make ten, at 0.1 each a path of 1.0. Movement counted per frame
// would give two steps instead. The coin starts 20 ahead, so it cannot arrive and cut the path
// short, and the radius is raised to 30 to reach it.
TEST_F(Magnet, APulledCoinMovesAFixedDistancePerPhysicsStep) {
    MakeField(TypeMagnet::magnet, hero, 30);
    eng::SceneObject* coin = Coin({0, 1, 20});
    Frames(2);
    ASSERT_NE(coin->GetComponent<MoveToMagnet>(), nullptr);
    const eng::Vec3 before = coin->Position();
    // Ten physics steps in two frames of very different lengths.
    world->RunFrame(eng::Time::kFixedDelta * 3);
    world->RunFrame(eng::Time::kFixedDelta * 7);
    EXPECT_NEAR(glm::length(before - coin->Position()), 10 * 0.1f, 1e-3f);
}

TEST_F(Magnet, TheFieldSearchesAtMostEveryTenthOfASecond) {
    MagnetController* field = MakeField(TypeMagnet::magnet, hero);
    Frames(2);
    // oldTime moves on with each search. The coin is placed just after one, so a single physics
    // step later it must still be untouched, and the next rise of oldTime marks the search that
    // finds it.
    const float searched = field->oldTime;
    eng::SceneObject* coin = Coin({2, 1, 5});
    world->RunFrame(eng::Time::kFixedDelta);
    EXPECT_EQ(coin->GetComponent<MoveToMagnet>(), nullptr);
    RunUntil([&] { return field->oldTime > searched; }, 0.2f);
    Frames(1);
    EXPECT_NE(coin->GetComponent<MoveToMagnet>(), nullptr);
}

}  // namespace
}  // namespace zd::test
