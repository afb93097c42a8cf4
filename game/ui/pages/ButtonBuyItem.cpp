/*
 * Sells a shop row's item for coins. A press takes price, count and limit from ShopTable, checks
 * the coins first and the limit second, and only then changes and saves both totals. The chest box
 * leaves this path early: it is paid for and the box page takes over. Both kinds of refusal end in
 * one delayed call that restores the status line.
 */
#include "game/ui/pages/ButtonBuyItem.h"

#include "engine/ui/Text.h"
#include "game/state/SaveLoadData.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/BuyItemController.h"
#include "game/ui/pages/PageSteps.h"
#include "game/ui/pages/ShopTable.h"

namespace zd {

void ButtonBuyItem::OnStart() {
    // Read before a refusal can recolour the line, because ReturnValueTotal puts this colour back.
    if (eng::Text* note = textNote.Get()) originColorNote = note->color;
    const int price = ShopTable::BuyCost(codeItem);
    if (price >= 0) pages::SetText(textCost, std::to_string(price));
}

void ButtonBuyItem::ButtonClick() {
    pages::ButtonSound();
    const int price = ShopTable::BuyCost(codeItem);
    if (price < 0) return;  // a package: nothing to buy with coins
    if (codeItem == ShopTable::chestBox) {
        OpenBoxAtOnce(price);
        return;
    }
    int* count = ShopTable::ItemCount(codeItem);
    if (!count) return;
    if (Modules::totalCoin < price) {
        ShowNotEnoughCoins();
        return;
    }
    // With a limit of 10, a count of 9 can still buy the tenth, while a count of 10 is refused.
    if (*count >= ShopTable::ItemLimit(codeItem)) {
        if (eng::Text* note = textNote.Get()) {
            note->text = LocalText(AllLanguages::shopMaxNumber);
            note->color = colorNotCoin;
        }
        Refused();
        return;
    }
    {
        // Lives until the end of this block, so the coin save and the item save both fall within
        // it.
        SaveLoadData::Group purchase;
        *count += 1;
        Modules::totalCoin -= price;
        Modules::SaveCoin();
        ShopTable::SaveItem(codeItem);
    }
    pages::SetText(textCoin, pages::WholeNumber(static_cast<float>(Modules::totalCoin)));
    pages::SetText(textNote, BuyItemController::TotalLine(codeItem));
}

void ButtonBuyItem::OpenBoxAtOnce(int price) {
    if (Modules::totalCoin < price) {
        ShowNotEnoughCoins();
        return;
    }
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    pages::SetText(textCoin, pages::WholeNumber(static_cast<float>(Modules::totalCoin)));
    // The box page opens what it counts: the bought box is one of them until it is opened.
    Modules::totalMysteryBox += 1;
    Modules::nextPageOpenBox = "ShopItems";
    pages::SwitchPage(Modules::containShopItem, Modules::containOpenBox);
}

void ButtonBuyItem::ShowNotEnoughCoins() {
    pages::Show(NotEnoughCOinsPanel, true);
    Refused();
}

void ButtonBuyItem::Refused() {
    // Drops a restore still waiting from an earlier refusal, which would otherwise cut the new
    // message short of its full second.
    CancelCall("ReturnValueTotal");
    CallAfter("ReturnValueTotal", 1.0f, [this] { ReturnValueTotal(); });
}

void ButtonBuyItem::ReturnValueTotal() {
    eng::Text* note = textNote.Get();
    if (!note) return;
    note->text = BuyItemController::TotalLine(codeItem);
    note->color = originColorNote;
}

bool ButtonBuyItem::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name != "ButtonClick") return false;
    ButtonClick();
    return true;
}

}  // namespace zd
