// The browser build's to_chars and from_chars for floats (clang 14's libc++ has neither),
// built here on the desktop and held to the standard library's: the same text for every
// value (saved values, script output and the golden run's state hash depend on it), and the
// same value read back.
#define ZD_FLOAT_CHARS_TEST 1
#include "engine/core/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

std::string Standard(float v) {
    char text[64];
    auto r = std::to_chars(text, text + sizeof text, v);
    return std::string(text, r.ptr);
}

std::string Compatible(float v) {
    char text[64];
    auto r = eng::float_chars::Shortest(text, text + sizeof text, v);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(text, r.ptr);
}

TEST(FloatCharsTest, WritesWhatTheStandardWritesForNotableValues) {
    const float cases[] = {0.0f,
                           -0.0f,
                           1.0f,
                           -1.0f,
                           100.0f,
                           30.0f,
                           480.0f,
                           0.1f,
                           0.001f,
                           1e-4f,
                           1e-5f,
                           1e10f,
                           1.5e-7f,
                           123456789.0f,
                           1234567.0f,
                           0.3f,
                           2.5f,
                           1e38f,
                           3.4028235e38f,
                           1.17549435e-38f,
                           1e-45f,
                           65536.0f,
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
    for (float v : cases)
        EXPECT_EQ(Compatible(v), Standard(v)) << "value " << std::hexfloat << v;
}

TEST(FloatCharsTest, WritesWhatTheStandardWritesAcrossTheFloats) {
    // Every 9973rd bit pattern (both signs, all exponents): about 430 000 values.
    int differences = 0;
    for (uint64_t bits = 0; bits <= 0xffffffffu && differences < 10; bits += 9973) {
        const float v = std::bit_cast<float>(static_cast<uint32_t>(bits));
        if (std::isnan(v)) continue;
        const std::string a = Compatible(v), b = Standard(v);
        if (a != b) {
            ++differences;
            ADD_FAILURE() << std::hexfloat << v << ": compatible " << a << ", standard " << b;
        }
    }
}

TEST(FloatCharsTest, ReadsBackTheValueItWrote) {
    for (float v : {0.1f, 100.0f, 1.5e-7f, 3.4028235e38f, 1e-45f, -2.5f}) {
        const std::string text = Compatible(v);
        float read = 0;
        auto r = eng::FromChars(text.data(), text.data() + text.size(), read);
        EXPECT_EQ(r.ec, std::errc());
        EXPECT_EQ(r.ptr, text.data() + text.size());
        EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(v)) << text;
    }
}

}  // namespace
