/*
 * Sends hostile XML, whole and damaged copies of the shipped Arabic file, and oversized inputs
 * through the language file fuzz entry. The entry returns 0 for a refused file as well as for an
 * accepted one, so the test ends by parsing the shipped file directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/localisation/LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int Feed(const std::string& s) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

TEST(LanguageFileFuzzTest, HostileFilesAreHandled) {
    std::ifstream in(std::filesystem::path(ZD_SOURCE_DIR) / "content" / "localisation" / "scene" / "ar.xml");
    std::stringstream shipped;
    // If the file can't be opened, this inserts nothing and the text stays empty.
    shipped << in.rdbuf();
    const std::string arabic = shipped.str();
    std::vector<std::string> corpus = {
        "",
        "<",
        "<?xml?>",
        "<Language/>",
        "<Language ID=\"0\" LANG=\"x\"><![CDATA[<Text key=\"a\">b</Text>]]></Language>",
        "<Language ID=\"0\" LANG=\"x\"><Text key=\"a\"><![CDATA[x]]>y<b>z</b></Text></Language>",
        "<Language ID=\"0\" LANG=\"x\"><?pi data?><Text key=\"\">empty key</Text></Language>",
        "<Language ID=\"00000000\" LANG=\"x\"/>",
        "<Language ID=\"2147483647\" LANG=\"x\"/>",
        "<Language ID=\" 1\" LANG=\"x\"/>",
        "<Language ID=\"1\" LANG=\"\xff\xfe\"><Text key=\"\xc3\x28\">\xed\xa0\x80</Text></Language>",
        "<!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]><Language ID=\"0\" LANG=\"x\"><T "
        "key=\"k\">&c;</T></Language>",
        "<Language ID=\"0\" LANG=\"x\"><T key=\"k\">&#0;&#xD800;&#x110000;&#99999999999;</T></Language>",
        arabic.substr(0, arabic.size() / 2),
        arabic + "<trailing/>",
    };
    // Kept as an array so that sizeof counts past the embedded zero bytes; the 1 taken off below
    // is the terminator the literal adds.
    static const char utf16[] = "\xff\xfe<\0L\0a\0n\0g\0u\0a\0g\0e\0/\0>\0";
    corpus.push_back(std::string(utf16, sizeof utf16 - 1));
    std::string deep = "<Language ID=\"0\" LANG=\"x\">";
    // Each element is nested in the one before, 100000 deep, and none is closed.
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    corpus.push_back(deep);
    std::string many = "<Language ID=\"0\" LANG=\"x\">";
    // Distinct keys k0 to k19999 in a file that is closed properly, so size is the only thing
    // unusual about it.
    for (int i = 0; i < 20000; ++i)
        many += "<T key=\"k" + std::to_string(i) + "\">v</T>";
    corpus.push_back(many + "</Language>");
    // One byte over the limit, taken from the constant so that the case follows a change of the
    // limit.
    corpus.push_back(std::string(zd::LanguageFile::kMaxBytes + 1, '<'));
    for (const auto& input : corpus)
        EXPECT_EQ(Feed(input), 0) << input.substr(0, 60);
    std::string error;
    EXPECT_TRUE(zd::LanguageFile::Parse(arabic, error)) << error;
}

}  // namespace
