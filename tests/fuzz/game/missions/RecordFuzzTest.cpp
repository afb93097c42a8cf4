/*
 * Runs a fixed list of malformed and extreme answers through the linked fuzz entry. The entry
 * returns 0 for refused and accepted input alike and aborts when a parsed record breaks a rule, so
 * a failure here ends the whole process.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace zd {
namespace {

TEST(RecordFuzzTest, HostileAnswersParseWithoutHarm) {
    // The entry with an embedded zero byte is built with its length, 13; from the bare literal the
    // string would end after "a;b;R".
    const std::vector<std::string> corpus = {
        "",
        ";",
        ";;;;;",
        ";;;;",
        "a;b;0;1;0;0",
        "a;b;5;2147483647;4;2147483647",
        "a;b;999999999;999999999;999999999;999999999",
        "a;b;0;1;0;-0",
        "a;b;+1;1;0;0",
        "a;b;0x1;1;0;0",
        "a;b;RUN;0;0,1",
        "a;b;RUN;0;999999998,999999999",
        "a;b;RUN;0;,",
        "a;b;RUN;0;1,",
        "a;b;\xc3\x89T\xc3\x89;0;1,2",
        "a;b;\xff\xfe;0;1,2",
        "a;b;R\x80;0;1,2",
        std::string("a;b;R\0N;0;1,2", 13),
        std::string(10000, ';'),
        std::string(10000, 'A'),
    };
    for (const std::string& s : corpus)
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size()), 0);
}

}  // namespace
}  // namespace zd
