#pragma once
// The shop: a buy panel (hoverboards, a chest box opened at once, head starts and score
// boosters, each row with its price and "Total:" line) and an upgrade panel (one row per
// power-up with its level bar and the cost of its next level). Every purchase is saved with
// the coins it cost before the page shows it.

#include <vector>

#include "engine/core/Component.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"

namespace zd {

class PageShopItems : public eng::Behaviour<PageShopItems> {
public:
    TextRef textKey, textCoin, textHighScore;
    ObjectRef panelBuyItem, panelUpgrades;
    ObjectRef NecPanel;  // the not-enough-coins panel of both panels' rows
    // Row names and descriptions, written in the player's language when the page opens.
    struct LocalLabel {
        TextRef text;
        const LanguageTable* table = nullptr;
    };
    std::vector<LocalLabel> localLabels;

    // Opened from the main page or another page, after its container is shown.
    void CallStart();
    void UpdateCoins();
    void UpdateKeys();
    void ButtonBuyItemClick();
    void ButtonUpgradesClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void GoHome_NecPanelClicked();
    void ChangeAllLanguage() {}

    // "CallStart" and the button operations by name.
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    // The rows show what the player owns now (a run or the box page may have changed it).
    void RefreshRows();
};

}  // namespace zd
