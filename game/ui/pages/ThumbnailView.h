#pragma once
// The small view of a list button's 3D thumbnail: a camera drawn over the interface and
// clipped to the button's rect, which it follows every frame (the list scrolls, the screen
// changes shape). Each thumbnail stands apart from the others in the world, so a view shows
// its own model only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class UiRect;
}

namespace zd {

class ThumbnailView : public eng::Behaviour<ThumbnailView> {
public:
    eng::Ref<eng::UiRect> frame;  // the button the thumbnail shows in

    void OnLateFrame() override;
    // The camera's viewport for that rect: normalized, origin bottom-left.
    static eng::Vec4 ViewportOf(const eng::UiRect& rect);
};

}  // namespace zd
