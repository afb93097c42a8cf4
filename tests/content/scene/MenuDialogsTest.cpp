// Every dialog the main page opens can be closed again with its close button, and while it is
// up the menu under its backdrop takes no tap.

#include "tests/content/scene/MainSceneFixture.h"
#include "tests/content/scene/MenuDialogs.h"

namespace zd::test {
namespace {

class MenuDialogsTest : public MainSceneFixture {};

TEST_F(MenuDialogsTest, EveryDialogOfTheMenuClosesWithItsCloseButton) {
    for (const MenuDialog& d : kMenuDialogs) {
        SCOPED_TRACE(d.dialog);
        Build();
        for (const char* opener : d.openers) {
            ASSERT_TRUE(Press(opener)) << opener;
            Seconds(0.5f);
        }
        ASSERT_TRUE(Shown(d.dialog));
        // Under the backdrop: not even the full-screen play button is in reach.
        EXPECT_FALSE(Press("ClickPlayGame"));
        EXPECT_FALSE(Press("ButtonShopClick"));
        ASSERT_TRUE(Press(d.close));
        EXPECT_TRUE(RunUntil([&] { return !Shown(d.dialog); }, 2.0f));
        Seconds(0.5f);
        if (d.backTo) {
            EXPECT_TRUE(Shown(d.backTo));
            ASSERT_TRUE(Press(d.backToClose));
            EXPECT_TRUE(RunUntil([&] { return !Shown(d.backTo); }, 2.0f));
            Seconds(0.5f);
        }
        // Back on the menu, which takes taps again.
        EXPECT_EQ(Modules::statusGame, StatusGame::menu);
        EXPECT_TRUE(Press("ButtonShopClick")) << "the menu is dead";
    }
}

}  // namespace
}  // namespace zd::test
