#pragma once
// What kind of obstacle the runner touched; the runner's contact handling reads it.

namespace zd {

enum class TypeBarrier : int {
    normal = 0,      // the side of contact decides the outcome
    alwaysFall = 1,  // any contact is head-on, except on a side marked as wall
    neverFall = 2,   // the runner can land and run on it (trains, ramps)
    slowSpeed = 3,   // contact slows the runner instead of stopping it
};

}  // namespace zd
