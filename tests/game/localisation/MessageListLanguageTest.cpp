/*
 * Drives the language list from opening to choice, using the project's own localisation tables.
 * The fixture builds a small dialog with one template item; StartShowMessage turns it into a row
 * per offered language, and a press on a row passes through its button to ButtonLanguage and on to
 * the language index, the saved settings, the title and the close trigger. The flags and the
 * offered-language switches are static in AllLanguages, so the tables have to be loaded before the
 * list opens, and TearDown puts both lists back for the next test.
 */
#include "game/localisation/MessageListLanguage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/anim/StateMachine.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/ButtonLanguage.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

class MessageListLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to index
        // tables that did not load.
        ASSERT_TRUE(
            AllLanguages::Load(std::filesystem::path(ZD_SOURCE_DIR) / "content" / "localisation" / "tables"));
        // Three separate sprites, with nothing drawn in them: the tests tell flags apart by
        // pointer alone.
        for (int i = 0; i < 3; ++i)
            flags.push_back(std::make_shared<eng::Sprite>());
        AllLanguages::listIconLang = flags;

        dialog = world.CreateObject("ListLanguageBox");
        animator = dialog->AddComponent<eng::StateMachine>();
        eng::SceneObject* content = world.CreateObject("Content", dialog);
        eng::SceneObject* item = world.CreateObject("Item", content);
        world.CreateObject("Avatar", item)->AddComponent<eng::Image>();
        world.CreateObject("Name", item)->AddComponent<eng::Text>();
        auto* row = item->AddComponent<ButtonLanguage>();
        // The handler is bound by component and method name. Each copied row has to end up calling
        // its own ButtonLanguage and not the template's, or every press would pick the same
        // language.
        item->AddConfigured<eng::Button>([&](eng::Button& b) {
            b.onClick.push_back({row, "ClickButton", {}});
        });
        // A second child that is not the template. The expected count of 11 holds only if opening
        // the list gets rid of it too.
        world.CreateObject("LeftFromTheScene", content);
        title = world.CreateObject("Title", dialog)->AddComponent<eng::Text>();
        list = dialog->AddConfigured<MessageListLanguage>([&](MessageListLanguage& m) {
            m.contentList = content;
            m.textTitle = title;
        });
    }
    void TearDown() override {
        AllLanguages::listIconLang.clear();
        AllLanguages::listSupport.fill(true);
    }

    // Destroyed children stay among Children() until the world flushes them, so those already
    // marked are skipped; otherwise a count taken right after opening would include them.
    std::vector<eng::SceneObject*> Rows() {
        std::vector<eng::SceneObject*> rows;
        for (eng::SceneObject* child : list->contentList->Children())
            if (!child->IsDestroyPending()) rows.push_back(child);
        return rows;
    }
    // Both lookups are dereferenced unchecked: the row needs a "Name" child with a Text, as the
    // template has.
    static std::string NameOf(eng::SceneObject* row) {
        return row->FindChild("Name")->GetComponent<eng::Text>()->text;
    }

    eng::World world;
    std::vector<std::shared_ptr<eng::Sprite>> flags;
    eng::SceneObject* dialog = nullptr;
    eng::StateMachine* animator = nullptr;
    eng::Text* title = nullptr;
    MessageListLanguage* list = nullptr;
    // Being the last member, it is destroyed before the world, and after TearDown has run.
    GameStateGuard guard;
};

TEST_F(MessageListLanguageTest, OneRowPerLanguageFromTheTemplate) {
    list->StartShowMessage();
    EXPECT_EQ(title->text, "LANGUAGE");
    std::vector<eng::SceneObject*> rows = Rows();
    // Fatal, because the loop below indexes rows up to kLanguageCount.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0]->name, "Item");
    for (int i = 0; i < kLanguageCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(NameOf(rows[i]), AllLanguages::listLanguage[i]);
        auto* button = rows[i]->GetComponent<ButtonLanguage>();
        EXPECT_EQ(button->indexLang, i);
        EXPECT_EQ(button->listLanguageBox.Get(), dialog);
        // Only the first three languages have a flag; the others keep what they copied from
        // the template, which is English's by then.
        auto sprite = rows[i]->FindChild("Avatar")->GetComponent<eng::Image>()->sprite;
        EXPECT_EQ(sprite, i < 3 ? flags[i] : flags[0]);
        // Row 0 is the template itself, reused for English, so only the copies are held to a local
        // position of zero.
        if (i > 0) {
            EXPECT_EQ(rows[i]->LocalPosition(), eng::Vec3(0.0f));
        }
    }
}

// The first flush removes what the first opening marked, so the second opening must still find a
// usable template. The result is 11 rows again and not 22, with the last language still last.
TEST_F(MessageListLanguageTest, ReopeningReplacesTheRowsInsteadOfAddingMore) {
    list->StartShowMessage();
    world.FlushDestroyed();
    list->StartShowMessage();
    world.FlushDestroyed();
    std::vector<eng::SceneObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(NameOf(rows[10]), "Tiếng Việt");
}

// Rows close up but keep their table index. With 3 and 6 switched off, the rows stand for 0, 1, 2,
// 4, 5, 7 and so on, so rows[3] carries index 4, and 11 - 2 leaves 9 rows.
TEST_F(MessageListLanguageTest, LanguagesNotOfferedGetNoRow) {
    AllLanguages::listSupport[3] = false;
    AllLanguages::listSupport[6] = false;
    list->StartShowMessage();
    std::vector<eng::SceneObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(NameOf(rows[3]), "Español");
    EXPECT_EQ(rows[3]->GetComponent<ButtonLanguage>()->indexLang, 4);
}

// The row's language for both layers, matched by code: the scene files number Arabic 5 and
// Portuguese 6, the tables the other way round.
TEST_F(MessageListLanguageTest, TheRowPickedSetsBothLayersByItsCode) {
    struct Case {
        const char* name;
        int tableIndex;
        const char* code;
        int sceneNumber;
        // Null leaves this text unchecked for the case.
        const char* saveMe;
    };
    const Case cases[] = {
        {"Deutsch", 3, "DE", 3, nullptr},    {"عربى", 6, "SA", 5, nullptr},
        {"Português", 5, "PT", 6, nullptr},  {"日本語", 7, "JP", 7, nullptr},
        {"English", 0, "EN", 0, "Save me!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        list->StartShowMessage();
        eng::SceneObject* picked = nullptr;
        for (eng::SceneObject* row : Rows())
            if (NameOf(row) == c.name) picked = row;
        ASSERT_NE(picked, nullptr);
        // The cases share one animator, so the trigger left by the previous case is cleared first;
        // set again below, it can only come from this press.
        animator->ResetTrigger("TriClose");
        ASSERT_TRUE(picked->GetComponent<eng::Button>()->Press());

        EXPECT_EQ(Modules::indexLanguage, c.tableIndex);
        EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), c.code);
        // The default of -1 keeps a missing key from passing for English, whose number is 0.
        EXPECT_EQ(eng::Preferences::GetInt("language_selected", -1), c.sceneNumber);
        if (c.saveMe) {
            EXPECT_EQ(AllLanguages::playSaveMe[Modules::indexLanguage], c.saveMe);
        }
        EXPECT_EQ(title->text, AllLanguages::menuLanguage[c.tableIndex]);
        EXPECT_TRUE(animator->IsTriggerSet("TriClose"));
        world.FlushDestroyed();
    }
}

// -1 and 11 lie just outside the valid 0 to 10, while 4 is in range but switched off. In each case
// index 2 stays in use, its code "FR" is the one saved, and the dialog still closes.
TEST_F(MessageListLanguageTest, ALanguageNotOnTheListKeepsTheOneInUse) {
    Modules::indexLanguage = 2;
    AllLanguages::listSupport[4] = false;
    for (int index : {-1, 11, 4}) {
        SCOPED_TRACE(index);
        list->ChangeLanguage(index);
        EXPECT_EQ(Modules::indexLanguage, 2);
        EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "FR");
        EXPECT_TRUE(animator->IsTriggerSet("TriClose"));
    }
}

}  // namespace
}  // namespace zd
