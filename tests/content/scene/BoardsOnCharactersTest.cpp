// Every character carries its spare board in the chosen board's colours while boards are owned
// and none is ridden, and every board carries its wall-ride sparks.

#include <gtest/gtest.h>

#include <string>

#include "MainSceneFixture.h"
#include "engine/render/MeshShape.h"
#include "engine/render/ParticleEffect.h"
#include "game/runner/CheckUseSkis.h"
#include "game/runner/PlaySparksSkis.h"
#include "game/runner/SkisController.h"

namespace zd::test {
namespace {

using BoardsOnCharacters = MainSceneFixture;

// Clones characters and boards from the module lists into the scene and checks what the clones
// show and play. Skins are compared by material pointer, which works because a spare board in the
// chosen skin shares the board's own material rather than holding an equal copy. DeckOf supplies
// that pointer from the first shape found on a board, hidden ones included, or null if it has
// none. The spare board follows the global board code and count while frames run, so each change
// is followed by a short wait before it is checked.
const eng::Material* DeckOf(const eng::SceneObject* board) {
    const auto* shape = board->GetComponentInChildren<eng::MeshShape>(true);
    return shape ? shape->material.get() : nullptr;
}

TEST_F(BoardsOnCharacters, EveryCharacterShowsItsSpareBoardInTheChosenSkinOnlyWhileOwnedAndNotRidden) {
    ASSERT_EQ(Modules::listHeroUse.size(), 7u);
    ASSERT_EQ(Modules::listSkisUse.size(), 10u);
    eng::SceneObject* holder = world->CreateObject("Standing");
    // Tries each character with each board, 7 * 10 = 70 pairs, since each character has a spare
    // board of its own to recolour.
    for (const ObjectRef& heroRef : Modules::listHeroUse) {
        for (const ObjectRef& boardRef : Modules::listSkisUse) {
            const std::string code = boardRef->GetComponent<SkisController>()->idSkis;
            SCOPED_TRACE(heroRef->GetComponent<HeroController>()->idHero + " with board " + code);
            // The code and the count are in place before the clone is made and set up, so its
            // first frames already see the chosen board.
            Modules::codeSkisUse = code;
            Modules::totalSkis = 2;
            eng::SceneObject* hero = world->Clone(*heroRef, holder, false);
            hero->SetShown(true);
            hero->GetComponent<HeroController>()->SetupShowMenu(2);
            auto* check = hero->GetComponent<CheckUseSkis>();
            ASSERT_NE(check, nullptr);
            eng::SceneObject* spare = check->meshShowSkis.Get();
            ASSERT_NE(spare, nullptr);
            Seconds(0.06f);
            EXPECT_TRUE(spare->IsShown());
            const auto* slab = spare->GetComponent<eng::MeshShape>();
            ASSERT_NE(slab, nullptr);
            EXPECT_EQ(slab->material.get(), DeckOf(boardRef.Get()))
                << "the spare board is not in the chosen skin";

            // Riding a board hides the spare one; so does owning none.
            eng::SceneObject* ridden = world->CreateObject("Skis", check->boneControllSkis.Get());
            Seconds(0.06f);
            EXPECT_FALSE(spare->IsShown());
            // Taking the ridden board away must bring the spare one back. This also leaves nothing
            // ridden, so the next hiding can only come from owning no boards.
            world->Destroy(ridden);
            Seconds(0.06f);
            EXPECT_TRUE(spare->IsShown());
            Modules::totalSkis = 0;
            Seconds(0.06f);
            EXPECT_FALSE(spare->IsShown());
            world->Destroy(hero);
            // Lets the destroyed character go before the next pair is cloned under the same
            // holder.
            Seconds(0.06f);
        }
    }
}

TEST_F(BoardsOnCharacters, AChosenBoardCodeWithoutASkinLeavesTheSpareBoardAsItIs) {
    // This code must match no entry of listSkisUse, or the spare board would rightly be
    // recoloured.
    Modules::codeSkisUse = "999";
    Modules::totalSkis = 1;
    eng::SceneObject* hero =
        world->Clone(*Modules::listHeroUse.front(), world->CreateObject("Standing"), false);
    hero->SetShown(true);
    hero->GetComponent<HeroController>()->SetupShowMenu(2);
    eng::SceneObject* spare = hero->GetComponent<CheckUseSkis>()->meshShowSkis.Get();
    // Read before any frame has run, so it is the material the clone came with, not one chosen by
    // a later update.
    const eng::Material* before = spare->GetComponent<eng::MeshShape>()->material.get();
    Seconds(0.06f);
    EXPECT_TRUE(spare->IsShown());
    EXPECT_EQ(spare->GetComponent<eng::MeshShape>()->material.get(), before);
}

TEST_F(BoardsOnCharacters, EveryBoardPlaysItsOwnEdgesSparks) {
    eng::SceneObject* holder = world->CreateObject("Boards");
    for (const ObjectRef& boardRef : Modules::listSkisUse) {
        SCOPED_TRACE(boardRef->GetComponent<SkisController>()->idSkis);
        eng::SceneObject* board = world->Clone(*boardRef, holder, false);
        board->SetShown(true);
        auto* sparks = board->GetComponent<PlaySparksSkis>();
        ASSERT_NE(sparks, nullptr);
        ASSERT_NE(sparks->parLeft.Get(), nullptr);
        ASSERT_NE(sparks->parRight.Get(), nullptr);
        // A cloned board must refer to the effects under itself; a reference still pointing at the
        // source board would play sparks in the wrong place.
        EXPECT_TRUE(sparks->parLeft->Object().IsDescendantOf(board)) << "the sparks belong to another board";
        // The play count shows whether the right side was started at all, which holds even if its
        // effect was already playing. True selects the left edge and false the right.
        const uint64_t right = sparks->parRight->PlayCount();
        sparks->PlayParticle(true);
        EXPECT_TRUE(sparks->parLeft->IsPlaying());
        EXPECT_EQ(sparks->parRight->PlayCount(), right);
        sparks->PlayParticle(false);
        EXPECT_TRUE(sparks->parRight->IsPlaying());
    }
}

}  // namespace
}  // namespace zd::test
