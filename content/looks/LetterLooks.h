#pragma once
// The challenge letters "letterA" to "letterZ": bars on a 4 x 6 grid, 1 high, 0.25 deep,
// centred, readable from -z (the side the runner comes from; x runs to the viewer's right).

#include <string_view>
#include <utility>
#include <vector>

#include "content/looks/LookCatalog.h"
#include "engine/core/Math.h"

namespace zd {

class LetterLooks {
public:
    using Stroke = std::pair<eng::Vec2, eng::Vec2>;  // grid points, x 0..4 left to right, y 0..6 up

    static void Register(LookCatalog& catalog);
    // The bars of a capital letter A to Z; empty for anything else.
    static const std::vector<Stroke>& Strokes(char letter);

    static constexpr float kHeight = 1.0f;
    static constexpr float kDepth = 0.25f;
};

}  // namespace zd
