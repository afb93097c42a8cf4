/*
 * Encodes small pixel buffers to PNG and JPEG and decodes them again with ImageDecoder, so a
 * failure in a round trip may lie on either side. PNG must return the exact colours, JPEG only
 * close ones. Unusable arguments must give an empty byte vector, or false and no file when writing
 * to disk.
 */
#include "engine/image/ImageEncoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/image/ImageDecoder.h"

namespace eng {
namespace {

TEST(ImageEncoder, PngKeepsEveryPixelAndRgbComesBackOpaque) {
    const std::vector<uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    std::vector<uint8_t> png = ImageEncoder::Png(rgb.data(), 3, 2, 3);
    ImageData img = ImageDecoder::Decode(png.data(), png.size());
    ASSERT_EQ(img.width, 3);
    ASSERT_EQ(img.height, 2);
    for (int i = 0; i < 6; ++i) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(img.rgba[i * 4 + c], rgb[i * 3 + c]) << "pixel " << i;
        EXPECT_EQ(img.rgba[i * 4 + 3], 255);
    }
}

TEST(ImageEncoder, JpegOfAFlatColourComesBackClose) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 16 * 8; ++i)
        rgba.insert(rgba.end(), {200, 100, 50, 255});
    std::vector<uint8_t> jpeg = ImageEncoder::Jpeg(rgba.data(), 16, 8, 4, 90);
    ImageData img = ImageDecoder::Decode(jpeg.data(), jpeg.size());
    ASSERT_EQ(img.width, 16);
    ASSERT_EQ(img.height, 8);
    EXPECT_NEAR(img.rgba[0], 200, 3);
    EXPECT_NEAR(img.rgba[1], 100, 3);
    EXPECT_NEAR(img.rgba[2], 50, 3);
}

TEST(ImageEncoder, BadSizesGiveNoBytesAndNoFile) {
    const uint8_t px[16] = {};
    struct Case {
        const uint8_t* pixels;
        int width, height, channels;
    };
    // One fault per case: no pixels, zero width, negative height, and a channel count of 2.
    for (const Case& c : {Case{nullptr, 1, 1, 4}, Case{px, 0, 1, 4}, Case{px, 1, -1, 4}, Case{px, 1, 1, 2}}) {
        EXPECT_TRUE(ImageEncoder::Png(c.pixels, c.width, c.height, c.channels).empty());
        EXPECT_TRUE(ImageEncoder::Jpeg(c.pixels, c.width, c.height, c.channels, 80).empty());
    }
    EXPECT_TRUE(ImageEncoder::Jpeg(px, 1, 1, 4, 0).empty());

    const std::string path = (std::filesystem::temp_directory_path() / "zandeck-encoder-short.png").string();
    // A 2 x 2 RGBA image needs 16 bytes and this one holds 12, so it must be refused without
    // leaving a file behind.
    ImageData shortOfPixels{2, 2, std::vector<uint8_t>(12)};
    EXPECT_FALSE(ImageEncoder::WritePngFile(path, shortOfPixels));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(ImageEncoder::WritePngFile("/nonexistent-folder/x.png", ImageData{1, 1, {1, 2, 3, 4}}));
}

}  // namespace
}  // namespace eng
