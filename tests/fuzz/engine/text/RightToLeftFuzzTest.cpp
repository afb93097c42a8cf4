/*
 * Runs malformed UTF-8, unbalanced direction controls and very long texts through the shaping fuzz
 * entry as an ordinary gtest. The entry returns 0 or traps, so a text that breaks its checks ends
 * the test process instead of failing one expectation.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int Feed(const std::string& s) {
    // The size travels with the pointer, so texts with embedded zero bytes arrive whole.
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

TEST(RightToLeftFuzzTest, HostileTextsAreHandled) {
    std::vector<std::string> corpus = {
        "",
        "\n",
        std::string("\0\0\n\0", 4),
        "\xff\xfe\xfd",
        "\xc3",
        "\xe2\x82",
        "\xf0\x9f\x98",
        "\xc0\x80",
        "\xed\xbf\xbf",
        "\xf8\x88\x80\x80\x80",
        "\u202e\u202b\u202a\u202d\u202c",  // explicit embeddings and overrides, unbalanced
        "\u2067\u2066\u2068\u2069\u2069",  // isolates, unbalanced
        "لا\u064b\u0651\u0670",            // ligature with stacked marks
        "\u0644\ufeff\u0627",              // a filler already in the text
        "((([[[{{{}}}]]])))",
        "بيت (Zandeck) 123 \u05d0\u05d1",
    };
    corpus.push_back(std::string(100000, '\n'));
    std::string deep;
    // 400 openers without a closer, far past the 125 levels the Unicode bidirectional algorithm
    // nests.
    for (int i = 0; i < 200; ++i)
        deep += "\u202b\u202e";
    corpus.push_back(deep + "بيت");
    std::string mixed;
    for (int i = 0; i < 5000; ++i)
        mixed += "ل\xffا\n";
    corpus.push_back(mixed);
    for (const auto& input : corpus)
        EXPECT_EQ(Feed(input), 0) << testing::PrintToString(input);
}

}  // namespace
