#pragma once
// The shop. For now it is a page one can leave: its navigation buttons work; the items,
// upgrades and their prices come with the shop's own work (its buttons are in the scene,
// waiting).

#include "engine/core/Component.h"

namespace zd {

class PageShopItems : public eng::Behaviour<PageShopItems> {
public:
    // Opened from the main page or another page, after its container is shown.
    void CallStart();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();

    // "CallStart" and the button operations by name.
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
