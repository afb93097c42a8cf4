// A process killed at any moment while it buys never leaves coins and purchases that disagree:
// every purchase is stored with its coins in one transaction, or not at all.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/state/SaveStore.h"
#include "game/ui/pages/ButtonBuyItem.h"
#include "game/ui/pages/ButtonUpgradesItem.h"
#include "game/ui/pages/ShopTable.h"
#include "tests/game/state/KilledChild.h"

namespace zd {
namespace {

// Runs a child process that buys without end, kills it after a random delay, then reopens the
// store it left and checks that coins plus spending still make the starting amount. The store
// directory lives through all runs, so each child goes on from the totals the last one managed to
// save. Parent and child must use the same cipher key and directory, or the saved values can't be
// read back.
constexpr const char* kKey = "k1lL5";
// Totals are saved through a 32-bit float: exact below 2^24.
constexpr int kStartCoins = 10000000;

int Runs() {
    const char* env = std::getenv("ZD_SAVE_KILL_RUNS");
    // Text that is not a number makes atoi return 0, which is raised to 1, so the loop runs at
    // least once.
    return env ? std::max(1, std::atoi(env)) : 100;
}

int Loaded(const char* key) {
    return Modules::IntParseFast(SaveLoadData::LoadData(key, true));
}

// What the magnet's levels so far have cost.
int UpgradesCost(int level) {
    // Level 3 adds the costs of steps 0, 1 and 2; level 0 gives 0.
    int sum = 0;
    for (int l = 0; l < level; ++l)
        sum += ShopTable::UpgradeCost(l);
    return sum;
}

// Buys boards, and magnet levels while there are any, through the shop's buttons until killed.
[[noreturn]] void BuyForever(const std::filesystem::path& dir) {
    if (!SaveStore::Open(dir)) _exit(3);
    SaveLoadData::khoaBiMat = kKey;
    // Only a store without coins gets the starting totals; resetting them later would hide a lost
    // purchase.
    const bool fresh = !eng::Preferences::HasKey("SaveCoin");
    Modules::totalCoin = fresh ? kStartCoins : Loaded("SaveCoin");
    Modules::totalSkis = fresh ? 0 : Loaded("SaveSkis");
    Modules::levelUpgradeMagnet = fresh ? 0 : Loaded("SaveLevelMagnet");
    if (fresh) {
        // One Group spans the three saves, because the parent takes a stored SaveCoin as proof
        // that the other two keys are there too.
        SaveLoadData::Group first;
        Modules::SaveCoin();
        Modules::SaveSkis();
        Modules::SaveLevelMagnet();
    }
    eng::World world;
    eng::SceneObject* row = world.CreateObject("Row");
    auto* board =
        world.CreateObject("BuyHoverboard", row)->AddConfigured<ButtonBuyItem>([](ButtonBuyItem& b) {
            b.codeItem = ShopTable::hoverboard;
        });
    auto* magnet = world.CreateObject("UpgradeMagnet", world.CreateObject("AllElements", row))
                       ->AddConfigured<ButtonUpgradesItem>(
                           [](ButtonUpgradesItem& b) { b.codeItem = ShopTable::magnet; });
    world.RunFrame(0.02f);
    for (int n = 0;; ++n) {
        // At the cap the child leaves with its own code, 4, instead of looping on until killed.
        if (Modules::totalSkis >= Modules::maxHoverboard) _exit(4);
        board->ButtonClick();
        // The magnet is pressed in rounds 0, 7, 14 and so on, so kills can fall into either kind
        // of purchase.
        if (n % 7 == 0) magnet->ButtonClick();
    }
}

TEST(PurchaseKillTest, AKilledPurchaseLeavesCoinsAndItemsThatAgree) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zd-purchase-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The fixed seed repeats the same delays, 2000 to 21999 microseconds, on every execution.
    std::mt19937 delays(2027);
    int bought = 0;
    const int runs = Runs();
    for (int run = 0; run < runs; ++run) {
        ASSERT_TRUE(
            KillWhileWorking([&] { BuyForever(dir); }, std::chrono::microseconds(2000 + delays() % 20000)));
        ASSERT_TRUE(UseStoreLeftIn(dir, kKey, run));
        if (!eng::Preferences::HasKey("SaveCoin")) continue;  // killed before its first save

        SCOPED_TRACE("run " + std::to_string(run));
        const int coins = Loaded("SaveCoin");
        const int boards = Loaded("SaveSkis");
        const int level = Loaded("SaveLevelMagnet");
        // Equal is allowed: a child may die before its next board is stored.
        EXPECT_GE(boards, bought) << "a purchase went back";
        bought = boards;
        // With 2 boards and magnet level 1, coins + 2 board prices + UpgradeCost(0) must be
        // 10000000. Coins stored without their item, or the reverse, would shift the sum.
        EXPECT_EQ(coins + boards * ShopTable::BuyCost(ShopTable::hoverboard) + UpgradesCost(level),
                  kStartCoins)
            << "coins " << coins << ", boards " << boards << ", magnet level " << level;
    }
    EXPECT_GT(bought, 0) << "no purchase ever landed: the delays are too short for this machine";
    // These settings are static and would otherwise leak into later tests of the same process.
    eng::Preferences::Use(nullptr);
    SaveLoadData::khoaBiMat = std::string(GameSettings::initialCipherKey);
    Modules::ResetToInitialValues();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zd
