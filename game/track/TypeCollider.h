#pragma once
// The side of an obstacle the runner touched, as the runner's contact handling classifies it.

namespace zd {

enum class TypeCollider : int {
    top = 0,
    bottom = 1,
    right = 2,
    left = 3,
    front = 4,
    slower = 5,
};

}  // namespace zd
