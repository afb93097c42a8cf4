// The language list opened from the settings: one row per supported language, each below the
// one before (rows are cloned at the list's origin and the list lays them out).

#include <set>

#include "engine/ui/UiRect.h"
#include "game/localisation/AllLanguages.h"
#include "tests/content/scene/MainSceneFixture.h"

namespace zd::test {
namespace {

class LanguageListTest : public MainSceneFixture {};

TEST_F(LanguageListTest, RowsStandOneBelowAnother) {
    eng::SceneObject* box = Named("ListLanguageBox");
    ASSERT_NE(box, nullptr);
    box->SetShown(true);
    box->SendMessage("StartShowMessage");
    Frames(2);
    eng::SceneObject* content = box->FindDescendant("Content");
    ASSERT_NE(content, nullptr);
    int supported = 0;
    for (int i = 0; i < 11; ++i)
        supported += AllLanguages::listSupport[i] ? 1 : 0;
    ASSERT_EQ(static_cast<int>(content->ChildCount()), supported);
    float lastTop = 1e9f;
    for (eng::SceneObject* row : content->Children()) {
        const auto r = row->GetComponent<eng::UiRect>()->ScreenRect();
        EXPECT_LT(r.y + r.h, lastTop + 0.5f) << TextOf(row->FindChild("Name"));
        EXPECT_GE(r.y, content->GetComponent<eng::UiRect>()->ScreenRect().y - 0.5f) << "inside the list";
        lastTop = r.y;
    }
}

}  // namespace
}  // namespace zd::test
