/*
 * Drives the replay fuzz entry with two kinds of input: hand-made bytes, and a valid encoded
 * replay that is then cut short or altered one byte at a time. The entry traps if a refusal lacks
 * a reason or an accepted replay breaks a limit.
 */
#include <gtest/gtest.h>
#include <zstd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/tools/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace zd {
namespace {

int Feed(const std::vector<uint8_t>& bytes) {
    return LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

std::vector<uint8_t> Packed(const std::string& plain) {
    // Reserves the worst-case compressed size, then shrinks to the byte count that zstd reports.
    std::vector<uint8_t> out(ZSTD_compressBound(plain.size()));
    out.resize(ZSTD_compress(out.data(), out.size(), plain.data(), plain.size(), 1));
    return out;
}

Replay Sample() {
    Replay r;
    r.version = "0.9.0";
    r.commit = "abc";
    r.seed = 7;
    r.preferences = {{"SaveCoin", 12}, {"SaveScore", 3.5f}, {"SaveHeroUnlock", std::string("001;002")}};
    for (int i = 0; i < 300; ++i) {
        ReplayFrame& f = r.frames.emplace_back();
        // Mixes two frame lengths: every seventh frame, starting with 0, lasts 0.02 s and the
        // others 1/60 s.
        f.seconds = i % 7 ? 1.0f / 60.0f : 0.02f;
        if (i % 50 == 3)
            f.pointers = {{ReplayPointer::Kind::down, 240, 400}, {ReplayPointer::Kind::up, 300, 400}};
        if (i == 10) f.presses = {2};
        if (i == 20) f.screenWidth = 800, f.screenHeight = 600;
    }
    return r;
}

TEST(ReplayFuzzTest, HostileFilesAreRefusedWithoutHarm) {
    // Packed entries are valid zstd data, so they get past decompression and test the reader
    // behind it.
    const std::vector<std::vector<uint8_t>> corpus = {
        {},
        {0x28, 0xb5, 0x2f, 0xfd},
        std::vector<uint8_t>(300000, 0x41),
        Packed(""),
        Packed("ZDRP"),
        Packed(std::string("ZDRP\x01", 5)),
        Packed(std::string("ZDRP\x02", 5) + std::string(100, '\0')),
        Packed(std::string("ZDRP\x01\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 15)),
        Packed(std::string(9u << 20, 'x')),  // unpacks beyond the limit
    };
    for (const auto& bytes : corpus)
        EXPECT_EQ(Feed(bytes), 0);
}

TEST(ReplayFuzzTest, DamagedCopiesOfARealReplayAreRefusedOrWhole) {
    const std::vector<uint8_t> good = Sample().Encode();
    // An empty encoding would make both loops below run zero times and pass without testing
    // anything.
    ASSERT_FALSE(good.empty());
    for (size_t cut = 0; cut < good.size(); ++cut)
        Feed(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(cut)));
    // For each byte, flips the lowest bit, the highest bit, then all eight, always on a fresh
    // copy.
    for (size_t at = 0; at < good.size(); ++at)
        for (uint8_t flip : {0x01, 0x80, 0xff}) {
            std::vector<uint8_t> bad = good;
            bad[at] ^= flip;
            Feed(bad);
        }
}

}  // namespace
}  // namespace zd
