#pragma once
// An upgrade row of the shop: the cost of the next level and the level bar. At the top level
// the cost label says so instead of showing a price.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace eng {
class Image;
}

namespace zd {

class UpgradesController : public eng::Behaviour<UpgradesController> {
public:
    int codeItem = 0;
    eng::Ref<eng::Image> progressBox;  // filled to level / maxLevelItem
    TextRef textCost;
    TextRef textNote;    // hidden until a refusal shows it
    ObjectRef costIcon;  // the coin beside the cost; no coin beside the top level's label

    void OnStart() override;
    void LoadDataNow();

    // The row's level, 0 for a code outside the table.
    static int Level(int codeItem);
    static bool AtMaxLevel(int codeItem);

private:
    float maxCost = 256000;
};

}  // namespace zd
