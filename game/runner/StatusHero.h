#pragma once
// The runner's coarse state, also copied (with a delay) by the police chaser.

namespace zd {

namespace status_hero {
enum StatusHero : int {
    idle = 0,
    run = 1,
    jump = 2,
    down = 3,
    left = 4,
    right = 5,
    fall = 6,
    fallA = 7,  // crashed forward or backward
    fallB = 8,  // thrown back by the scenery, and the stop of a decided race
    fallC = 9,  // caught by the police
};
}  // namespace status_hero
// Read as StatusHero::run; the enumerators stay out of namespace zd.
using status_hero::StatusHero;

}  // namespace zd
