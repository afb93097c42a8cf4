/*
 * Runs the form parser on literal bodies, with no server involved, and compares the outcome and
 * the decoded fields. One test reads a mixed body field by field, one walks a table of bodies on
 * both sides of the limits, and the last feeds Encode's output back through Parse. Each case
 * stands alone and shares no state.
 */
#include "server/FormParser.h"

#include <gtest/gtest.h>

namespace {

using zds::FormParser;
using Outcome = FormParser::Outcome;

TEST(FormParser, ReadsFieldsInOrderAndDecodes) {
    // The body splits into six pieces at the ampersands but gives five fields: the empty piece is
    // dropped, while a bare flag is kept with an empty value.
    const auto r = FormParser::Parse("table=useZandeck&name=A+b%3Bc%0A&empty=&flag&&score=10");
    ASSERT_EQ(r.outcome, Outcome::ok);
    ASSERT_EQ(r.fields.size(), 5u);
    EXPECT_EQ(r.fields[0].first, "table");
    EXPECT_EQ(*r.Get("name"), "A b;c\n");
    EXPECT_EQ(*r.Get("empty"), "");
    EXPECT_EQ(*r.Get("flag"), "");
    EXPECT_EQ(*r.Get("score"), "10");
    EXPECT_FALSE(r.Get("missing"));
    EXPECT_EQ(FormParser::Parse("").fields.size(), 0u);
}

TEST(FormParser, RefusesWhatIsOutOfBounds) {
    std::string many;
    for (int i = 0; i < 33; ++i)
        many += "f" + std::to_string(i) + "=1&";
    // The trailing ampersand adds no field, so this body holds exactly 32 and passes, where f0 to
    // f32 above is one too many.
    std::string thirtyTwo;
    for (int i = 0; i < 32; ++i)
        thirtyTwo += "f" + std::to_string(i) + "=1&";
    const struct {
        std::string body;
        Outcome outcome;
    } cases[] = {
        {std::string(FormParser::kMaxBody + 1, 'a'), Outcome::bodyTooLarge},
        {many, Outcome::tooManyFields},
        {thirtyTwo, Outcome::ok},
        {"a=" + std::string(1025, 'x'), Outcome::fieldTooLarge},
        {"a=" + std::string(1024, 'x'), Outcome::ok},
        // An escaped kilobyte is counted after decoding.
        {"a=" + std::string(1024 * 3, '%')
                    .replace(0, 1024 * 3,
                             [] {
                                 std::string s;
                                 for (int i = 0; i < 1024; ++i)
                                     s += "%41";
                                 return s;
                             }()),
         Outcome::ok},
        {"a=%4", Outcome::badEncoding},
        {"a=%zz", Outcome::badEncoding},
        {"a%=1", Outcome::badEncoding},
        {"a=1&a=2", Outcome::duplicateField},
        {"a=1&%61=2", Outcome::duplicateField},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 40));
        EXPECT_EQ(FormParser::Parse(c.body).outcome, c.outcome);
    }
}

TEST(FormParser, EncodeRoundTripsEveryByte) {
    std::string all;
    // The counter is an int because an eight-bit one would wrap before reaching 256 and never end
    // the loop.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const auto r = FormParser::Parse("v=" + FormParser::Encode(all));
    ASSERT_EQ(r.outcome, Outcome::ok);
    EXPECT_EQ(*r.Get("v"), all);
}

}  // namespace
