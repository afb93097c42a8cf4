/*
 * Fills an upgrade row from the level that ShopTable finds for codeItem. Nothing here watches that
 * level, so LoadDataNow must be called again after it changes; OnStart does the first fill and
 * hides the note.
 */
#include "game/ui/pages/UpgradesController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/PageSteps.h"
#include "game/ui/pages/ShopTable.h"

namespace zd {

int UpgradesController::Level(int codeItem) {
    const int* level = ShopTable::UpgradeLevel(codeItem);
    return level ? *level : 0;
}

bool UpgradesController::AtMaxLevel(int codeItem) {
    return Level(codeItem) >= Modules::maxLevelItem;
}

void UpgradesController::OnStart() {
    LoadDataNow();
    if (eng::Text* note = textNote.Get()) note->Object().SetShown(false);
}

void UpgradesController::LoadDataNow() {
    const int level = Level(codeItem);
    pages::Show(costIcon, !AtMaxLevel(codeItem));
    if (AtMaxLevel(codeItem)) {
        pages::SetText(textCost, LocalText(AllLanguages::shopMaxLevel));
    } else {
        // The cost is that of the next level: level 0 shows 500.
        pages::SetText(textCost, std::to_string(ShopTable::UpgradeCost(level, maxCost)));
    }
    if (eng::Image* bar = progressBox.Get()) {
        // At least 1 avoids dividing by zero; level 3 of 6 fills half the bar.
        const float top = static_cast<float>(std::max(Modules::maxLevelItem, 1));
        bar->fillAmount = std::clamp(static_cast<float>(level) / top, 0.0f, 1.0f);
    }
}

}  // namespace zd
