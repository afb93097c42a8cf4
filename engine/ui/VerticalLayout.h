#pragma once
// Stacks the shown children of a list (rows made by cloning one template at the origin) from
// the top down, each under the one before, as a list box lays out its rows.

#include "engine/core/Component.h"

namespace eng {

class VerticalLayout : public Behaviour<VerticalLayout> {
public:
    float spacing = 10;  // reference pixels between rows
    float paddingTop = 0;
    // Rows are placed by their own height (UiRect::sizeDelta.y); they keep their x.
    void Arrange();
    void OnLateFrame() override { Arrange(); }
};

}  // namespace eng
