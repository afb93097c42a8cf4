// The characters page in the main scene: a character bought or selected there is the one on
// the menu and in the next run, with the chosen board under it on the menu.

#include <gtest/gtest.h>

#include <string>

#include "MainSceneFixture.h"
#include "engine/render/Camera.h"
#include "game/runner/SkisController.h"
#include "game/ui/pages/PageConstructHero.h"

namespace zd::test {
namespace {

using CharacterPage = MainSceneFixture;

std::string RunnerId() {
    eng::SceneObject* o = Modules::mainCharacter.Get();
    const auto* hero = o ? o->GetComponent<HeroController>() : nullptr;
    return hero ? hero->idHero : "<none>";
}

TEST_F(CharacterPage, AModelBoughtOrSelectedIsTheOneOnTheMenuAndInTheNextRun) {
    Modules::gameGuide = "NO";
    Modules::totalCoin = 5000;
    Modules::listSkisUnlock = {"001", "002"};
    ASSERT_TRUE(Press("ButtonHeroClick"));
    Seconds(0.3f);
    ASSERT_TRUE(Shown("ContainHeroConstruct"));
    // Seven thumbnails, each with its own view over the interface.
    int views = 0;
    std::vector<eng::Camera*> cameras;
    Modules::containHeroConstruct->GetComponentsInChildren(cameras);
    for (const eng::Camera* c : cameras)
        views += c->overInterface ? 1 : 0;
    EXPECT_EQ(views, 7);

    ASSERT_TRUE(Press("ItemHero002"));
    Frames(1);
    ASSERT_TRUE(Press("ButtonCoinHeroClick"));
    Frames(1);
    EXPECT_EQ(Modules::totalCoin, 0);
    ASSERT_TRUE(Press("ButtonBuySkisClick"));
    Seconds(0.3f);
    ASSERT_TRUE(Press("ItemSkis002"));
    Frames(1);
    ASSERT_TRUE(Press("ButtonCoinSkisClick"));
    Frames(1);
    EXPECT_EQ(Modules::codeSkisUse, "002");
    ASSERT_TRUE(Press("ButtonGoHomeClick"));
    Frames(2);

    ASSERT_TRUE(Shown("ContainUIMenu"));
    EXPECT_EQ(RunnerId(), "002");
    const HeroController* runner = Hero();
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(runner->mySkis.Get(), nullptr);
    EXPECT_EQ(runner->mySkis->GetComponent<SkisController>()->idSkis, "002");
    StartRun();
    EXPECT_EQ(RunnerId(), "002");
}

TEST_F(CharacterPage, OpeningAndLeavingWithoutThePriceButtonChangesNothing) {
    Modules::gameGuide = "NO";
    ASSERT_TRUE(Press("ButtonHeroClick"));
    Seconds(0.3f);
    ASSERT_TRUE(Press("ItemHero003"));
    Frames(1);
    ASSERT_TRUE(Press("ButtonGoHomeClick"));
    Frames(2);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(RunnerId(), "001");
}

}  // namespace
}  // namespace zd::test
