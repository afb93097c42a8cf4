/*
 * Feeds tables of raw text to TextCleaner's static Name, Avatar and Country and compares what
 * comes back. Names are repaired by dropping characters, while an avatar or country that breaks a
 * rule is replaced whole by the word Null. Table rows run under a SCOPED_TRACE, so a failure shows
 * its input.
 */
#include "server/TextCleaner.h"

#include <gtest/gtest.h>

namespace {

using zds::TextCleaner;

// Some literals are split after a hex escape because the escape would swallow a following hex
// digit such as b, and the NUL is added as a one-character string because the conversion from a
// literal would end there.
TEST(TextCleaner, NamesKeepNothingThatBreaksALineOrStylesText) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"Ann", "Ann"},
        {"<color=red>Eve</color>", "color=redEve/color"},
        {"a;b;c", "abc"},
        {"line\nfeed\rtab\tnul" + std::string(1, '\0') + "del\x7f", "linefeedtabnuldel"},
        {std::string(200, 'x'), std::string(24, 'x')},
        {"  padded  ", "padded"},
        // 24 characters, not bytes: each of these is two bytes.
        {std::string(30, 'a').replace(0, 30,
                                      [] {
                                          std::string s;
                                          for (int i = 0; i < 30; ++i)
                                              s += "\xc3\xa9";
                                          return s;
                                      }()),
         [] {
             std::string s;
             for (int i = 0; i < 24; ++i)
                 s += "\xc3\xa9";
             return s;
         }()},
        {"J\xc3\xbcrgen \xe6\x9d\xb1\xe4\xba\xac", "J\xc3\xbcrgen \xe6\x9d\xb1\xe4\xba\xac"},
        // Broken UTF-8, overlong forms, C1 controls and the Unicode line separator are dropped.
        {"a\xff\xc3"
         "b\xc0\xbb"
         "c\xc2\x85"
         "d\xe2\x80\xa8"
         "e",
         "abcde"},
        {";;;", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(TextCleaner::Name(c.in), c.out);
    }
}

TEST(TextCleaner, AvatarsArePlainWebAddressesOrNull) {
    const struct {
        std::string in;
        bool kept;
    } cases[] = {
        {"https://cdn.example.com/a.png", true},
        {"http://127.0.0.1:8631/avatars/001.png", true},
        {"Null", false},
        {"", false},
        {"javascript:alert(1)", false},
        {"ftp://x/y", false},
        {"https:///nohost", false},
        {"https://a.example/" + std::string(512 - 18, 'x'), true},
        {"https://a.example/" + std::string(512 - 17, 'x'), false},
        {"https://a.example/a;b", false},
        {"https://a.example/a\nb", false},
        {"https://a.example/a b", false},
        {"https://a.example/<b>", false},
    };
    // The prefix of the long addresses is 18 characters, so 512 - 18 fillers make exactly 512,
    // which is kept, and one more makes 513, which is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(TextCleaner::Avatar(c.in), c.kept ? c.in : "Null");
    }
}

TEST(TextCleaner, CountriesAreShortWords) {
    EXPECT_EQ(TextCleaner::Country("PK"), "PK");
    EXPECT_EQ(TextCleaner::Country("Null"), "Null");
    EXPECT_EQ(TextCleaner::Country(""), "Null");
    // A separator refuses the whole word here, where Name would only drop it; nine letters are
    // already too long.
    EXPECT_EQ(TextCleaner::Country("P;K"), "Null");
    EXPECT_EQ(TextCleaner::Country("ABCDEFGHI"), "Null");
}

}  // namespace
