#pragma once
// The "Total:" line of a shop buy row.

#include <string>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace zd {

class BuyItemController : public eng::Behaviour<BuyItemController> {
public:
    int codeItem = 0;
    TextRef textTotal;

    void OnStart() override { LoadDataNow(); }
    void LoadDataNow();

    // "Total: n" in the player's language, or the chest box's "Use right after purchase".
    static std::string TotalLine(int codeItem);
};

}  // namespace zd
