#pragma once
// How the runner goes down when an obstacle stops it.

namespace zd {

enum class TypeFalling : int {
    front = 0,
    back = 1,
    backScene = 2,
    policeCatch = 3,
};

}  // namespace zd
