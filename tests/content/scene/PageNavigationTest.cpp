// The characters and shop pages, opened from the menu, lead back out: home to the menu, top
// run to the results page, play straight into a run.

#include <gtest/gtest.h>

#include "MainSceneFixture.h"

namespace zd::test {
namespace {

using PageNavigation = MainSceneFixture;

struct PageCase {
    const char* opener;
    const char* container;
};
constexpr PageCase kPages[] = {{"ButtonHeroClick", "ContainHeroConstruct"},
                               {"ButtonShopClick", "ContainShopItem"}};

TEST_F(PageNavigation, CharactersAndShopAreNoDeadEnds) {
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.container);
        Build();
        Modules::gameGuide = "NO";
        ASSERT_TRUE(Press(c.opener));
        Frames(1);
        ASSERT_TRUE(Shown(c.container));
        ASSERT_TRUE(Press("ButtonGoHomeClick"));
        Frames(1);
        EXPECT_FALSE(Shown(c.container));
        EXPECT_TRUE(Shown("ContainUIMenu"));

        ASSERT_TRUE(Press(c.opener));
        Frames(1);
        ASSERT_TRUE(Press("ButtonRankClick"));
        Frames(1);
        EXPECT_FALSE(Shown(c.container));
        EXPECT_TRUE(Shown("ContainAchievement"));
        ASSERT_TRUE(Press("ButtonGoHomeClick"));
        Frames(1);

        ASSERT_TRUE(Press(c.opener));
        Frames(1);
        ASSERT_TRUE(Press("ButtonPlayClick"));
        EXPECT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 5.0f));
        EXPECT_FALSE(Shown(c.container));
    }
}

}  // namespace
}  // namespace zd::test
