/*
 * Fills the shop page from the totals in Modules and answers its buttons. CallStart runs each time
 * the page is opened and rewrites counters, labels and rows, since the totals may have changed
 * elsewhere. After that the buttons swap the two panels, close the notice panel or hand over to
 * the shared page steps, which do the actual switching.
 */
#include "game/ui/pages/PageShopItems.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/BuyItemController.h"
#include "game/ui/pages/PageSteps.h"
#include "game/ui/pages/UpgradesController.h"

namespace zd {

void PageShopItems::CallStart() {
    UpdateCoins();
    UpdateKeys();
    pages::CountUp(textHighScore, static_cast<float>(Modules::totalScore));
    for (const LocalLabel& label : localLabels)
        if (label.table) pages::SetText(label.text, LocalText(*label.table));
    RefreshRows();
}

void PageShopItems::RefreshRows() {
    std::vector<BuyItemController*> totals;
    std::vector<UpgradesController*> upgrades;
    // Both panels are searched for both kinds of row, so a row is refreshed whichever panel holds
    // it.
    for (const ObjectRef* panel : {&panelBuyItem, &panelUpgrades}) {
        eng::SceneObject* o = panel->Get();
        if (!o) continue;
        // The lists are reused for the second panel; emptied first, they cannot carry over rows of
        // the first and load them twice.
        totals.clear();
        upgrades.clear();
        o->GetComponentsInChildren(totals, true);
        o->GetComponentsInChildren(upgrades, true);
        for (BuyItemController* row : totals)
            row->LoadDataNow();
        for (UpgradesController* row : upgrades)
            row->LoadDataNow();
    }
}

void PageShopItems::UpdateCoins() {
    pages::SetText(textCoin, pages::WholeNumber(static_cast<float>(Modules::totalCoin)));
}

void PageShopItems::UpdateKeys() {
    pages::SetText(textKey, pages::WholeNumber(static_cast<float>(Modules::totalKey)));
}

void PageShopItems::ButtonBuyItemClick() {
    pages::ButtonSound();
    // Only visibility changes here: RefreshRows loaded the rows of both panels when the page
    // opened.
    pages::Show(panelBuyItem, true);
    pages::Show(panelUpgrades, false);
}

void PageShopItems::ButtonUpgradesClick() {
    pages::ButtonSound();
    pages::Show(panelBuyItem, false);
    pages::Show(panelUpgrades, true);
}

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

void PageShopItems::GoHome_NecPanelClicked() {
    pages::ButtonSound();
    // The buy and upgrade panels are left as they were, so the player returns to the one in use.
    pages::Show(NecPanel, false);
}

bool PageShopItems::OnMessage(std::string_view name, const eng::MessageValue&) {
    // ChangeAllLanguage does nothing but is listed so that its message counts as handled; a name
    // outside the table returns false.
    static constexpr pages::Operation<PageShopItems> kOps[] = {
        {"CallStart", &PageShopItems::CallStart},
        {"ButtonBuyItemClick", &PageShopItems::ButtonBuyItemClick},
        {"ButtonUpgradesClick", &PageShopItems::ButtonUpgradesClick},
        {"ButtonPlayClick", &PageShopItems::ButtonPlayClick},
        {"ButtonGoHomeClick", &PageShopItems::ButtonGoHomeClick},
        {"ButtonRankClick", &PageShopItems::ButtonRankClick},
        {"GoHome_NecPanelClicked", &PageShopItems::GoHome_NecPanelClicked},
        {"ChangeAllLanguage", &PageShopItems::ChangeAllLanguage},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
