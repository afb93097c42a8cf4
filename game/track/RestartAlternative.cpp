/*
 * Restarts a replacement object through whichever controller it carries, and holds the rule by
 * which the game status lets a laid thing stay.
 */
#include "game/track/RestartAlternative.h"

#include "engine/core/SceneObject.h"
#include "game/state/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/ItemInformation.h"

namespace zd {

void RestartAlternative(eng::SceneObject& other) {
    // Shown first because an item's CallStart hides the item when it is refused but never shows
    // it.
    other.SetShown(true);
    if (auto* barrier = other.GetComponent<BarrierController>()) {
        barrier->CallStart();
        return;
    }
    if (auto* item = other.GetComponent<ItemInformation>()) {
        item->CallStart();
        return;
    }
    // Index loop: a restart only shows and hides, it never adds children.
    for (size_t i = 0; i < other.ChildCount(); ++i) {
        eng::SceneObject* child = other.Child(i);
        child->SetShown(true);
        if (auto* item = child->GetComponent<ItemInformation>()) item->CallStart();
    }
}

bool AllowedByStatus(float nearEnd) {
    switch (Modules::statusGame) {
        case StatusGame::play:
            return true;
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::flyScene:
            return nearEnd > Modules::rangeTakeOff;
        case StatusGame::bonusEffect:
            // With useBonus set everything may stay; otherwise, with rangeTakeOff 30, an end at 25
            // is refused and one at 31 stays.
            return Modules::useBonus || nearEnd > Modules::rangeTakeOff;
        default:
            return false;
    }
}

}  // namespace zd
