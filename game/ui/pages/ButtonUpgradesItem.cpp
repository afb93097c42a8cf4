/*
 * Sells one upgrade level per press: the price follows from the current level, the coins are
 * checked, and level and coins are changed and saved as one step before the texts are refreshed. A
 * press the coins do not cover goes to ShowError, whose delayed call clears the note again.
 */
#include "game/ui/pages/ButtonUpgradesItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/state/SaveLoadData.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/PageSteps.h"
#include "game/ui/pages/ShopTable.h"
#include "game/ui/pages/UpgradesController.h"

namespace zd {

void ButtonUpgradesItem::OnStart() {
    // Kept from the scene, because ShowError paints the note in colorError and ReturnValueTotal
    // needs the earlier colour.
    if (eng::Text* note = textNote.Get()) originColorNote = note->color;
}

void ButtonUpgradesItem::ButtonClick() {
    pages::ButtonSound();
    int* level = ShopTable::UpgradeLevel(codeItem);
    // The top level has nothing left to buy: the row says so and the press is no refusal.
    if (!level || *level >= Modules::maxLevelItem) return;
    // Read before the level rises: a step from level 2 to 3 costs UpgradeCost(2).
    const int price = ShopTable::UpgradeCost(*level);
    if (Modules::totalCoin < price) {
        ShowError(LocalText(AllLanguages::shopNotEnough));
        return;
    }
    {
        SaveLoadData::Group purchase;
        *level += 1;
        Modules::totalCoin -= price;
        Modules::SaveCoin();
        ShopTable::SaveUpgrade(codeItem);
    }
    pages::SetText(textCoin, pages::WholeNumber(static_cast<float>(Modules::totalCoin)));
    // A missing ancestor or controller skips the redraw; the purchase is already saved by then.
    const eng::SceneObject* parent = Object().Parent();
    eng::SceneObject* row = parent ? parent->Parent() : nullptr;
    if (auto* controller = row ? row->GetComponent<UpgradesController>() : nullptr) controller->LoadDataNow();
}

void ButtonUpgradesItem::ShowError(const std::string& text) {
    // The refusal is the panel; the row's own note keeps the reason under the panel.
    if (eng::Text* note = textNote.Get()) {
        note->text = text;
        note->color = colorError;
    }
    pages::Show(NecPanel, true);
    // A second refusal restarts the second: pressed again after 0.6 s, the note stays until 1.6 s.
    CancelCall("ReturnValueTotal");
    CallAfter("ReturnValueTotal", 1.0f, [this] { ReturnValueTotal(); });
}

void ButtonUpgradesItem::ReturnValueTotal() {
    pages::Show(progressBox, true);
    eng::Text* note = textNote.Get();
    if (!note) return;
    note->Object().SetShown(false);
    note->text.clear();
    note->color = originColorNote;
}

bool ButtonUpgradesItem::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name != "ButtonClick") return false;
    ButtonClick();
    return true;
}

}  // namespace zd
