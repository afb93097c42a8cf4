#pragma once
// One-channel coverage pictures of rasterised glyphs packed in rows on a square page. The
// renderer uploads the page when it is dirty. A full page starts over (generation + 1), so
// layouts made before must be made again.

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
    bool Dirty() const { return dirty_; }
    void MarkClean() { dirty_ = false; }

private:
    int side_;
    std::vector<uint8_t> pixels_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    uint64_t generation_ = 1;
    bool dirty_ = true;
};

}  // namespace eng
