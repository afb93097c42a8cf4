/*
 * Checks the replay file format by writing a sample run, reading it back and then feeding the
 * decoder files it must refuse. Encode yields a zstd frame, which the tests unpack, alter and pack
 * again to reach faults that lie behind the compression. Decode reports failure by returning false
 * and putting a reason in a string, part of which some tests look for. The last test goes through
 * ReplayFolder, which stores encoded runs as numbered files and drops the oldest.
 */
#include "game/tools/Replay.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/tools/ReplayFolder.h"

namespace zd {
namespace {

// Gives nearly every field a value of its own, so that swapped or skipped fields show up. The
// preferences cover the three value types, int, float and string, and frames 5 to 9 each carry a
// different kind of event among frames without any.
Replay Sample() {
    Replay r;
    r.version = "0.9.0";
    r.commit = "1a2b3c";
    r.contentHash = 0x1234567890abcdefULL;
    r.seed = 42;
    r.clockStartMs = 1767614400000;
    r.device = "device-1";
    r.language = "English";
    r.territory = "US";
    r.screenWidth = 540;
    r.screenHeight = 960;
    r.score = 1234;
    r.coins = 56;
    r.preferences = {{"SaveCoin", -3}, {"SaveScore", 99.5f}, {"SaveHeroUnlock", std::string("001;002")}};
    for (int i = 0; i < 600; ++i) {
        ReplayFrame& f = r.frames.emplace_back();
        // Two different frame times are used, so a decoder that repeats the first would be
        // noticed. The second, 0.0171, is also the byte pattern that the not-a-number test
        // searches for, so the two must be changed together.
        f.seconds = i < 300 ? 1.0f / 60.0f : 0.0171f;
        if (i == 5) f.pointers = {{ReplayPointer::Kind::down, 1.5f, 2.5f}, {ReplayPointer::Kind::move, 3, 4}};
        if (i == 6) f.pointers = {{ReplayPointer::Kind::up, 5, 6}};
        if (i == 7) f.presses = {0, 17};
        if (i == 8) f.screenWidth = 800, f.screenHeight = 480;
        if (i == 9) f.answers = {{3, 200, "M1;20260105;0;5;0;200", ""}, {4, 0, "", "could not connect"}};
    }
    r.networkRecorded = true;
    r.startupScene = true;
    return r;
}

// Rewrites the packed file after a change to its plain bytes.
std::vector<uint8_t> Repacked(const std::vector<uint8_t>& file, size_t at, const void* bytes, size_t n) {
    // The unpacked size is read from the zstd frame header. The change overwrites bytes in place
    // without altering the length, so at + n must not pass the end of the plain bytes.
    std::vector<uint8_t> plain(ZSTD_getFrameContentSize(file.data(), file.size()));
    plain.resize(ZSTD_decompress(plain.data(), plain.size(), file.data(), file.size()));
    std::memcpy(plain.data() + at, bytes, n);
    // The bound is the worst case for this input size. The vector is then cut to the size actually
    // produced, so no stray bytes follow the frame.
    std::vector<uint8_t> out(ZSTD_compressBound(plain.size()));
    out.resize(ZSTD_compress(out.data(), out.size(), plain.data(), plain.size(), 1));
    return out;
}

TEST(ReplayTest, ReadsBackWhatWasWritten) {
    const Replay r = Sample();
    Replay back;
    std::string why;
    ASSERT_TRUE(Replay::Decode(r.Encode(), back, why)) << why;
    EXPECT_EQ(back.version, r.version);
    EXPECT_EQ(back.commit, r.commit);
    EXPECT_EQ(back.contentHash, r.contentHash);
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.clockStartMs, r.clockStartMs);
    EXPECT_EQ(back.device, r.device);
    EXPECT_EQ(back.territory, r.territory);
    EXPECT_EQ(back.screenHeight, 960);
    EXPECT_EQ(back.score, 1234);
    EXPECT_EQ(back.coins, 56);
    ASSERT_EQ(back.preferences.size(), 3u);
    EXPECT_EQ(std::get<int>(back.preferences[0].value), -3);
    EXPECT_EQ(std::get<float>(back.preferences[1].value), 99.5f);
    EXPECT_EQ(std::get<std::string>(back.preferences[2].value), "001;002");
    ASSERT_EQ(back.frames.size(), r.frames.size());
    for (size_t i = 0; i < r.frames.size(); ++i) {
        // Exact equality on floats is intended: the time must come back bit for bit, and any
        // rounding in the format would fail here.
        EXPECT_EQ(back.frames[i].seconds, r.frames[i].seconds) << i;
        EXPECT_EQ(back.frames[i].pointers.size(), r.frames[i].pointers.size()) << i;
        EXPECT_EQ(back.frames[i].presses, r.frames[i].presses) << i;
        EXPECT_EQ(back.frames[i].screenWidth, r.frames[i].screenWidth) << i;
    }
    EXPECT_EQ(back.frames[5].pointers[1].kind, ReplayPointer::Kind::move);
    EXPECT_EQ(back.frames[5].pointers[0].y, 2.5f);
    EXPECT_TRUE(back.networkRecorded);
    EXPECT_TRUE(back.startupScene);
    ASSERT_EQ(back.frames[9].answers.size(), 2u);
    EXPECT_EQ(back.frames[9].answers[0].request, 3u);
    EXPECT_EQ(back.frames[9].answers[0].body, "M1;20260105;0;5;0;200");
    EXPECT_EQ(back.frames[9].answers[1].error, "could not connect");
}

TEST(ReplayTest, RefusesFilesThatCannotBeWhole) {
    const std::vector<uint8_t> good = Sample().Encode();
    Replay out;
    std::string why;
    // Cut short, in the packing and in the plain bytes.
    EXPECT_FALSE(Replay::Decode(std::span(good).first(good.size() / 2), out, why));
    EXPECT_FALSE(why.empty());
    // These four bytes are packed correctly, so unpacking succeeds and the refusal has to come
    // from reading the content, which ends too early.
    const std::string plain = "ZDRP";
    std::vector<uint8_t> packed(ZSTD_compressBound(plain.size()));
    packed.resize(ZSTD_compress(packed.data(), packed.size(), plain.data(), plain.size(), 1));
    EXPECT_FALSE(Replay::Decode(packed, out, why));
    // Not packed at all, and too large.
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_FALSE(Replay::Decode(text, out, why));
    // One byte over the limit is enough to be refused.
    EXPECT_FALSE(Replay::Decode(std::vector<uint8_t>(Replay::kMaxFileBytes + 1), out, why));
    // The same object went through every refused decode, so none of them may have left frames in
    // it.
    EXPECT_TRUE(out.frames.empty());
}

TEST(ReplayTest, RefusesFrameTimesNoFrameLoopGives) {
    // Zero, negative, too short and too long times, each put into an otherwise good file. Encode
    // writes them unchecked, so it is Decode that has to refuse them, while the sample's own 1/60
    // and 0.0171 pass.
    for (float seconds : {0.001f, 0.0f, -0.016f, 0.3f, 5.0f}) {
        Replay r = Sample();
        r.frames[100].seconds = seconds;
        Replay out;
        std::string why;
        EXPECT_FALSE(Replay::Decode(r.Encode(), out, why)) << seconds;
        EXPECT_NE(why.find("frame time"), std::string::npos) << why;
    }
    // Not a number, written over a good frame time in the plain bytes.
    const std::vector<uint8_t> good = Sample().Encode();
    std::vector<uint8_t> plain(ZSTD_getFrameContentSize(good.data(), good.size()));
    ZSTD_decompress(plain.data(), plain.size(), good.data(), good.size());
    const float changed = 0.0171f;
    size_t at = 0;
    // Compares at every offset, since the position of frame times in the file isn't assumed. The
    // last match wins, and 0 is left to mean that nothing was found.
    for (size_t i = 0; i + 4 <= plain.size(); ++i)
        if (std::memcmp(plain.data() + i, &changed, 4) == 0) at = i;
    ASSERT_NE(at, 0u);
    // The bit pattern of a quiet NaN in IEEE 754. Every ordered comparison with it is false, so a
    // check that only asks whether the time is too small or too large would let it through.
    const uint32_t nan = 0x7fc00000;
    Replay out;
    std::string why;
    EXPECT_FALSE(Replay::Decode(Repacked(good, at, &nan, 4), out, why));
}

TEST(ReplayTest, RefusesMoreThanTheLongestPlay) {
    Replay r;
    // The division is cut to a whole number, so one more frame already passes the limit and the
    // second leaves room for rounding. Each frame has the longest time allowed, so the refusal
    // must come from the total and not from a single frame.
    r.frames.resize(static_cast<size_t>(Replay::kMaxPlaySeconds / Replay::kMaxFrameSeconds) + 2);
    for (ReplayFrame& f : r.frames)
        f.seconds = Replay::kMaxFrameSeconds;
    Replay out;
    std::string why;
    EXPECT_FALSE(Replay::Decode(r.Encode(), out, why));
    EXPECT_NE(why.find("longer"), std::string::npos) << why;
}

TEST(ReplayTest, TheDataFolderKeepsTheLastTenRuns) {
    const auto dir = std::filesystem::temp_directory_path() / ("zd-replays-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Replay r = Sample();
    for (int run = 1; run <= 13; ++run) {
        // The seed marks which run a file holds, so the newest one can be recognised by its
        // content below.
        r.seed = static_cast<uint64_t>(run);
        ASSERT_TRUE(ReplayFolder::Keep(dir, r.Encode()));
    }
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir / ReplayFolder::kFolderName)) {
        (void)e;
        ++files;
    }
    // Of 13 runs the last ten stay, numbers 4 to 13. The checks on files 3 and 4 below pin both
    // sides of that edge.
    EXPECT_EQ(files, ReplayFolder::kKept);
    auto newest = ReplayFolder::Newest(dir);
    ASSERT_TRUE(newest);
    Replay back;
    std::string why;
    ASSERT_TRUE(Replay::Read(newest->string(), back, why)) << why;
    EXPECT_EQ(back.seed, 13u);
    EXPECT_FALSE(std::filesystem::exists(dir / ReplayFolder::kFolderName / "run-000003.zdr"));
    EXPECT_TRUE(std::filesystem::exists(dir / ReplayFolder::kFolderName / "run-000004.zdr"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zd
