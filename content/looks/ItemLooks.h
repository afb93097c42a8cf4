#pragma once
// The items: coin, key, every power-up (sneaker, magnet, jetpack, hoverbike, score double),
// trampoline and the statue on it, mystery box, balloon and its basket, the bonus road's pad
// and prize box, and the mission token. Items are centred on their origin and face -z, the
// way the runner comes; pads stand centred in the track's box too.

#include "content/looks/LookCatalog.h"

namespace zd {

class ItemLooks {
public:
    static void Register(LookCatalog& catalog);
};

}  // namespace zd
