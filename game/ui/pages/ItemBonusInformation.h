#pragma once
// On each prize template of the mystery box: which prize it is and the range its amount is
// drawn from.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zd {

class ItemBonusInformation : public eng::Behaviour<ItemBonusInformation> {
public:
    int codeItem = 0;
    int indexInfo = 0;                // prize name and description in the language tables
    eng::Vec2 valueItem{0.0f, 0.0f};  // smallest and largest amount
};

}  // namespace zd
