/*
 * Checks the components that dress the runner and the hoverboard: the spare board on the
 * character, the look it takes from the chosen board, a prepared child added to a model, and the
 * sparks of a grind. Stock and chosen board are read from the static Modules state, which the
 * tests set directly. Some components act as frames run, others when their object is shown or a
 * method is called, and the tests drive each one accordingly.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/MeshShape.h"
#include "engine/render/ParticleEffect.h"
#include "game/runner/AddChangeMesh.h"
#include "game/runner/ChangeMeshHoverboard.h"
#include "game/runner/CheckUseSkis.h"
#include "game/runner/PlaySparksSkis.h"
#include "game/state/Modules.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd::test {
namespace {

class Boards : public ::testing::Test {
public:
    void Step() { world.RunFrame(0.02f); }
    eng::World world;
    GameStateGuard guard;
};

TEST_F(Boards, TheSpareBoardShowsOnlyWithBoardsInStockAndNoneRidden) {
    eng::SceneObject* character = world.CreateObject("Character");
    eng::SceneObject* bone = world.CreateObject("BoardBone", character);
    eng::SceneObject* spare = world.CreateObject("SpareBoard", character);
    character->AddConfigured<CheckUseSkis>([&](CheckUseSkis& c) {
        c.boneControllSkis = bone;
        c.meshShowSkis = spare;
    });
    struct Case {
        int stock;
        bool riding;
        bool shown;
    };
    // Stock, riding and the expected result. Riding hides the spare whatever the stock, and the
    // last row shows that one board is enough once the rider is off.
    for (const Case& c : {Case{0, false, false}, Case{2, false, true}, Case{2, true, false},
                          Case{0, true, false}, Case{1, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.stock << (c.riding ? " riding" : ""));
        Modules::totalSkis = c.stock;
        // A board counts as ridden when it hangs under the bone; no separate flag is set.
        eng::SceneObject* ridden = c.riding ? world.CreateObject("Skis", bone) : nullptr;
        Step();
        EXPECT_EQ(spare->ShownSelf(), c.shown);
        if (ridden) {
            // The ridden board is removed and a frame run, so the next case starts with an empty
            // bone.
            world.Destroy(ridden);
            Step();
        }
    }
}

TEST_F(Boards, TheSpareBoardTakesTheChosenBoardsLook) {
    auto red = eng::MakeMaterial("Red", {1, 0, 0, 1});
    auto blue = eng::MakeMaterial("Blue", {0, 0, 1, 1});
    auto plain = eng::MakeMaterial("Plain", {1, 1, 1, 1});
    // The list knows "002" but not "009"; for the unknown code the board must keep the plain mesh
    // and material it had.
    for (const char* code : {"002", "009"}) {
        SCOPED_TRACE(code);
        Modules::codeSkisUse = code;
        eng::SceneObject* spare = world.CreateObject("SpareBoard");
        auto* look = spare->AddComponent<eng::MeshShape>();
        look->mesh = "BoardPlain";
        look->material = plain;
        eng::SceneObject* dresser = world.CreateObject("Dresser", spare);
        // Hidden while the list is filled, because the look is exchanged when the object is shown
        // and needs the list by then.
        dresser->SetShown(false);
        dresser->AddConfigured<ChangeMeshHoverboard>([&](ChangeMeshHoverboard& c) {
            c.listHoverboard = {{"001", "BoardRed", red}, {"002", "BoardBlue", blue}};
        });
        dresser->SetShown(true);
        const bool known = std::string(code) == "002";
        EXPECT_EQ(look->mesh, known ? "BoardBlue" : "BoardPlain");
        EXPECT_EQ(look->material, known ? blue : plain);
    }
}

// The second frame is the point of the test: a component that added its child on each frame would
// leave two.
TEST_F(Boards, AModelGetsItsPreparedChildOnce) {
    eng::SceneObject* prepared = world.CreateObject("Decal");
    eng::SceneObject* model = world.CreateObject("Model");
    model->AddConfigured<AddChangeMesh>([&](AddChangeMesh& a) { a.objectCheck = prepared; });
    Step();
    Step();
    ASSERT_EQ(model->ChildCount(), 1u);
    EXPECT_EQ(model->Child(0)->name, "Decal");
}

TEST_F(Boards, SparksRestartOnTheSideThatGrinds) {
    eng::SceneObject* board = world.CreateObject("Board");
    auto* left = world.CreateObject("Left", board)->AddComponent<eng::ParticleEffect>();
    // A child effect of the left side, to check that starting a side also starts what hangs below
    // it.
    auto* leftChild = world.CreateObject("LeftSparkle", &left->Object())->AddComponent<eng::ParticleEffect>();
    auto* right = world.CreateObject("Right", board)->AddComponent<eng::ParticleEffect>();
    auto* sparks = board->AddConfigured<PlaySparksSkis>([&](PlaySparksSkis& p) {
        p.parLeft = left;
        p.parRight = right;
    });
    // True stands for the left side and false for the right.
    sparks->PlayParticle(true);
    EXPECT_TRUE(left->IsPlaying());
    EXPECT_TRUE(leftChild->IsPlaying());
    EXPECT_FALSE(right->IsPlaying());
    sparks->PlayParticle(true);
    // The left effect was still playing at the second call, so a count of 2 shows that it was
    // restarted and not left to run on.
    EXPECT_EQ(left->PlayCount(), 2u);
    sparks->PlayParticle(false);
    EXPECT_TRUE(right->IsPlaying());
}

}  // namespace
}  // namespace zd::test
