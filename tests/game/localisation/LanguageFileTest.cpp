/*
 * Checks how language XML becomes a number, a name and a map from key to text, using strings first
 * and the shipped files afterwards. Parse and Read give an empty result on failure and put the
 * reason in the error string, so each test checks the result before using it and matches only a
 * fragment of the reason. The shipped files must also agree with each other on numbering and keys.
 */
#include "game/localisation/LanguageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zd {
namespace {

TEST(LanguageFileTest, ReadsNumberNameAndTranslations) {
    std::string error;
    auto file = LanguageFile::Parse(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<Language ID=\"2\" LANG=\"Français\">\n"
        "  <!-- menus -->\n"
        "  <Text key=\"PLAY\">JOUER</Text>\n"
        "  <Word key=\"Tap &amp; hold\">Touchez &amp; maintenez</Word>\n"
        "  <Text key=\"Rate\">&lt;color=green&gt;Notez&lt;/color&gt;</Text>\n"
        "  <Text key=\"Two&#10;lines\">Deux&#10;lignes</Text>\n"
        "  <Text key=\"Blank\"/>\n"
        "</Language>",
        error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->id, 2);
    EXPECT_EQ(file->name, "Français");
    // Word entries count like Text entries, the XML comment adds nothing, and the self-closing
    // "Blank" is kept with an empty text.
    EXPECT_EQ(file->texts.size(), 5u);
    EXPECT_EQ(file->texts.at("PLAY"), "JOUER");
    EXPECT_EQ(file->texts.at("Tap & hold"), "Touchez & maintenez");
    EXPECT_EQ(file->texts.at("Rate"), "<color=green>Notez</color>");
    // The line break is written as a character reference because an XML parser turns a literal one
    // inside an attribute into a space.
    EXPECT_EQ(file->texts.at("Two\nlines"), "Deux\nlignes");
    EXPECT_EQ(file->texts.at("Blank"), "");
}

TEST(LanguageFileTest, MalformedFilesAreRefusedWithTheReason) {
    // An ID has to be plain digits that fit an int, so "1e2" fails on its letter and 99999999999
    // on its size. The last case is nothing but spaces, which is not well-formed either; expecting
    // "larger than" shows that the size is checked before parsing.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not well-formed"},
        {"<Language ID=\"1\" LANG=\"x\">", "not well-formed"},
        {"<Language ID=\"1\" LANG=\"x\"><Text key=\"a\">b</Txet></Language>", "not well-formed"},
        {"<Lang ID=\"1\" LANG=\"x\"/>", "root element must be <Language>"},
        {"<Language LANG=\"x\"/>", "attribute ID"},
        {"<Language ID=\"\" LANG=\"x\"/>", "attribute ID"},
        {"<Language ID=\"-1\" LANG=\"x\"/>", "attribute ID"},
        {"<Language ID=\"1e2\" LANG=\"x\"/>", "attribute ID"},
        {"<Language ID=\"99999999999\" LANG=\"x\"/>", "attribute ID"},
        {"<Language ID=\"3\"/>", "attribute LANG"},
        {"<Language ID=\"3\" LANG=\"x\"><Text>b</Text></Language>", "has no key"},
        {"<Language ID=\"3\" LANG=\"x\"><Text key=\"a\">b</Text><Text key=\"a\">c</Text></Language>",
         "\"a\" appears twice"},
        {std::string(LanguageFile::kMaxBytes + 1, ' '), "larger than"},
    };
    for (const auto& [xml, reason] : cases) {
        std::string error;
        // Cutting to 80 characters keeps the oversized case from flooding the failure output.
        EXPECT_FALSE(LanguageFile::Parse(xml, error)) << xml.substr(0, 80);
        EXPECT_NE(error.find(reason), std::string::npos) << xml.substr(0, 80) << " -> " << error;
    }
}

TEST(LanguageFileTest, DeclaredEntitiesAreNeverExpanded) {
    std::string error;
    auto file = LanguageFile::Parse(
        "<!DOCTYPE Language [<!ENTITY boom \"BOOMBOOMBOOM\"><!ENTITY ext SYSTEM \"file:///etc/passwd\">]>"
        "<Language ID=\"0\" LANG=\"English\"><Text key=\"a\">&boom;&ext;</Text></Language>",
        error);
    // The declarations do not make the file fail; the references to them are just not replaced by
    // their contents.
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->texts.at("a").find("BOOM"), std::string::npos);
    EXPECT_EQ(file->texts.at("a").find("root"), std::string::npos);
}

TEST(LanguageFileTest, ShippedFilesAreNumberedByPositionAndShareTheEnglishKeys) {
    const auto dir = std::filesystem::path(ZD_SOURCE_DIR) / "content" / "localisation" / "scene";
    // The order is the language numbering, so "de" at index 3 must carry ID 3.
    const char* names[] = {"en", "ru", "fr", "de", "es", "ar", "pt", "ja", "ko", "zh", "vi"};
    std::string error;
    auto english = LanguageFile::Read(dir / "en.xml", error);
    ASSERT_TRUE(english) << error;
    for (const auto& [key, text] : english->texts)
        EXPECT_EQ(key, text);
    for (int i = 0; i < 11; ++i) {
        auto file = LanguageFile::Read(dir / (std::string(names[i]) + ".xml"), error);
        ASSERT_TRUE(file) << names[i] << ": " << error;
        EXPECT_EQ(file->id, i) << names[i];
        // Equal sizes, together with the lookup of every English key below, mean that both files
        // have exactly the same keys.
        EXPECT_EQ(file->texts.size(), english->texts.size()) << names[i];
        int same = 0;
        for (const auto& [key, text] : english->texts) {
            ASSERT_TRUE(file->texts.contains(key)) << names[i] << " lacks " << key;
            EXPECT_FALSE(file->texts.at(key).empty()) << names[i] << " " << key;
            same += file->texts.at(key) == text;
        }
        if (i > 0) {
            // Fewer than a fifth of the texts may equal the English ones: with 100 keys, 19 pass
            // (95 < 100) and 20 fail. Multiplying avoids the rounding of an integer division.
            EXPECT_LT(same * 5, static_cast<int>(english->texts.size())) << names[i];
        }
    }
}

TEST(LanguageFileTest, MissingFileIsReported) {
    std::string error;
    EXPECT_FALSE(LanguageFile::Read("/nonexistent/zd/xx.xml", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

}  // namespace
}  // namespace zd
