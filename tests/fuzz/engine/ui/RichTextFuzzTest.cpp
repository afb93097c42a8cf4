/*
 * Feeds malformed, unclosed and deeply nested tags to the rich-text fuzz entry as a plain gtest. A
 * text that breaks the entry's checks traps and ends the test process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int Feed(const std::string& s) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

TEST(RichTextFuzzTest, HostileTextsAreHandled) {
    std::vector<std::string> corpus = {
        "",
        "<",
        ">",
        "</>",
        "<=>",
        "<color=>",
        "<color=#>",
        "<color=#gggggg>x",
        "<color=#-1-1-1>x",
        "<size=99999999999999999999>x",
        "<size=1e3>x",
        "<color='red>x",
        "<color=\"\">x",
        std::string("<b>\0</b>", 8),
        "\xff\xfe<color=red>\xc3\x28</color>",
        "<b></b></b></b>",
        "</i><i></b>",
    };
    // A parser that scans to the end for each '<' would need about five billion steps here.
    corpus.push_back(std::string(100000, '<'));
    corpus.push_back(std::string(50000, '<') + std::string(50000, '>'));
    std::string nest;
    // 20000 tags stay open, enough to strain a parser that recurses for each one.
    for (int i = 0; i < 10000; ++i)
        nest += "<color=red><b>";
    corpus.push_back(nest);
    std::string closers;
    // Closers with no opener before them: a stack of open tags must not be popped when empty.
    for (int i = 0; i < 10000; ++i)
        closers += "</color>";
    corpus.push_back(closers);
    std::string longTag = "<color=" + std::string(10000, 'r') + ">x";
    corpus.push_back(longTag);
    for (const auto& s : corpus)
        EXPECT_EQ(Feed(s), 0);
}

}  // namespace
