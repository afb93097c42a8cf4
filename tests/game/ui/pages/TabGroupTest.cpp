// The results page's tab row: the chosen tab looks chosen, the others are dimmed.

#include "game/ui/pages/TabGroup.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace zd {
namespace {

TEST(TabGroupTest, TheChosenTabStandsOutAndAStrayIndexChangesNothing) {
    eng::World world;
    eng::SceneObject* row = world.CreateObject("Tabs");
    auto* group = row->AddComponent<TabGroup>();
    std::vector<eng::Button*> buttons;
    for (const char* name : {"World", "Country", "Online"}) {
        eng::SceneObject* tab = world.CreateObject(name, row);
        buttons.push_back(tab->AddComponent<eng::Button>());
        group->tabs.push_back(tab);
    }
    world.RunFrame(0.02f);
    auto chosen = [&](size_t i) { return buttons[i]->normalColor == group->chosenColor; };
    EXPECT_TRUE(chosen(0));
    EXPECT_FALSE(chosen(1));
    EXPECT_FALSE(chosen(2));

    // As a tap sends it.
    EXPECT_TRUE(row->SendMessage("TabGroup.Select", 2));
    EXPECT_EQ(group->Selected(), 2);
    EXPECT_FALSE(chosen(0));
    EXPECT_TRUE(chosen(2));
    EXPECT_GT(buttons[2]->Object().LocalScale().x, buttons[0]->Object().LocalScale().x);

    for (int stray : {-1, 3, 99}) {
        group->Select(stray);
        EXPECT_EQ(group->Selected(), 2) << stray;
    }
    EXPECT_TRUE(row->SendMessage("TabGroup.Select"));  // no index: nothing changes
    EXPECT_EQ(group->Selected(), 2);
}

}  // namespace
}  // namespace zd
