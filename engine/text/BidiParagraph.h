#pragma once
// The bidirectional structure of one paragraph (FriBidi): each character's embedding level,
// the paragraph's own direction (from its first strong letter), and, line by line, the order
// in which the characters are shown, by FriBidi's line reordering. Presentation forms count
// as the Arabic letters they stand for.

#include <cstdint>
#include <span>
#include <vector>

namespace eng {

class BidiParagraph {
public:
    explicit BidiParagraph(std::span<const uint32_t> text);

    bool RightToLeft() const { return rightToLeft_; }
    // Whether anything in it runs right to left (otherwise every level is 0).
    bool Mixed() const { return mixed_; }
    int Level(int i) const { return levels_[static_cast<size_t>(i)]; }
    // The characters [start, end) in the order they are shown, left to right.
    std::vector<int> VisualOrder(int start, int end) const;

private:
    std::vector<uint32_t> types_;
    std::vector<uint8_t> levels_;
    bool rightToLeft_ = false;
    bool mixed_ = false;
};

}  // namespace eng
