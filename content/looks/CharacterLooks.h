#pragma once
// The seven runners ("hero001" to "hero007"), the police officer ("police") and the police car
// ("policeCar"). The people share the skeleton of Skeleton.h and differ in build, height,
// colours, hair, hats and what they carry, so that each is known at a glance.

#include "content/looks/LookCatalog.h"

namespace zd {

class CharacterLooks {
public:
    static void Register(LookCatalog& catalog);
};

}  // namespace zd
