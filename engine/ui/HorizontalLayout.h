#pragma once
// Lines the shown children of a row (cells made by cloning one template) up side by side,
// the whole row centred on its parent's middle, as a word's letters sit on a panel. Cells
// are anchored at the parent's horizontal middle; they keep their y.

#include "engine/core/Component.h"

namespace eng {

class HorizontalLayout : public Behaviour<HorizontalLayout> {
public:
    float spacing = 6;  // reference pixels between cells
    // Cells are placed by their own width (UiRect::sizeDelta.x).
    void Arrange();
    void OnLateFrame() override { Arrange(); }
};

}  // namespace eng
