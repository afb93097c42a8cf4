#include "engine/net/UrlEscape.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

std::string CurlEscaped(const std::string& s) {
    char* e = curl_easy_escape(nullptr, s.data(), static_cast<int>(s.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

// The browser build's forms must reach the server exactly as the desktop's do: every single
// byte, and texts mixing plain, reserved, space, NUL and multi-byte UTF-8 characters.
TEST(UrlEscape, EscapesEveryByteAsLibcurlDoes) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(eng::UrlEscape(one), CurlEscaped(one)) << "byte " << b;
    }
    const std::string texts[] = {"",
                                 "Zandeck-Player_1.0~",
                                 "a b&c=d+e/f?g#h%i",
                                 std::string("nul\0in", 6),
                                 "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a",
                                 "\xe6\x97\xa5\xe6\x9c\xac"};
    for (const std::string& t : texts)
        EXPECT_EQ(eng::UrlEscape(t), CurlEscaped(t)) << t;
}

}  // namespace
