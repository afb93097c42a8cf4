/*
 * Checks how labels built into a scene are translated. A manager loads the file for the number
 * stored in "language_selected", and a Langauge_Changer_UI_Text looks up its label's first text
 * there whenever the label is shown. The number must be stored before the manager is made, or the
 * manager told afterwards through language_has_been_changed; a label already on screen changes
 * only when shown again. Preferences, the log sink and developmentBuild are shared, so the fixture
 * sets them before each test and again after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/RightToLeft.h"
#include "engine/ui/Text.h"
#include "game/localisation/Langauge_Changer_UI_Text.h"
#include "game/localisation/Language_Changer_Manager.h"

namespace zd {
namespace {

namespace fs = std::filesystem;

class LanguageChangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Preferences::Use(nullptr);
        // Set whatever the build type, so a text without a translation keeps its own words in
        // debug and release runs alike. The test of the "Undefined" mark turns it on itself.
        Language_Changer_Manager::developmentBuild = false;
        eng::Log::SetSink([this](eng::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures the fixture, so it must be gone before the fixture is destroyed.
        eng::Log::SetSink(nullptr);
        Language_Changer_Manager::developmentBuild = kDevelopmentDefault;
        eng::Preferences::Use(nullptr);
    }

    // The place in the list is the language number, so files[2] serves language 2. The list is set
    // in the configuring callback because the manager loads as it is added: tests look texts up
    // without running a frame.
    Language_Changer_Manager* MakeManager(std::vector<fs::path> files = Shipped()) {
        eng::SceneObject* o = world.CreateObject("LanguageManager");
        return o->AddConfigured<Language_Changer_Manager>(
            [&](auto& m) { m.languageFiles = std::move(files); });
    }
    // A scene text with its own text, shown at once (as a scene builds it) or hidden.
    eng::Text* MakeText(const std::string& own, bool shown = true) {
        eng::SceneObject* o = world.CreateObject("Label");
        o->SetShown(shown);
        auto* text = o->AddConfigured<eng::Text>([&](auto& t) { t.text = own; });
        // Comes after the text has its words, because the words found there become the lookup key.
        o->AddComponent<Langauge_Changer_UI_Text>();
        return text;
    }
    // Showing is what triggers the lookup, so hiding and showing again stands for a page being
    // reopened.
    static void Reshow(eng::Text* text) {
        text->Object().SetShown(false);
        text->Object().SetShown(true);
    }
    static std::vector<fs::path> Shipped() {
        return Language_Changer_Manager::ShippedLanguageFiles(fs::path(ZD_SOURCE_DIR) / "content");
    }
    fs::path WriteFile(const std::string& name, const std::string& text) {
        fs::path p = fs::temp_directory_path() / ("zd-scene-" + name);
        std::ofstream(p, std::ios::binary) << text;
        // Remembered so that the destructor can delete it, even when a failed ASSERT ends the test
        // early.
        written.push_back(p);
        return p;
    }

#ifdef NDEBUG
    static constexpr bool kDevelopmentDefault = false;
#else
    static constexpr bool kDevelopmentDefault = true;
#endif
    eng::World world;
    std::vector<std::string> log;
    std::vector<fs::path> written;

public:
    ~LanguageChangerTest() override {
        for (const auto& p : written)
            fs::remove(p);
    }
};

TEST_F(LanguageChangerTest, SceneTextTakesTheFileOfTheSelectedLanguage) {
    eng::Preferences::SetInt("language_selected", 2);
    MakeManager();
    eng::Text* play = MakeText("PLAY");
    eng::Text* own = MakeText("Not a key of any file");
    EXPECT_EQ(play->text, "JOUER");
    // Outside development builds a text that is no key stays as it is, and nothing is logged about
    // it.
    EXPECT_EQ(own->text, "Not a key of any file");
    EXPECT_TRUE(log.empty());
}

TEST_F(LanguageChangerTest, DevelopmentBuildsMarkMissingTranslations) {
    Language_Changer_Manager::developmentBuild = true;
    eng::Preferences::SetInt("language_selected", 2);
    MakeManager();
    EXPECT_EQ(MakeText("Not a key of any file")->text, "Undefined");
    EXPECT_EQ(MakeText("SHOP")->text, "BOUTIQUE");
}

TEST_F(LanguageChangerTest, TextsChangeLanguageTheNextTimeTheyAreShown) {
    eng::Preferences::SetInt("language_selected", 3);
    Language_Changer_Manager* manager = MakeManager();
    eng::Text* settings = MakeText("SETTINGS");
    EXPECT_EQ(settings->text, "EINSTELLUNGEN");

    // The start-up panel stores the choice and tells the manager.
    eng::Preferences::SetInt("language_selected", 4);
    manager->language_has_been_changed();
    // Telling the manager loads the new file but does not touch labels already on screen.
    EXPECT_EQ(settings->text, "EINSTELLUNGEN");
    Reshow(settings);
    EXPECT_EQ(settings->text, "AJUSTES");  // looked up by its first text, not the German one
    eng::Preferences::SetInt("language_selected", 0);
    manager->language_has_been_changed();
    Reshow(settings);
    EXPECT_EQ(settings->text, "SETTINGS");
}

TEST_F(LanguageChangerTest, AChoiceNotYetLoadedLeavesTextsUntranslated) {
    eng::Preferences::SetInt("language_selected", 2);
    Language_Changer_Manager* manager = MakeManager();
    eng::Preferences::SetInt("language_selected", 4);  // stored, the manager not told
    // The stored number is 4 while the loaded file is French. The key comes back as it is, so a
    // text is never served from a language that is no longer the chosen one.
    EXPECT_EQ(manager->GetText("PLAY"), "PLAY");
}

TEST_F(LanguageChangerTest, ASecondManagerRemovesItself) {
    eng::Preferences::SetInt("language_selected", 2);
    Language_Changer_Manager* first = MakeManager();
    EXPECT_TRUE(first->Object().keepOnSceneLoad);
    // A scene reload brings a second one, with other files.
    Language_Changer_Manager* second = MakeManager({});
    // Taken while the object still exists: it is only marked at first, and the flush below removes
    // it.
    eng::SceneObject* secondObject = &second->Object();
    EXPECT_TRUE(secondObject->IsDestroyPending());
    world.FlushDestroyed();
    EXPECT_EQ(Language_Changer_Manager::Instance(), first);
    EXPECT_EQ(MakeText("PLAY")->text, "JOUER");
}

TEST_F(LanguageChangerTest, ASceneLoadKeepsTheManager) {
    eng::Preferences::SetInt("language_selected", 7);
    Language_Changer_Manager* manager = MakeManager();
    // The new scene builds its own manager without files, so the Japanese text below can only come
    // from the one that was kept.
    world.LoadScene([this](eng::World&) { MakeManager({}); });
    world.RunFrame(0.02f);
    world.FlushDestroyed();
    EXPECT_EQ(Language_Changer_Manager::Instance(), manager);
    EXPECT_EQ(manager->GetText("SHOP"), "ショップ");
}

TEST_F(LanguageChangerTest, WithoutAManagerSceneTextsKeepTheirText) {
    // Holds only if managers of earlier tests went away with their worlds.
    EXPECT_EQ(Language_Changer_Manager::Instance(), nullptr);
    EXPECT_EQ(MakeText("PLAY")->text, "PLAY");
}

TEST_F(LanguageChangerTest, ArabicTranslationsAreShapedForDisplay) {
    eng::Preferences::SetInt("language_selected", Language_Changer_Manager::kArabicLanguage);
    Language_Changer_Manager* manager = MakeManager();
    // "PLAY" is alef-lam-ain-beh in the file: isolated alef, initial lam, medial ain, final
    // beh, in reading order (the text engine draws each line right to left).
    EXPECT_EQ(manager->GetText("PLAY"), "\uFE8D\uFEDF\uFECC\uFE90");
    // The expected text is shaped too, because the label receives joined letter forms and not the
    // letters as typed.
    EXPECT_EQ(MakeText("SETTINGS")->text, eng::ShapeRightToLeft("الإعدادات"));
    // Other languages come back as written.
    eng::Preferences::SetInt("language_selected", 2);
    manager->language_has_been_changed();
    EXPECT_EQ(manager->GetText("PLAY"), "JOUER");
}

TEST_F(LanguageChangerTest, ABrokenFileIsNamedAndTextsStayUntranslated) {
    std::vector<fs::path> files = Shipped();
    // The closing Language tag is missing, so the file breaks off after a complete PLAY entry.
    files[3] =
        WriteFile("de-broken.xml", "<Language ID=\"3\" LANG=\"Deutsche\"><Text key=\"PLAY\">SPIELEN</Text>");
    eng::Preferences::SetInt("language_selected", 3);
    Language_Changer_Manager* manager = MakeManager(files);
    ASSERT_EQ(log.size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the line begins with
    // "LANG: ".
    EXPECT_EQ(log[0].rfind("LANG: ", 0), 0u) << log[0];
    EXPECT_NE(log[0].find("de-broken.xml"), std::string::npos) << log[0];
    // Both maps stay empty although one entry came before the break: a broken file is not used in
    // part.
    EXPECT_TRUE(manager->lang_dictionary.empty());
    EXPECT_TRUE(manager->key_text_dictionary.empty());
    EXPECT_EQ(MakeText("PLAY")->text, "PLAY");
}

TEST_F(LanguageChangerTest, NoFileForTheLanguageLeavesBothMapsEmpty) {
    for (int selected : {-1, 11, 400}) {
        eng::Preferences::SetInt("language_selected", selected);
        Language_Changer_Manager* manager = MakeManager();
        EXPECT_TRUE(manager->lang_dictionary.empty()) << selected;
        EXPECT_EQ(manager->GetText("PLAY"), "PLAY") << selected;
        // The old manager must be gone before the next round, or the new one would count as a
        // second and remove itself.
        world.Destroy(&manager->Object());
        world.FlushDestroyed();
    }
}

TEST_F(LanguageChangerTest, AFileOfAnotherNumberServesNothing) {
    std::vector<fs::path> files = Shipped();
    // The number written inside the file is checked against its place in the list. The French file
    // says 2 but stands at 1, so it is refused and PLAY stays PLAY, not JOUER.
    files[1] = files[2];  // the French file in the Russian place
    eng::Preferences::SetInt("language_selected", 1);
    Language_Changer_Manager* manager = MakeManager(files);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("is language 2 but serves language 1"), std::string::npos) << log[0];
    EXPECT_EQ(manager->GetText("PLAY"), "PLAY");
}

}  // namespace
}  // namespace zd
