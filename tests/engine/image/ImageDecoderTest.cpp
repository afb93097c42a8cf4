/*
 * Feeds PNG and JPEG bytes to the decoder and checks either the RGBA pixels that come back or that
 * the image is empty, which is how a refusal shows. Good files come from the shared test helpers;
 * the malformed ones are mostly made by cutting such a file or overwriting bytes at offsets taken
 * from the format's layout. Several tests also decode an unharmed file, so that a refusal can be
 * put down to the damage. The last test reaches the decoder through an HTTP request instead of
 * calling it directly.
 */
#include "engine/image/ImageDecoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "tests/support/ImageInputs.h"

using namespace eng;

namespace {

using testsupport::PatternPixels;
using testsupport::PatternPng;

std::vector<uint8_t> Jpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    return testsupport::SolidJpeg(w, h, r, g, b, 95);
}

TEST(ImageDecoder, PngDecodesToItsExactPixelsTopRowFirst) {
    auto png = PatternPng(5, 3);
    ImageData img = ImageDecoder::Decode(png.data(), png.size());
    ASSERT_EQ(img.width, 5);
    ASSERT_EQ(img.height, 3);
    // PNG is lossless, so the whole buffer is compared exactly; swapped rows or channels would
    // fail here.
    EXPECT_EQ(img.rgba, PatternPixels(5, 3, 4));
}

TEST(ImageDecoder, JpegDecodesToOpaqueRgba) {
    auto jpg = Jpeg(16, 8, 200, 40, 90);
    ImageData img = ImageDecoder::Decode(jpg.data(), jpg.size());
    ASSERT_EQ(img.width, 16);
    ASSERT_EQ(img.height, 8);
    ASSERT_EQ(img.rgba.size(), 16u * 8u * 4u);
    // JPEG is lossy, so red may be anything from 196 to 204. Alpha is exact because the format
    // stores none and the decoder has to fill it in.
    EXPECT_NEAR(img.rgba[0], 200, 4);
    EXPECT_NEAR(img.rgba[1], 40, 4);
    EXPECT_NEAR(img.rgba[2], 90, 4);
    EXPECT_EQ(img.rgba[3], 255);
}

TEST(ImageDecoder, BadOrOversizedDataDecodesToNothing) {
    auto png = PatternPng(20, 4);
    // Half the file still opens with the PNG signature, so recognising the format is not enough to
    // accept it.
    auto truncated = std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::string html = "<html><body>404</body></html>";
    std::vector<uint8_t> page(html.begin(), html.end());
    std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int maxSide;
    } cases[] = {
        {"empty", {}, ImageDecoder::kMaxSide},
        {"truncated png", truncated, ImageDecoder::kMaxSide},
        {"error page", page, ImageDecoder::kMaxSide},
        {"other format", gif, ImageDecoder::kMaxSide},
        {"wider than allowed", png, 16},
    };
    // The 20 x 4 picture is refused at a limit of 16 because of its width alone. The check after
    // the loop decodes it with a limit of 20, so a side equal to the limit is allowed.
    for (const auto& c : cases) {
        ImageData img = ImageDecoder::Decode(c.bytes.data(), c.bytes.size(), c.maxSide);
        EXPECT_TRUE(img.Empty()) << c.name;
        EXPECT_TRUE(img.rgba.empty()) << c.name;
    }
    EXPECT_FALSE(ImageDecoder::Decode(png.data(), png.size(), 20).Empty());
}

TEST(ImageDecoder, AHugeDeclaredSizeIsRefusedFromTheHeaderAlone) {
    // A valid PNG header declaring 100000 x 100000 pixels, followed by nothing.
    auto png = PatternPng(1, 1);
    // PNG stores its numbers high byte first: 100000 is written as 00 01 86 A0.
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    // The 8-byte signature and the header chunk's length and type, 4 bytes each, put the width at
    // offset 16 and the height at 20.
    put(16, 100000);
    put(20, 100000);
    EXPECT_TRUE(ImageDecoder::Decode(png.data(), png.size()).Empty());
}

// A Huffman table whose sixteen counts add up to more than 256 symbols would make the decoder
// write past its tables; such a file must be refused however it is wrapped.
TEST(ImageDecoder, AJpegWhoseHuffmanTableClaimsTooManySymbolsIsRefused) {
    const auto good = Jpeg(8, 8, 10, 20, 30);
    size_t dht = 0;
    // Starts past the two-byte start marker, so 0 can mean "not found", and stops at the first FF
    // C4, which opens a Huffman table segment.
    for (size_t i = 2; i + 1 < good.size() && !dht; ++i)
        if (good[i] == 0xFF && good[i + 1] == 0xC4) dht = i;
    ASSERT_NE(dht, 0u);
    auto overflowing = good;
    // The counts begin 5 bytes in, after the marker (2), the segment length (2) and the table's
    // class and number (1).
    for (size_t i = 0; i < 16; ++i)
        overflowing[dht + 5 + i] = 0x20;  // 16 x 32 = 512 symbols
    // Keeps 5 + 16 = 21 bytes of the segment, so the file ends right after the counts with no
    // symbols behind them.
    auto cutShort =
        std::vector<uint8_t>(overflowing.begin(), overflowing.begin() + static_cast<long>(dht + 21));
    // JPEG lets extra FF bytes stand before a marker. The file no longer begins with FF D8, so a
    // check that relies on those two bytes coming first would miss the bad table.
    auto fillBytesFirst = overflowing;
    fillBytesFirst.insert(fillBytesFirst.begin(), 0xFF);
    for (const auto* bytes : {&overflowing, &cutShort, &fillBytesFirst})
        EXPECT_TRUE(ImageDecoder::Decode(bytes->data(), bytes->size()).Empty());
    EXPECT_FALSE(ImageDecoder::Decode(good.data(), good.size()).Empty());
}

// Returns the position of the marker's FF byte, or 0 when there is none; the search starts at 2,
// so 0 is never a real match.
size_t FindMarker(const std::vector<uint8_t>& b, uint8_t marker) {
    for (size_t i = 2; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == marker) return i;
    return 0;
}

TEST(ImageDecoder, FilesThatWouldLeadADecoderOutsideItsTablesAreHandled) {
    // A scan naming Huffman tables 3/3, which the file never defines: refused.
    auto undefinedTables = Jpeg(8, 8, 1, 2, 3);
    size_t sos = FindMarker(undefinedTables, 0xDA);
    ASSERT_NE(sos, 0u);
    // After the marker (2), length (2), component count (1) and component id (1) comes the table
    // choice: the high half picks the DC table, the low half the AC table.
    undefinedTables[sos + 6] = 0x33;
    EXPECT_TRUE(ImageDecoder::Decode(undefinedTables.data(), undefinedTables.size()).Empty());
    // An empty image-data chunk ahead of the real one is legal: the picture comes out whole.
    auto emptyFirstData = PatternPng(3, 3);
    const uint8_t emptyIdat[] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    size_t idat = 0;
    // The chunk's length field stands 4 bytes before its name, and the new chunk has to go in
    // ahead of that field.
    for (size_t i = 8; i + 4 < emptyFirstData.size() && !idat; ++i)
        if (std::memcmp(&emptyFirstData[i], "IDAT", 4) == 0) idat = i - 4;
    ASSERT_NE(idat, 0u);
    // Decoded before the insertion, to have the pixels to compare with.
    auto plain = ImageDecoder::Decode(emptyFirstData.data(), emptyFirstData.size());
    emptyFirstData.insert(emptyFirstData.begin() + static_cast<long>(idat), std::begin(emptyIdat),
                          std::end(emptyIdat));
    auto withEmpty = ImageDecoder::Decode(emptyFirstData.data(), emptyFirstData.size());
    EXPECT_EQ(withEmpty.width, 3);
    EXPECT_EQ(withEmpty.rgba, plain.rgba);
}

TEST(ImageDecoder, ARequestDecodesItsBodyOnlyWhenItSucceeded) {
    auto png = PatternPng(2, 2);
    HttpRequest ok;
    ok.Complete(200, std::string(png.begin(), png.end()));
    EXPECT_EQ(ok.DecodeImage().width, 2);
    HttpRequest failed;
    failed.Fail("timed out");
    EXPECT_TRUE(failed.DecodeImage().Empty());
}

}  // namespace
