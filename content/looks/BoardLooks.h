#pragma once
// The ten hoverboards ("hoverboard001" to "hoverboard010", in the order of their codes) and
// the hoverboard pickup ("hoverboard"). A board's deck top is at its origin, its length along
// z (nose at +z), its hover pads glowing below.

#include "content/looks/LookCatalog.h"

namespace zd {

class BoardLooks {
public:
    static void Register(LookCatalog& catalog);
};

}  // namespace zd
