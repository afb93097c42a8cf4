#pragma once
// A box in its parent's x/y plane, centred on the object's local x/y plus offset, size in the
// parent's units (the object's own scale is not applied). Boxes stop Body2Ds among the
// children of the same parent; a Collider2D without a Body2D is fixed (a column's bottom).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Collider2D : public Behaviour<Collider2D> {
public:
    Vec2 size{100};
    Vec2 offset{0};

    struct Box {
        Vec2 min{0}, max{0};
    };
    // In the parent's units, where the object stands now.
    Box LocalBox() const;
};

}  // namespace eng
