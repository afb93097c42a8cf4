#pragma once
// The buy button of a shop row: charges the row's price from ShopTable and adds one to the
// item's count, up to its limit; the chest box is paid and opened at once on the mystery-box
// page. Refusals charge nothing.

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace zd {

class ButtonBuyItem : public eng::Behaviour<ButtonBuyItem> {
public:
    int codeItem = 0;
    TextRef textCost;  // the row's price
    TextRef textNote;  // the row's status line
    TextRef textCoin;  // the page's coin total
    eng::Color colorNotCoin{1, 0, 0, 1};
    eng::Color originColorNote{1, 1, 1, 1};
    ObjectRef NotEnoughCOinsPanel;

    void OnStart() override;
    void ButtonClick();
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void ShowNotEnoughCoins();
    void ReturnValueTotal();
    void Refused();
    void OpenBoxAtOnce(int price);
};

}  // namespace zd
