/*
 * Writes a shop row's total from the counts held at the moment of the call, so a later change
 * shows after another LoadDataNow.
 */
#include "game/ui/pages/BuyItemController.h"

#include "game/ui/main/LocalText.h"
#include "game/ui/pages/PageSteps.h"
#include "game/ui/pages/ShopTable.h"

namespace zd {

std::string BuyItemController::TotalLine(int codeItem) {
    if (codeItem == ShopTable::chestBox) return LocalText(AllLanguages::shopUseRight);
    // Stays 0 when the code is neither package and ItemCount returns null.
    int count = 0;
    if (codeItem == ShopTable::coinPackage)
        count = Modules::totalCoin;
    else if (codeItem == ShopTable::keyPackage)
        count = Modules::totalKey;
    else if (const int* c = ShopTable::ItemCount(codeItem))
        count = *c;
    return LocalText(AllLanguages::shopTotal) + " " + std::to_string(count);
}

void BuyItemController::LoadDataNow() {
    pages::SetText(textTotal, TotalLine(codeItem));
}

}  // namespace zd
