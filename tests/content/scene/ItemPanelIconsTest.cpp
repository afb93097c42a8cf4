// Each power-up's panel shows that power-up's own icon.

#include <gtest/gtest.h>

#include <string>

#include "MainSceneFixture.h"
#include "engine/ui/Image.h"
#include "game/runner/PanelShowUseItem.h"

namespace zd::test {
namespace {

using ItemPanelIcons = MainSceneFixture;

TEST_F(ItemPanelIcons, EachPowerUpsPanelShowsItsOwnIcon) {
    // Build resets the game to a new player, whose gameGuide is "YES", so the guide is turned off
    // here before the run starts.
    Modules::gameGuide = "NO";
    StartRun();
    Modules::totalSkis = 1;
    for (TypeItems kind : {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint, TypeItems::hoverboard,
                           TypeItems::jetpack}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // A hoverboard picked up is kept for later; one ridden shows its panel.
        if (kind == TypeItems::hoverboard)
            Hero()->UseSkis();
        else
            Hero()->RunFunctionItem(kind, 0, false);
        Frames(2);
        // Starts as null for each kind, so the assertion after the search fails when no panel
        // carries the kind, or when the panel has no "Icon" child with an Image.
        const eng::Image* icon = nullptr;
        for (eng::SceneObject* panel : Modules::containMesItems->Children())
            if (auto* p = panel->GetComponent<PanelShowUseItem>(); p && p->codeItemNow == kind)
                if (eng::SceneObject* o = panel->FindChild("Icon")) icon = o->GetComponent<eng::Image>();
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->sprite, nullptr);
        // The expected name ends in the enum's number, so it follows the kind: another item's icon
        // has another number and fails.
        EXPECT_EQ(icon->sprite->name, "item:" + std::to_string(static_cast<int>(kind)));
    }
}

}  // namespace
}  // namespace zd::test
