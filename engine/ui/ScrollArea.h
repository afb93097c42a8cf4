#pragma once
// A viewport over a taller column of rows: dragging the pointer on it moves its `content`
// up and down (within the rows' extent), and rows that do not lie wholly inside the viewport
// are faded out through their CanvasGroup, so a long list never draws outside its box (rows
// carry one for that). The viewport needs a UiRect and a PointerArea on the same object (the scene adds
// them); the content is laid out by whatever stacks its rows (a VerticalLayout).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class ScrollArea : public Behaviour<ScrollArea> {
public:
    Ref<SceneObject> content;
    // Reference pixels scrolled from the top (0 shows the first row at the top edge).
    float offset = 0;

    void OnStart() override;
    void OnLateFrame() override;
    // Back to the first row.
    void ScrollToTop() { offset = 0; }
    // How far the rows reach below the viewport's top, in reference pixels.
    float ContentHeight() const;

private:
    void Drag();
    void Place();
    bool dragging_ = false;
    float lastY_ = 0;
};

}  // namespace eng
