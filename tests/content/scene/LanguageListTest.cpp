// The language list opened from the settings: one row per supported language, each below the
// one before (rows are cloned at the list's origin and the list lays them out).

#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/text/RightToLeft.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/localisation/AllLanguages.h"
#include "tests/content/scene/MainSceneFixture.h"
#include "tests/support/ScratchDir.h"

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

// The language a player picks from the list, with its progress kept in a data folder so a
// restart reads back what was saved.
class LanguagePickTest : public MainSceneFixture {
protected:
    void SetUp() override {
        dataDir = scratch.Path();
        MainSceneFixture::SetUp();
    }
    testsupport::ScratchDir scratch{"zd-language"};

    // Taps the list's row that shows that language's name.
    bool PressRow(const std::string& language) {
        for (eng::Button* b : eng::UiSystem::Current()->PressableButtons())
            if (b->Object().name == "Item" && TextOf(b->Object().FindChild("Name")) == language)
                return b->Press();
        return false;
    }
};

TEST_F(LanguagePickTest, TheRowPickedIsTheLanguageOfBothLayersAndSurvivesARestart) {
    struct Case {
        int tableIndex;
        int sceneNumber;
        const char* settings;  // the settings dialog's title, a scene text
        const char* shop;      // the menu's shop button, another
        bool shaped;           // right to left: shaped for display
    };
    auto shown = [](const Case& c, const char* text) {
        return c.shaped ? eng::ShapeRightToLeft(text) : std::string(text);
    };
    const Case cases[] = {{6, 5, "الإعدادات", "المتجر", true}, {7, 7, "設定", "ショップ", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tableIndex);
        Build();
        ASSERT_EQ(Modules::indexLanguage, 0);
        ASSERT_TRUE(Press("ButtonSettingClick"));
        Seconds(0.5f);
        ASSERT_TRUE(Press("ButtonLanguageClick"));
        Seconds(0.5f);
        ASSERT_TRUE(PressRow(AllLanguages::listLanguage[c.tableIndex]));
        Seconds(0.5f);

        EXPECT_EQ(Modules::indexLanguage, c.tableIndex);
        EXPECT_EQ(eng::Preferences::GetInt("language_selected", -1), c.sceneNumber);
        EXPECT_FALSE(Shown("ListLanguageBox"));
        ASSERT_TRUE(Shown("MesSetting"));
        // The settings at once: its values from the tables, its own labels from the scene file.
        EXPECT_EQ(TextOf("ValueLanguage"), AllLanguages::listLanguage[c.tableIndex]);
        EXPECT_EQ(TextOf("ValueVolumeBG"), AllLanguages::menuOn[c.tableIndex]);
        EXPECT_EQ(TextOf(Named("MesSetting")->FindDescendant("TextTitle")), shown(c, c.settings));

        Build();
        EXPECT_EQ(Modules::indexLanguage, c.tableIndex);
        EXPECT_EQ(TextOf(Named("ButtonShopClick")->FindDescendant("Label")), shown(c, c.shop));
        EXPECT_EQ(AllLanguages::playSaveMe[Modules::indexLanguage], AllLanguages::playSaveMe[c.tableIndex]);
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        std::filesystem::create_directories(dataDir);
    }
}

}  // namespace
}  // namespace zd::test
