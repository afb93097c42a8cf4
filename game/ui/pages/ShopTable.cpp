/*
 * Answers questions about shop rows from two fixed tables, one for purchases and one for upgrades,
 * indexed by the button's code. The rows hold pointers to the counters and save functions in
 * Modules, so a caller changes the value through the returned pointer and then calls the matching
 * save. A code outside a table finds no row, and each method then returns its own neutral answer.
 */
#include "game/ui/pages/ShopTable.h"

#include <algorithm>
#include <cmath>

namespace zd {

namespace {

struct BuyRow {
    int cost;
    int* count;
    const int* limit;
    void (*save)();
};

// One row per buy code. A hoverboard is the cheapest (a few runs' coins), a score booster the
// dearest: it multiplies a whole run.
const BuyRow* BuyRowOf(int code) {
    // The code is the index, so the rows must stay in the order of the Buy enum.
    static const BuyRow rows[ShopTable::kBuyCount] = {
        {-1, nullptr, nullptr, nullptr},
        {-1, nullptr, nullptr, nullptr},
        {500, &Modules::totalSkis, &Modules::maxHoverboard, &Modules::SaveSkis},
        {1500, nullptr, nullptr, nullptr},
        {2000, &Modules::totalHeadStart, &Modules::maxHeadstart, &Modules::SaveHeadStart},
        {3000, &Modules::totalScoreBooster, &Modules::maxScorebooster, &Modules::SaveScoreBooster},
    };
    return code >= 0 && code < ShopTable::kBuyCount ? &rows[code] : nullptr;
}

struct UpgradeRow {
    int* level;
    void (*save)();
    TypeItems item;
};

const UpgradeRow* UpgradeRowOf(int code) {
    static const UpgradeRow rows[ShopTable::kUpgradeCount] = {
        {&Modules::levelUpgradeRocket, &Modules::SaveLevelRocket, TypeItems::jetpack},
        {&Modules::levelUpgradePower, &Modules::SaveLevelPower, TypeItems::sneaker},
        {&Modules::levelUpgradeMagnet, &Modules::SaveLevelMagnet, TypeItems::magnet},
        {&Modules::levelUpgradeXPoint, &Modules::SaveLevelXPoint, TypeItems::xpoint},
        {&Modules::levelUpgradeCable, &Modules::SaveLevelCable, TypeItems::hoverbike},
        {&Modules::levelUpgradeSkis, &Modules::SaveLevelSkis, TypeItems::hoverboard},
    };
    return code >= 0 && code < ShopTable::kUpgradeCount ? &rows[code] : nullptr;
}

}  // namespace

int ShopTable::BuyCost(int code) {
    const BuyRow* row = BuyRowOf(code);
    return row ? row->cost : -1;
}

int* ShopTable::ItemCount(int code) {
    const BuyRow* row = BuyRowOf(code);
    return row ? row->count : nullptr;
}

int ShopTable::ItemLimit(int code) {
    const BuyRow* row = BuyRowOf(code);
    // The limit is read through its pointer at each call, so a change in Modules shows at once.
    return row && row->limit ? *row->limit : INT_MAX;
}

void ShopTable::SaveItem(int code) {
    const BuyRow* row = BuyRowOf(code);
    if (row && row->save) row->save();
}

int* ShopTable::UpgradeLevel(int code) {
    const UpgradeRow* row = UpgradeRowOf(code);
    return row ? row->level : nullptr;
}

void ShopTable::SaveUpgrade(int code) {
    // No check of save is needed as in SaveItem: each upgrade row has one.
    if (const UpgradeRow* row = UpgradeRowOf(code)) row->save();
}

TypeItems ShopTable::UpgradeItem(int code) {
    const UpgradeRow* row = UpgradeRowOf(code);
    return row ? row->item : TypeItems::hoverboard;
}

// Level 0 costs 250 x 2 = 500 and level 8 costs 250 x 512 = 128000; level 9 reaches 256000, the
// default cap. A level below -1 is priced like -1, at 250.
int ShopTable::UpgradeCost(int level, float maxCost) {
    // Past 2^30 the cost is at its cap anyway; the shift stays in range.
    const int exponent = std::clamp(level + 1, 0, 30);
    const double cost = 250.0 * static_cast<double>(1 << exponent);
    return static_cast<int>(std::nearbyint(std::min(cost, static_cast<double>(maxCost))));
}

}  // namespace zd
