/*
 * Builds a small language dialog and checks the rows it is filled with and what pressing one does.
 * StartShowMessage() makes the rows from the template item, taking names and flags from
 * AllLanguages and giving each row's ButtonLanguage its number. A press travels through the Button
 * to ClickButton, which saves the language and sets the dialog's closing trigger. AllLanguages and
 * Modules are static, so the fixture loads or resets them around each test.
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

namespace zd {
namespace {

class MessageListLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::ResetToInitialValues();
        eng::Preferences::Use(nullptr);
        // A fatal failure in SetUp skips the test body, so no test runs against missing tables;
        // TearDown still runs.
        ASSERT_TRUE(
            AllLanguages::Load(std::filesystem::path(ZD_SOURCE_DIR) / "content" / "localisation" / "tables"));
        // Three flags for eleven languages, so rows from index 3 on have none of their own.
        for (int i = 0; i < 3; ++i)
            flags.push_back(std::make_shared<eng::Sprite>());
        AllLanguages::listIconLang = flags;

        dialog = world.CreateObject("ListLanguageBox");
        animator = dialog->AddComponent<eng::StateMachine>();
        eng::SceneObject* content = world.CreateObject("Content", dialog);
        eng::SceneObject* item = world.CreateObject("Item", content);
        // NameOf() and the flag check find these children by name, so "Avatar" and "Name" must
        // stay as they are.
        world.CreateObject("Avatar", item)->AddComponent<eng::Image>();
        world.CreateObject("Name", item)->AddComponent<eng::Text>();
        auto* row = item->AddComponent<ButtonLanguage>();
        item->AddConfigured<eng::Button>([&](eng::Button& b) {
            // The handler is named by a string, so renaming ClickButton means changing this too.
            // In a copied row the target has to be the copy's own component: pressing Deutsche
            // changes the number in that row.
            b.onClick.push_back({row, "ClickButton", {}});
        });
        // A second child that is not the template; the exact row counts below show that it is
        // cleared when the list opens.
        world.CreateObject("LeftFromTheScene", content);
        title = world.CreateObject("Title", dialog)->AddComponent<eng::Text>();
        list = dialog->AddConfigured<MessageListLanguage>([&](MessageListLanguage& m) {
            m.contentList = content;
            m.textTitle = title;
        });
    }
    void TearDown() override {
        AllLanguages::listIconLang.clear();
        // One test switches languages off, and the setting would carry over into later tests.
        AllLanguages::listSupport.fill(true);
        eng::Preferences::Use(nullptr);
        Modules::ResetToInitialValues();
    }

    std::vector<eng::SceneObject*> Rows() {
        std::vector<eng::SceneObject*> rows;
        // Destroyed children stay in the list until FlushDestroyed(), so those already marked are
        // skipped; otherwise leftovers would be counted as rows.
        for (eng::SceneObject* child : list->contentList->Children())
            if (!child->IsDestroyPending()) rows.push_back(child);
        return rows;
    }
    static std::string NameOf(eng::SceneObject* row) {
        return row->FindChild("Name")->GetComponent<eng::Text>()->text;
    }

    eng::World world;
    std::vector<std::shared_ptr<eng::Sprite>> flags;
    eng::SceneObject* dialog = nullptr;
    eng::StateMachine* animator = nullptr;
    eng::Text* title = nullptr;
    MessageListLanguage* list = nullptr;
};

TEST_F(MessageListLanguageTest, OneRowPerLanguageFromTheTemplate) {
    list->StartShowMessage();
    EXPECT_EQ(title->text, "LANGUAGE");
    std::vector<eng::SceneObject*> rows = Rows();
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
        // Copies must sit at the local origin of their parent; the first row's position is left
        // unchecked.
        if (i > 0) {
            EXPECT_EQ(rows[i]->LocalPosition(), eng::Vec3(0.0f));
        }
    }
}

TEST_F(MessageListLanguageTest, ReopeningReplacesTheRowsInsteadOfAddingMore) {
    list->StartShowMessage();
    // Removes what the first opening discarded, so the second one starts from the finished rows
    // alone.
    world.FlushDestroyed();
    list->StartShowMessage();
    world.FlushDestroyed();
    std::vector<eng::SceneObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(NameOf(rows[10]), "Tiếng Việt");
}

TEST_F(MessageListLanguageTest, LanguagesNotOfferedGetNoRow) {
    AllLanguages::listSupport[3] = false;
    AllLanguages::listSupport[6] = false;
    list->StartShowMessage();
    std::vector<eng::SceneObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 9u);
    // With 3 and 6 switched off, the rows begin 0, 1, 2, 4. Row 3 is therefore language 4, and a
    // row's position can't stand in for its indexLang.
    EXPECT_EQ(NameOf(rows[3]), "Español");
    EXPECT_EQ(rows[3]->GetComponent<ButtonLanguage>()->indexLang, 4);
}

TEST_F(MessageListLanguageTest, ChoosingDeutscheKeepsEnglishAndSavesEN) {
    Modules::indexLanguage = 0;
    list->StartShowMessage();
    eng::SceneObject* german = nullptr;
    for (eng::SceneObject* row : Rows())
        if (NameOf(row) == "Deutsche") german = row;
    ASSERT_NE(german, nullptr);
    ASSERT_TRUE(german->GetComponent<eng::Button>()->Press());

    // The row held 3 before the press. ClickButton sets it to 0, so English is what gets applied
    // and saved.
    EXPECT_EQ(german->GetComponent<ButtonLanguage>()->indexLang, 0);
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(AllLanguages::menuLanguage[Modules::indexLanguage], "LANGUAGE");
    EXPECT_EQ(AllLanguages::playSaveMe[Modules::indexLanguage], "Save me!");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "EN");
    EXPECT_TRUE(animator->IsTriggerSet("TriClose"));
}

TEST_F(MessageListLanguageTest, ChangeLanguageAppliesEnglishWhateverItIsGiven) {
    // Starts from 5 and passes 9, so a result of 0 can be neither the old value nor the argument.
    Modules::indexLanguage = 5;
    list->ChangeLanguage(9);
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "EN");
    EXPECT_TRUE(animator->IsTriggerSet("TriClose"));
}

}  // namespace
}  // namespace zd
