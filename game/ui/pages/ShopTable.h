#pragma once
// What the shop sells and upgrades, by the row codes its buttons carry: prices, the counts and
// levels in Modules with their limits and save operations. Prices live here, never in the
// labels that show them, so no label text can set what a purchase charges.

#include <climits>

#include "game/state/Modules.h"

namespace zd {

struct ShopTable {
    // Buy rows.
    enum Buy {
        coinPackage = 0,
        keyPackage = 1,
        hoverboard = 2,
        chestBox = 3,
        headStart = 4,
        scoreBooster = 5
    };
    static constexpr int kBuyCount = 6;
    // Upgrade rows.
    enum Upgrade { jetpack = 0, sneakers = 1, magnet = 2, multiplier = 3, hoverbike = 4, board = 5 };
    static constexpr int kUpgradeCount = 6;
    static constexpr float kMaxUpgradeCost = 256000;

    // Coins a buy row charges; -1 for the coin and key packages (real-money purchases, which
    // the desktop has no store for) and for codes outside the table.
    static int BuyCost(int code);
    // The count a buy row adds to; nullptr for the chest box (opened at once) and the packages.
    static int* ItemCount(int code);
    // INT_MAX when the row has no limit.
    static int ItemLimit(int code);
    static void SaveItem(int code);

    // The level of an upgrade row's power-up; nullptr for codes outside the table.
    static int* UpgradeLevel(int code);
    static void SaveUpgrade(int code);
    // The power-up an upgrade row lengthens.
    static TypeItems UpgradeItem(int code);
    // 250 x 2^(level + 1) coins, at most maxCost.
    static int UpgradeCost(int level, float maxCost = kMaxUpgradeCost);
};

}  // namespace zd
