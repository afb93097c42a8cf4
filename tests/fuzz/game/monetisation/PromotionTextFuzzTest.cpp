/*
 * Feeds one list of odd texts to the linked fuzz entry, which treats each text both as a links
 * file and as a geolocation answer. A broken bound aborts inside the entry, so the returned 0 says
 * only that the run got through.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace zd {
namespace {

TEST(PromotionTextFuzzTest, HostileFilesAndAnswersParseWithoutHarm) {
    const std::vector<std::string> corpus = {
        "",
        ",",
        "\n\n\n,,,\r\r",
        "a,b,c,d,e,f,g,h,i,j,k,l",
        "https://a.example/?id=x=y=,",
        "=",
        R"({"status":"success","country":"Japan"})",
        R"({"status":"success","country":"\u0000"})",
        R"({"status":"success","country":"\u00e9\u65e5\u672c"})",
        R"({"country":{"name":"Japan"}})",
        R"({"status":null,"country":"Japan"})",
        R"({"a":)" + std::string(5000, '['),
        std::string(5000, '{'),
        "\xff\xfe\x00\x01",
        std::string("a\0b,c", 5),
        std::string(100000, ','),
        std::string(100000, 'x'),
    };
    for (const std::string& s : corpus)
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size()), 0);
}

}  // namespace
}  // namespace zd
