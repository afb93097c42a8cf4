#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using FollowTest = PhysicsTest;

// Moves its object along local z every physics step, as an oncoming train does.
class Drive : public Behaviour<Drive> {
public:
    float perStep = 0;
    void OnPhysicsStep() override {
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(0, 0, perStep));
    }
};

// Moves its object along world z after every frame's updates, as the track controller does.
class Slide : public Behaviour<Slide> {
public:
    float perFrame = 0;
    void OnLateFrame() override { Object().Translate({0, 0, perFrame}); }
};

// What a ray straight down at (x, z) hits, by name; "" for nothing.
std::string DownAt(float x, float z) {
    RayHit hit;
    return Physics::Raycast({x, 50, z}, {0, -1, 0}, hit) ? hit.Object()->name : std::string();
}

TEST_F(FollowTest, CollidersFollowTheirMovingPieceAndTheTrainsMovingInsideIt) {
    // Two pieces under a pool object that never moves, as pooled track pieces are.
    SceneObject* pool = world.CreateObject("pool");
    SceneObject* pieces[2];
    SceneObject* trains[2];
    for (int i = 0; i < 2; ++i) {
        pieces[i] = world.CreateObject("piece", pool);
        pieces[i]->SetPosition({0, 0, 60.0f * i});
        pieces[i]->AddConfigured<Slide>([](Slide& s) { s.perFrame = -0.9f; });
        Box("floor", {0, -0.5f, 0}, {15, 1, 60}, pieces[i]);
        SceneObject* obstacle = world.CreateObject("obstacle", pieces[i]);
        obstacle->SetLocalPosition({0, 0, 20});
        trains[i] = Box(i == 0 ? "train0" : "train1", {i == 0 ? -5.0f : 5.0f, 2, 0}, {3, 4, 20}, obstacle);
    }
    trains[1]->Parent()->AddConfigured<Drive>([](Drive& d) { d.perStep = -0.4f; });
    for (int frame = 0; frame < 240; ++frame) {
        world.RunFrame(1.0f / 60);
        for (SceneObject* t : trains) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << " " << t->name);
            const Vec3 p = t->Position();
            ASSERT_EQ(DownAt(p.x, p.z + 9.9f), t->name);
            ASSERT_EQ(DownAt(p.x, p.z - 9.9f), t->name);
            ASSERT_NE(DownAt(p.x, p.z + 10.1f), t->name);
            ASSERT_NE(DownAt(p.x, p.z - 10.1f), t->name);
        }
    }
    EXPECT_EQ(DownAt(0, pieces[0]->Position().z), "floor");
    EXPECT_EQ(DownAt(0, pieces[1]->Position().z + 29.9f), "floor");
    EXPECT_EQ(DownAt(0, pieces[1]->Position().z + 30.1f), "");
    // Each piece and the driven obstacle now move as groups of their own.
    EXPECT_EQ(Sim().GroupCount(), 3);
}

// Slots made before play are handed out as fresh ones are: a piece laid in a slot another
// piece had before finds only its own boxes, and none of the old frame or cells.
TEST_F(FollowTest, ReservedGroupSlotsCarryNothingFromTheirLastPiece) {
    Sim().ReserveGroups(4);
    Sim().ReserveGroups(2);  // never shrinks what is there
    for (int lap = 0; lap < 6; ++lap) {
        SCOPED_TRACE(testing::Message() << "lap " << lap);
        std::vector<SceneObject*> pieces;
        for (int i = 0; i <= lap % 3; ++i) {
            SceneObject* piece = world.CreateObject("piece");
            piece->SetPosition({0, 0, 40.0f * i + 7.0f * lap});
            if (lap % 2) piece->SetLocalEuler({0, 90, 0});
            Box(i == 0 ? "a" : "b", {i == 0 ? -5.0f : 5.0f, 0, 0}, {2, 1, 2}, piece);
            pieces.push_back(piece);
        }
        Steps(1);
        EXPECT_EQ(Sim().GroupCount(), static_cast<int>(pieces.size()));
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Vec3 p = pieces[i]->Position();
            const float x = lap % 2 ? 0.0f : (i == 0 ? -5.0f : 5.0f);
            const float z = lap % 2 ? p.z + (i == 0 ? 5.0f : -5.0f) : p.z;
            EXPECT_EQ(DownAt(p.x + x, z), i == 0 ? "a" : "b") << "piece " << i;
            EXPECT_EQ(DownAt(p.x, p.z), "") << "piece " << i;
        }
        for (SceneObject* piece : pieces)
            world.Destroy(piece);
        Steps(2);
        EXPECT_EQ(Sim().GroupCount(), 0);
    }
}

// A coin laid on piece after piece, each of which lives on: the group a piece held for the
// coin goes when the coin leaves, so the slots do not pile up over a long run.
TEST_F(FollowTest, AGroupEmptiedByAMoveGivesItsSlotBack) {
    SceneObject* coin = Box("coin", {0, 1, 0}, {1, 1, 1});
    for (int lap = 0; lap < 40; ++lap) {
        SceneObject* piece = world.CreateObject("piece");
        piece->SetPosition({0, 0, 10.0f * lap});
        coin->SetParent(piece, false);
        Steps(1);
        ASSERT_EQ(DownAt(0, 10.0f * lap), "coin") << "lap " << lap;
        ASSERT_EQ(Sim().GroupCount(), 1) << "lap " << lap;
    }
    EXPECT_LE(Sim().GroupSlotCount(), 3);
}

TEST_F(FollowTest, OneOffMovesInsideAPieceAreTakenInAtOnce) {
    SceneObject* piece = world.CreateObject("piece");
    SceneObject* coin = Box("coin", {0, 1, 5}, {1, 1, 1}, piece, true);
    Steps(1);
    for (int lap = 0; lap < 5; ++lap) {
        // Laying a piece again puts its contents back before the track moves it on.
        coin->SetLocalPosition({5.0f * (lap % 3 - 1), 1, 5});
        piece->SetPosition({0, 0, 100.0f - 10 * lap});
        std::vector<Collider*> out;
        ASSERT_EQ(Physics::OverlapSphere(coin->Position(), 0.1f, out), 1) << "lap " << lap;
        Steps(10);
    }
    EXPECT_EQ(Sim().GroupCount(), 1);
}

TEST_F(FollowTest, ReparentingAndTurnedScaledParentsAreFollowed) {
    SceneObject* pieceA = world.CreateObject("pieceA");
    SceneObject* pieceB = world.CreateObject("pieceB");
    pieceB->SetPosition({0, 0, 50});
    SceneObject* coin = Box("coin", {0, 1, 0}, {1, 1, 1}, pieceA, true);
    Steps(1);
    coin->SetParent(pieceB, false);  // keeps its local place: now at z = 50
    EXPECT_EQ(DownAt(0, 0), "");
    RayHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 50}, {0, -1, 0}, hit, INFINITY, kAllLayers, true));
    EXPECT_EQ(hit.Object(), coin);
    pieceB->Translate({0, 0, -10});
    ASSERT_TRUE(Physics::Raycast({0, 5, 40}, {0, -1, 0}, hit, INFINITY, kAllLayers, true));
    EXPECT_EQ(hit.Object(), coin);

    // A turned, stretched parent: the child's box turns and stretches with it.
    SceneObject* frame = world.CreateObject("frame");
    frame->SetPosition({20, 0, 0});
    frame->SetLocalEuler({0, 90, 0});
    frame->SetLocalScale({2, 1, 1});
    SceneObject* plank = Box("plank", {1, 0, 0}, {1, 1, 1}, frame);
    // Local x maps to world -z and is doubled: the plank spans z in [-3, -1] at x = 20.
    Collider* c = plank->GetComponent<Collider>();
    const Bounds b = c->WorldBounds();
    EXPECT_NEAR(b.min.z, -3, 1e-5f);
    EXPECT_NEAR(b.max.z, -1, 1e-5f);
    EXPECT_NEAR(b.min.x, 19.5f, 1e-5f);
    EXPECT_TRUE(c->ContainsPoint({20, 0, -2.9f}));
    EXPECT_FALSE(c->ContainsPoint({20, 0, -0.9f}));
    EXPECT_EQ(DownAt(20, -2.9f), "plank");
    EXPECT_EQ(DownAt(20, -0.9f), "");
    frame->SetLocalEuler({0, 0, 0});  // the whole group turns back
    EXPECT_EQ(DownAt(21.9f, 0), "plank");
    EXPECT_EQ(DownAt(20, -2.9f), "");
}

TEST_F(FollowTest, DisabledHiddenAndResizedColliders) {
    SceneObject* piece = world.CreateObject("piece");
    SceneObject* box = Box("box", {0, 0, 0}, {1, 1, 1}, piece);
    Collider* c = box->GetComponent<Collider>();
    EXPECT_EQ(Sim().ColliderCount(), 1);
    c->SetEnabled(false);
    EXPECT_EQ(DownAt(0, 0), "");
    EXPECT_EQ(Sim().ColliderCount(), 0);
    c->SetEnabled(true);
    EXPECT_EQ(DownAt(0, 0), "box");
    piece->SetShown(false);
    EXPECT_EQ(DownAt(0, 0), "");
    piece->SetShown(true);
    EXPECT_EQ(DownAt(0, 0), "box");
    c->size = {5, 1, 1};
    c->Refresh();
    EXPECT_EQ(DownAt(2.4f, 0), "box");
    // A collider made inside a build scope wakes when the scope closes, with its fields set.
    {
        World::BuildScope scope(world);
        SceneObject* late = Box("late", {0, 0, 10}, {1, 1, 1}, piece);
        late->GetComponent<Collider>()->size = {1, 1, 7};
        EXPECT_EQ(Sim().ColliderCount(), 1);
    }
    EXPECT_EQ(DownAt(0, 13.4f), "late");
}

TEST_F(FollowTest, CollidersJoinAndLeaveABodyWithTheHierarchy) {
    Body* runner = Runner({0, 10, 0});
    runner->useGravity = false;
    SceneObject* pickup = Box("pickup", {0, 0, 30}, {1, 1, 1});
    Collider* c = pickup->GetComponent<Collider>();
    EXPECT_EQ(c->AttachedBody(), nullptr);
    pickup->SetParent(&runner->Object(), false);
    Steps(1);
    EXPECT_EQ(c->AttachedBody(), runner);
    runner->Object().Translate({3, 0, 0});
    EXPECT_EQ(DownAt(3, 30), "pickup");
    pickup->SetParent(nullptr, true);
    Steps(1);
    EXPECT_EQ(c->AttachedBody(), nullptr);
    runner->Object().Translate({3, 0, 0});
    EXPECT_EQ(DownAt(3, 30), "pickup");

    // A body added after its colliders takes them; removing it gives them back.
    SceneObject* other = Box("other", {20, 0, 0}, {1, 1, 1});
    Body* late = other->AddComponent<Body>();
    EXPECT_EQ(other->GetComponent<Collider>()->AttachedBody(), late);
    world.Destroy(late);
    Steps(1);
    EXPECT_EQ(other->GetComponent<Collider>()->AttachedBody(), nullptr);
    EXPECT_EQ(DownAt(20, 0), "other");
}

}  // namespace
}  // namespace physics_test
