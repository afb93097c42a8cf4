#pragma once
// Catalogue data of one hoverboard template.

#include <string>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace zd {

class SkisController : public eng::Behaviour<SkisController> {
public:
    std::string idSkis = "001";
    float costSkis = 10000;
    int noteSkis = 0;
    SpritePtr iconSale;
};

}  // namespace zd
