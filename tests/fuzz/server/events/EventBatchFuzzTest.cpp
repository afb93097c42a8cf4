/*
 * Runs the fuzz entry point over a fixed list of bodies inside an ordinary gtest, without
 * libFuzzer. The entry returns 0 whenever it returns and aborts when one of its checks fails, so a
 * bad input ends the whole test program instead of failing one expectation.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

TEST(EventBatchFuzzTest, HostileBodiesCountWithoutHarm) {
    const std::vector<std::string> corpus = {
        "",
        "\n",
        R"({"name":"a","time":"2027-01-02T05:00:00Z"})",
        R"({"name":"a","time":"2027-01-02T05:00:00Z"}{"name":"b"})",
        R"({"name":"a","time":"9999-99-99T99:99:99Z"})",
        R"({"name":"\u0000","time":"2027-01-02T05:00:00Z"})",
        R"({"name":["a"],"time":"2027-01-02T05:00:00Z"})",
        "10.0.0.0 10.255.255.255 Japan",
        "255.255.255.255 255.255.255.255 \"",
        "0.0.0.0 0.0.0.0 #",
        std::string(20000, '\n'),
        std::string(5000, '['),
        "\xff\xfe\x00",
    };
    for (const std::string& s : corpus)
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size()), 0);
}

}  // namespace
