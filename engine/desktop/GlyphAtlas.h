#pragma once
// One-channel coverage pictures of rasterised glyphs packed in rows on a square page. The
// renderer uploads the rows that changed since its last upload (a whole page is 4 MB, too much
// to copy into a software driver for every new glyph). A full page starts over (generation +
// 1), so layouts made before must be made again.

#include <cstdint>
#include <vector>

namespace eng {

class GlyphAtlas {
public:
    explicit GlyphAtlas(int side = 2048);

    struct Slot {
        int x = 0, y = 0, w = 0, h = 0;  // pixels, rows from the top
    };
    // Copies a w x h coverage bitmap (rows top to bottom, `pitch` bytes apart) in; false when
    // it does not fit even on an empty page.
    bool Insert(int w, int h, const uint8_t* bitmap, int pitch, Slot& out);
    void Reset();

    int Side() const { return side_; }
    const uint8_t* Pixels() const { return pixels_.data(); }
    uint64_t Generation() const { return generation_; }
    bool Dirty() const { return dirtyEnd_ > dirtyBegin_; }
    // The band of rows [DirtyBegin, DirtyEnd) holds every pixel changed since MarkClean.
    int DirtyBegin() const { return dirtyBegin_; }
    int DirtyEnd() const { return dirtyEnd_; }
    void MarkClean() { dirtyBegin_ = dirtyEnd_ = 0; }

private:
    int side_;
    std::vector<uint8_t> pixels_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    uint64_t generation_ = 1;
    int dirtyBegin_ = 0, dirtyEnd_;
};

}  // namespace eng
