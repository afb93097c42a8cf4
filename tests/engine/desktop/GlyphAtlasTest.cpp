#include "engine/desktop/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

// The renderer sends only the band of rows the atlas reports as changed, so a band that misses
// a glyph's rows leaves that glyph blank on screen.
TEST(GlyphAtlasTest, TheChangedBandCoversEveryNewGlyphAndAFreshPageIsWhollyChanged) {
    GlyphAtlas atlas(64);
    EXPECT_TRUE(atlas.Dirty());
    EXPECT_EQ(atlas.DirtyBegin(), 0);
    EXPECT_EQ(atlas.DirtyEnd(), 64);
    atlas.MarkClean();
    EXPECT_FALSE(atlas.Dirty());

    const std::vector<uint8_t> glyph(40 * 10, 200);
    GlyphAtlas::Slot a, b, c;
    ASSERT_TRUE(atlas.Insert(40, 10, glyph.data(), 40, a));  // first row
    ASSERT_TRUE(atlas.Insert(40, 8, glyph.data(), 40, b));   // too wide for the rest: next row
    ASSERT_GT(b.y, a.y);
    EXPECT_EQ(atlas.DirtyBegin(), a.y);
    EXPECT_EQ(atlas.DirtyEnd(), b.y + b.h);

    atlas.MarkClean();
    ASSERT_TRUE(atlas.Insert(20, 5, glyph.data(), 40, c));  // beside b, lower than b's row
    EXPECT_EQ(atlas.DirtyBegin(), c.y);
    EXPECT_EQ(atlas.DirtyEnd(), c.y + c.h);
    atlas.MarkClean();
    atlas.Reset();
    EXPECT_EQ(atlas.DirtyBegin(), 0);
    EXPECT_EQ(atlas.DirtyEnd(), 64);
}

}  // namespace
}  // namespace eng
