/*
 * Packs glyph bitmaps left to right in rows under a moving pen, and widens a band of changed rows
 * until MarkClean empties it.
 */
#include "engine/desktop/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace eng {

GlyphAtlas::GlyphAtlas(int side)
    : side_(side), pixels_(static_cast<size_t>(side) * side, 0), dirtyEnd_(side) {
}

void GlyphAtlas::Reset() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    ++generation_;
    dirtyBegin_ = 0;
    dirtyEnd_ = side_;
}

bool GlyphAtlas::Insert(int w, int h, const uint8_t* bitmap, int pitch, Slot& out) {
    // One empty pixel around each glyph keeps linear filtering from bleeding neighbours in.
    if (w + 2 > side_ || h + 2 > side_ || w < 0 || h < 0) return false;
    if (penX_ + w + 1 > side_) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    // No room below: nothing is copied, and Insert does not call Reset itself, so that is left to
    // the caller.
    if (penY_ + h + 1 > side_) return false;
    out = {penX_, penY_, w, h};
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[static_cast<size_t>(penY_ + row) * side_ + penX_],
                    bitmap + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<size_t>(w));
    // MarkClean leaves dirtyBegin_ at 0, so a plain min would stretch the band up to row 0.
    dirtyBegin_ = Dirty() ? std::min(dirtyBegin_, penY_) : penY_;
    dirtyEnd_ = std::max(dirtyEnd_, penY_ + h);
    // A glyph 10 wide at penX_ 1 fills columns 1 to 10 and moves the pen to 12.
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

}  // namespace eng
