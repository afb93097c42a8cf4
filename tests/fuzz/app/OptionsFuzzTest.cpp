/*
 * Feeds a fixed set of awkward command lines to the fuzz target as an ordinary gtest. Each is
 * packed into the zero-separated bytes the target expects. The target returns 0 for accepted and
 * refused lines alike, and a broken rule traps and ends the process.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int Feed(const std::string& s) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// Every argument gets a closing zero, so an empty one still counts. No arguments at all gives an
// empty input, which the target reads as one empty word, the same as {""}.
std::string Line(const std::vector<std::string>& args) {
    std::string s;
    for (const auto& a : args)
        s += a + std::string(1, '\0');
    return s;
}

TEST(OptionsFuzzTest, HostileCommandLinesAreHandled) {
    const std::vector<std::vector<std::string>> corpus = {
        {},
        {""},
        {"-"},
        {"--"},
        {"---alone"},
        {"--alone", "--alone"},
        {"--text"},
        {"--text", "--alone"},
        {"--text", "-"},
        {"--whole", "-5"},
        {"--whole", "-6"},
        {"--whole", "+100"},
        {"--whole", "99999999999999999999999"},
        {"--whole", "1e2"},
        {"--whole", " 7"},
        {"--number", "nan"},
        {"--number", "inf"},
        {"--number", "1e308"},
        {"--number", "0x10"},
        {"--number", ".5"},
        {"--number", "-.5"},
        {"--folder", "/"},
        {"--folder", "/nonexistent/zandeck"},
        {"--folder", std::string(5000, '/')},
        {"--again", "a", "--again", "b", "--again"},
        {"w1", "w2", "w3"},
        {"-5", "--alone"},
        {"--ALONE"},
        {"--alone=1"},
        {"\xff\xfe", "--text", "\xc3\x28"},
    };
    for (const auto& c : corpus)
        EXPECT_EQ(Feed(Line(c)), 0);
    // The target stops at 64 words, so this line is cut after index 63, an odd one: it ends in
    // --again with no value.
    std::string many;
    for (int i = 0; i < 200; ++i)
        many += std::string(i % 2 ? "--again" : "x") + std::string(1, '\0');
    EXPECT_EQ(Feed(many), 0);
}

}  // namespace
