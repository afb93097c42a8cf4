/*
 * Routes each way out of the shop through the shared page steps, always naming the shop's
 * container as the one to hide.
 */
#include "game/ui/pages/PageShopItems.h"

#include "game/ui/pages/PageSteps.h"

namespace zd {

// Nothing to prepare; the method answers the message SwitchPage sends on opening.
void PageShopItems::CallStart() {
}

// Starts with the tap-to-play sound, not the ordinary button click.
void PageShopItems::ButtonPlayClick() {
    pages::PlayFrom(Modules::containShopItem, Modules::audioTapPlay);
}

void PageShopItems::ButtonGoHomeClick() {
    pages::HomeFrom(Modules::containShopItem);
}

void PageShopItems::ButtonRankClick() {
    pages::ButtonSound();
    pages::SwitchPage(Modules::containShopItem, Modules::containAchievement);
}

bool PageShopItems::OnMessage(std::string_view name, const eng::MessageValue&) {
    static constexpr pages::Operation<PageShopItems> kOps[] = {
        {"CallStart", &PageShopItems::CallStart},
        {"ButtonPlayClick", &PageShopItems::ButtonPlayClick},
        {"ButtonGoHomeClick", &PageShopItems::ButtonGoHomeClick},
        {"ButtonRankClick", &PageShopItems::ButtonRankClick},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
