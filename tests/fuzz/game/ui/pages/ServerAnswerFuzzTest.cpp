/*
 * Sends hostile score lists and geocoding XML to the linked fuzz entry, which hands every text to
 * both parsers whatever its format. Broken rules trap inside the entry, so the test passes by
 * surviving the whole corpus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int Feed(const std::string& s) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

TEST(ServerAnswerFuzzTest, HostileAnswersAreHandled) {
    std::vector<std::string> corpus = {
        "",
        "null",
        "\n",
        "\r\n\r\n",
        ";;",
        ";;;;;;;;",
        "a;b;c\r",
        std::string("a\0b;c;d", 7),
        "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><status>&x;</status>",
        "<status>OK</status><result><address_component><type>country</type></address_component></result>",
        "<status>OK</status><result><address_component><short_name></short_name><type>country</type>"
        "</address_component></result>",
        "<status>OK</status>",
        "<a><status>OK<status>OK</status></status></a>",
    };
    corpus.push_back(std::string(200000, '\n'));
    corpus.push_back(std::string(100000, ';'));
    std::string many;
    // Five thousand complete three-field lines press on the record cap that the entry checks.
    for (int i = 0; i < 5000; ++i)
        many += "n;Null;1\n";
    corpus.push_back(many);
    std::string deep;
    // The tags are never closed, so the nesting reaches 20000 levels and strains any reader that
    // recurses per element.
    for (int i = 0; i < 20000; ++i)
        deep += "<result>";
    corpus.push_back("<status>OK</status>" + deep);
    for (const auto& s : corpus)
        EXPECT_EQ(Feed(s), 0);
}

}  // namespace
