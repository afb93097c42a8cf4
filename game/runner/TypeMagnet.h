#pragma once
// Kinds of coin-pulling field.

namespace zd {

namespace type_magnet {
enum TypeMagnet : int {
    magnet = 0,      // the magnet power-up: every coin around the field
    sneaker = 1,     // worn with the sneakers: coins the runner just passed over in its lane
    hoverboard = 2,  // worn with the hoverboard: the same sweep, when neither magnet nor sneakers pull
};
}  // namespace type_magnet
using type_magnet::TypeMagnet;

}  // namespace zd
