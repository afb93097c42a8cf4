#pragma once
// On a model that can be worn by a character (hoverboard, sneakers, magnet, jetpack,
// hoverbike): one placement per character body. Modules::SetModelUseItem reads it.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/SetupItemBody.h"

namespace zd {

class ItemAddHero : public eng::Behaviour<ItemAddHero> {
public:
    std::vector<SetupItemBody> setupItem;

    // The first entry for that body, or nullptr.
    const SetupItemBody* FindSetup(std::string_view codeBody) const {
        for (const auto& s : setupItem)
            if (s.codeBody == codeBody) return &s;
        return nullptr;
    }
};

}  // namespace zd
