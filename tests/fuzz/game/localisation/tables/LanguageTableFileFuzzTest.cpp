/*
 * Feeds hostile JSON and the eleven shipped tables to the table file fuzz entry. The entry reads
 * its first byte as the language number and parses the rest, so Feed puts that byte in front of
 * each text. As the entry also returns 0 for a refused file, the shipped files are parsed directly
 * too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/localisation/LanguageTableFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int Feed(char language, const std::string& s) {
    // Adds one character holding the number itself: 3 becomes the byte 3, not the digit '3'. Even
    // an empty text thus gets past the entry's early return for size 0.
    std::string input = language + s;
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

std::string Shipped(const char* code) {
    std::ifstream in(std::filesystem::path(ZD_SOURCE_DIR) / "content" / "localisation" / "tables" /
                     (std::string(code) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LanguageTableFileFuzzTest, HostileFilesAreHandled) {
    const std::string english = Shipped("EN");
    std::vector<std::string> corpus = {
        "",
        "null",
        "{}",
        "{\"language\": 1, \"code\": []}",
        "{\"language\": \"English\", \"code\": \"EN\", \"texts\": []}",
        "{\"language\": \"English\", \"code\": \"EN\", \"texts\": {\"menuPlay\": \"\\ud800\"}}",
        "{\"language\": \"English\", \"code\": \"EN\", \"texts\": {\"menuPlay\": \"\\u0000\"}}",
        "{\"a\": 1e99999, \"b\": -0, \"c\": 123456789012345678901234567890}",
        "\xef\xbb\xbf{\"language\": \"English\"}",
        "{\"language\": \"Engl\xff\x66sh\"}",
        "{\"language\": \"English\", \"language\": \"Русский\"}",
        english.substr(0, english.size() / 2),
        english + "garbage",
    };
    // Valid JSON nested 100000 deep, a strain on the stack of anything that recurses per level;
    // the next input is never closed.
    corpus.push_back(std::string(100000, '[') + std::string(100000, ']'));
    corpus.push_back(std::string(200000, '{'));
    corpus.push_back("\"" + std::string(1 << 19, 'a') + "\"");
    corpus.push_back(std::string(zd::LanguageTableFile::kMaxBytes + 10, ' '));
    // With eleven languages, 11 % 12 stays 11 in the entry, the invalid number past the last.
    for (const auto& input : corpus)
        for (char language : {0, 3, 11})
            EXPECT_EQ(Feed(language, input), 0) << input.substr(0, 60);
}

TEST(LanguageTableFileFuzzTest, ShippedFilesPassTheEntryChecks) {
    // The position is the language number passed to the parser, so the order matters.
    const char* codes[] = {"EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};
    for (int i = 0; i < 11; ++i) {
        std::string error;
        EXPECT_TRUE(zd::LanguageTableFile::Parse(Shipped(codes[i]), i, error)) << codes[i] << ": " << error;
        EXPECT_EQ(Feed(static_cast<char>(i), Shipped(codes[i])), 0);
    }
}

}  // namespace
