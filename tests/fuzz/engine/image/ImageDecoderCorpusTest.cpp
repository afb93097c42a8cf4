// Runs the image fuzz target over hostile inputs made from valid PNG and JPEG files: every
// truncation length of the headers, bit flips across the file, lying size fields, and noise.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/image/ImageDecoder.h"
#include "tests/support/ImageInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

using testsupport::PatternPng;

Bytes Jpeg(int w, int h) {
    return testsupport::PatternJpeg(w, h, 80);
}

std::vector<Bytes> HostileInputs() {
    std::vector<Bytes> all;
    uint64_t lcg = 0x2545F4914F6CDD1Dull;
    auto next = [&] { return lcg = lcg * 6364136223846793005ull + 1442695040888963407ull; };
    for (const Bytes& good : {PatternPng(33, 17), Jpeg(40, 24), PatternPng(1, 1), Jpeg(8, 8)}) {
        all.push_back(good);
        for (size_t n = 0; n < good.size(); n += n < 128 ? 1 : 61)
            all.emplace_back(good.begin(), good.begin() + long(n));
        for (int i = 0; i < 300; ++i) {
            Bytes b = good;
            b[next() % b.size()] ^= static_cast<uint8_t>(1u << (next() % 8));
            all.push_back(std::move(b));
        }
        for (int i = 0; i < 50; ++i) {
            Bytes b = good;
            for (int k = 0; k < 16; ++k)
                b[next() % b.size()] = static_cast<uint8_t>(next());
            all.push_back(std::move(b));
        }
    }
    // Size fields that lie: a PNG header claiming enormous, zero and negative-looking sizes.
    for (uint32_t side : {0u, 1u << 15, 0x7fffffffu, 0xffffffffu}) {
        Bytes b = PatternPng(2, 2);
        for (int i = 0; i < 4; ++i)
            b[16 + i] = b[20 + i] = static_cast<uint8_t>(side >> (24 - 8 * i));
        all.push_back(std::move(b));
    }
    // A JPEG start with its frame header claiming 65535 x 65535.
    all.push_back({0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x03,
                   0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xD9});
    all.push_back({});
    all.push_back({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});
    for (int i = 0; i < 40; ++i) {
        Bytes noise(static_cast<size_t>(next() % 4096));
        for (auto& c : noise)
            c = static_cast<uint8_t>(next() >> 32);
        all.push_back(std::move(noise));
    }
    return all;
}

TEST(ImageDecoderFuzzCorpus, EveryHostileInputDecodesOrIsRefusedCleanly) {
    auto inputs = HostileInputs();
    int decoded = 0;
    for (const auto& in : inputs) {
        ASSERT_EQ(LLVMFuzzerTestOneInput(in.data(), in.size()), 0);
        decoded += !eng::ImageDecoder::Decode(in.data(), in.size(), 512).Empty();
    }
    // The untouched files decode; the corpus is not refused wholesale.
    EXPECT_GE(decoded, 4);
    EXPECT_LT(decoded, static_cast<int>(inputs.size()));
}

}  // namespace
