// The shop: prices from the shop's own table, counts up to their limits, upgrade costs and
// the durations they buy, refusals that charge nothing, and purchases stored whole.

#include "engine/ui/UiRect.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/ButtonBuyItem.h"
#include "game/ui/pages/ButtonDownItem.h"
#include "game/ui/pages/ButtonUpgradesItem.h"
#include "game/ui/pages/BuyItemController.h"
#include "game/ui/pages/PageShopItems.h"
#include "game/ui/pages/PageSteps.h"
#include "game/ui/pages/ShopTable.h"
#include "game/ui/pages/UpgradesController.h"
#include "tests/game/state/GameStateGuard.h"
#include "tests/game/ui/pages/PagesFixture.h"

namespace zd::testing {
namespace {

// Drives the shop's buy and upgrade buttons against global counters and a test store. ShopTable
// gives prices, counts and levels by item code, and the first two tests ask it directly. The
// others use a fixture that builds a row from a controller and a button, both set to the same item
// code and sharing labels. A test then sets the coins in Modules, presses the button, and compares
// the globals, the label text, the refusal panel and the number of saves. The row has to be built
// first, because building it also runs the frame that gets it ready.
TEST(ShopTableTest, EachUpgradeLevelHasItsCostAndLastsThreeSecondsLonger) {
    GameStateGuard guard;
    // Costs double from 500 at level 0 to 256000 at level 9 (500 * 2^9). Level 10 is the top, with
    // no further step to sell, so its entry repeats the last price instead of doubling again.
    const int costs[] = {500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 256000};
    // Taken once as the time without upgrades. At level 4, for example, both x and y must come out
    // 12 above it.
    const eng::Vec2 base = Modules::timeUseMagnet;
    for (int level = 0; level <= 10; ++level) {
        EXPECT_EQ(ShopTable::UpgradeCost(level), costs[level]) << "level " << level;
        Modules::levelUpgradeMagnet = level;
        const eng::Vec2 t = Modules::GetTimeItemUse(ShopTable::UpgradeItem(ShopTable::magnet));
        EXPECT_FLOAT_EQ(t.x, base.x + 3.0f * static_cast<float>(level)) << "level " << level;
        EXPECT_FLOAT_EQ(t.y, base.y + 3.0f * static_cast<float>(level)) << "level " << level;
    }
    // A level out of range (bad saved data) still has a bounded cost.
    EXPECT_EQ(ShopTable::UpgradeCost(-5), 250);
    // Doubling per level would overflow an int long before level 1000, so the cost has to stop at
    // the price of levels 9 and 10.
    EXPECT_EQ(ShopTable::UpgradeCost(1000), 256000);
}

TEST(ShopTableTest, CodesOutsideTheTablesSellNothing) {
    for (int code : {-1, 6, 1000}) {
        // -1 stands for "no price" and has to be checked before any subtraction, since taking -1
        // from the coins would add one. A null count or level pointer likewise means there is
        // nothing to raise.
        EXPECT_EQ(ShopTable::BuyCost(code), -1);
        EXPECT_EQ(ShopTable::ItemCount(code), nullptr);
        EXPECT_EQ(ShopTable::UpgradeLevel(code), nullptr);
    }
    // These two are named shop codes, yet they have no price in coins and so answer like an
    // unknown code.
    EXPECT_EQ(ShopTable::BuyCost(ShopTable::coinPackage), -1);
    EXPECT_EQ(ShopTable::BuyCost(ShopTable::keyPackage), -1);
}

// Rows built by this fixture share one coin label and one refusal panel. A test that goes through
// several rows must hide the panel itself once a press has shown it, or the next check would see
// the old refusal.
class ShopTest : public PagesTest {
protected:
    void SetUp() override {
        // The base is set up first because Label and Make below are its helpers.
        PagesTest::SetUp();
        StubPages();
        coins = Label("TextCoin");
        refusal = Make("NotEnoughCoins");
        // Hidden at the start, so finding it shown later means a press was refused.
        refusal->SetShown(false);
    }

    // Borrowed pointers to the parts a test presses or reads; nothing here frees them.
    struct BuyRow {
        ButtonBuyItem* button;
        eng::Text* cost;
        eng::Text* note;
    };
    // Builds a buy row for one item code. The controller and the button get the same note label,
    // which carries both the total and the "Maximum number" message, so a test can watch one
    // replace the other.
    BuyRow BuyRowOf(int code) {
        eng::SceneObject* row = Make("Row");
        eng::Text* cost = Label("TextCost", row);
        eng::Text* note = Label("TextTotal", row);
        // Any colour but red works: the limit test needs to tell the red warning from the normal
        // colour and see this one come back.
        note->color = {0.5f, 0.5f, 1, 1};
        row->AddConfigured<BuyItemController>([&](BuyItemController& c) {
            c.codeItem = code;
            c.textTotal = note;
        });
        auto* buy = Make("ButtonBuy", row)->AddConfigured<ButtonBuyItem>([&](ButtonBuyItem& b) {
            b.codeItem = code;
            b.textCost = cost;
            b.textNote = note;
            b.textCoin = coins;
            b.NotEnoughCOinsPanel = refusal;
        });
        // One frame lets the new components start, so the labels are filled in before a test reads
        // them or presses the button.
        world.RunFrame(0.02f);
        return {buy, cost, note};
    }

    struct UpgradeRow {
        UpgradesController* row;
        ButtonUpgradesItem* button;
        eng::Text* cost;
        eng::Image* bar;
    };
    // Builds an upgrade row with the controller on the row itself and the button one level down,
    // under "AllElements" with the labels and the bar. Both get the same code and labels, so a
    // press on the button shows in what the row displays.
    UpgradeRow UpgradeRowOf(int code) {
        eng::SceneObject* row = Make("Row");
        eng::SceneObject* elements = Make("AllElements", row);
        eng::Text* cost = Label("TextCost", elements);
        eng::Text* note = Label("TextNote", elements);
        eng::Image* bar = Make("Bar", elements)->AddComponent<eng::Image>();
        auto* controller = row->AddConfigured<UpgradesController>([&](UpgradesController& c) {
            c.codeItem = code;
            c.progressBox = bar;
            c.textCost = cost;
            c.textNote = note;
        });
        auto* upgrade =
            Make("ButtonBuy", elements)->AddConfigured<ButtonUpgradesItem>([&](ButtonUpgradesItem& b) {
                b.codeItem = code;
                // The button takes the bar's scene object while the controller takes its Image
                // component; both refer to the same bar.
                b.progressBox = &bar->Object();
                b.textCost = cost;
                b.textNote = note;
                b.textCoin = coins;
                b.NecPanel = refusal;
            });
        world.RunFrame(0.02f);
        return {controller, upgrade, cost, bar};
    }

    eng::Text* coins = nullptr;
    eng::SceneObject* refusal = nullptr;
};

// Having exactly the price must be enough, so the check for coins has to accept equality. Coins
// and item must also go out in a single save: with two, an interruption between them could keep
// the payment and lose the item, or the reverse.
TEST_F(ShopTest, BuyingWithExactlyThePriceLeavesNoCoinsAndIsSavedWithTheItemInOneSave) {
    struct Case {
        int code;
        int* count;
        const char* key;
    };
    const Case cases[] = {{ShopTable::hoverboard, &Modules::totalSkis, "SaveSkis"},
                          {ShopTable::headStart, &Modules::totalHeadStart, "SaveHeadStart"},
                          {ShopTable::scoreBooster, &Modules::totalScoreBooster, "SaveScoreBooster"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        BuyRow row = BuyRowOf(c.code);
        const int price = ShopTable::BuyCost(c.code);
        EXPECT_EQ(row.cost->text, std::to_string(price));
        Modules::totalCoin = price;
        *c.count = 2;
        // Read after the row is built and the globals are set, so the difference counts only the
        // saves made by the press.
        const int saves = store->SaveCount();
        row.button->ButtonClick();
        EXPECT_EQ(Modules::totalCoin, 0);
        EXPECT_EQ(*c.count, 3);
        EXPECT_EQ(store->SaveCount(), saves + 1) << "the coins and the item went to the store apart";
        // Goes back to what was last saved, so the values read next are those the save kept and
        // not writes still pending.
        store->RevertToSaved();
        EXPECT_EQ(Saved("SaveCoin"), "0");
        EXPECT_EQ(Saved(c.key), "3");
        EXPECT_EQ(coins->text, "0");
        EXPECT_EQ(row.note->text, "Total: 3");
        EXPECT_FALSE(refusal->IsShown());
    }
}

// The boundary from the other side: at price - 1 the press must change neither coins nor count and
// must not save, so a refusal leaves no trace but the panel.
TEST_F(ShopTest, OneCoinShortChargesNothingAndShowsThePanel) {
    BuyRow row = BuyRowOf(ShopTable::headStart);
    Modules::totalCoin = ShopTable::BuyCost(ShopTable::headStart) - 1;
    const int saves = store->SaveCount();
    row.button->ButtonClick();
    EXPECT_EQ(Modules::totalCoin, ShopTable::BuyCost(ShopTable::headStart) - 1);
    EXPECT_EQ(Modules::totalHeadStart, 0);
    EXPECT_EQ(store->SaveCount(), saves);
    EXPECT_TRUE(refusal->IsShown());
}

// Starts one below each limit, so the first press reaches it (9 to 10 for headStart) and the
// second must be refused. Limits differ by item, which is why each case carries its own.
TEST_F(ShopTest, AtTheLimitTheNextPressSaysMaximumNumberInRedForASecond) {
    struct Case {
        int code;
        int* count;
        int limit;
    };
    const Case cases[] = {{ShopTable::headStart, &Modules::totalHeadStart, 10},
                          {ShopTable::scoreBooster, &Modules::totalScoreBooster, 7},
                          {ShopTable::hoverboard, &Modules::totalSkis, 9999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        BuyRow row = BuyRowOf(c.code);
        // Kept before any press, while the note still has its normal colour.
        const eng::Color normal = row.note->color;
        *c.count = c.limit - 1;
        Modules::totalCoin = 1000000;
        row.button->ButtonClick();
        EXPECT_EQ(*c.count, c.limit) << "the last one is bought";
        // Taken between the presses, so the later comparison shows that the refused one cost
        // nothing.
        const int left = Modules::totalCoin;
        row.button->ButtonClick();
        EXPECT_EQ(*c.count, c.limit);
        EXPECT_EQ(Modules::totalCoin, left);
        EXPECT_EQ(row.note->text, "Maximum number");
        EXPECT_EQ(row.note->color, (eng::Color{1, 0, 0, 1}));
        // A little over the second the warning lasts; the note must then show the total again in
        // its old colour.
        Wait(1.1f);
        EXPECT_EQ(row.note->text, "Total: " + std::to_string(c.limit));
        EXPECT_EQ(row.note->color, normal);
    }
}

// Label text is for display and gets replaced by messages, so it must not be read back as a price.
// If "-99999" were parsed, buying would add coins, and "0" would make the item free.
TEST_F(ShopTest, ThePriceComesFromTheTableWhateverTheLabelSays) {
    BuyRow row = BuyRowOf(ShopTable::hoverboard);
    UpgradeRow up = UpgradeRowOf(ShopTable::magnet);
    for (const char* label : {"NOT ENOUGH", "-99999", "SELECTED", "0", ""}) {
        SCOPED_TRACE(label);
        Modules::totalCoin = 600;
        row.cost->text = label;
        row.button->ButtonClick();
        EXPECT_EQ(Modules::totalCoin, 600 - ShopTable::BuyCost(ShopTable::hoverboard));
        // One below the 500 that level 0 costs, so an upgrade that goes through here must have
        // used a price other than the table's.
        Modules::totalCoin = 499;
        Modules::levelUpgradeMagnet = 0;
        up.cost->text = label;
        up.button->ButtonClick();
        EXPECT_EQ(Modules::totalCoin, 499) << "an upgrade was had for less than its cost";
        EXPECT_EQ(Modules::levelUpgradeMagnet, 0);
    }
}

TEST_F(ShopTest, PackagesSellNothingOnTheDesktop) {
    for (int code : {ShopTable::coinPackage, ShopTable::keyPackage}) {
        BuyRow row = BuyRowOf(code);
        // A plausible, affordable price on the label: a button that read it would take 100 of the
        // 5000 coins.
        row.cost->text = "100";
        Modules::totalCoin = 5000;
        Modules::totalKey = 3;
        row.button->ButtonClick();
        EXPECT_EQ(Modules::totalCoin, 5000);
        EXPECT_EQ(Modules::totalKey, 3);
        EXPECT_FALSE(refusal->IsShown());
    }
}

// A chest box is not stocked up like the other items: paying for it leads straight to the box
// page. The press one coin short comes first, to show that a refusal does not open that page.
TEST_F(ShopTest, AChestBoxIsPaidAndOpenedAtOnceThenTheBoxPageReturnsToTheShop) {
    BuyRow row = BuyRowOf(ShopTable::chestBox);
    EXPECT_EQ(row.note->text, "Use right after purchase");
    // The shop page has to be showing beforehand, or its being hidden after the purchase would
    // prove nothing.
    pages::Show(Modules::containShopItem, true);
    const int price = ShopTable::BuyCost(ShopTable::chestBox);
    Modules::totalCoin = price - 1;
    row.button->ButtonClick();
    EXPECT_TRUE(refusal->IsShown());
    EXPECT_EQ(Starts(Modules::containOpenBox), 0);
    refusal->SetShown(false);

    Modules::totalCoin = price;
    row.button->ButtonClick();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Saved("SaveCoin"), "0");
    EXPECT_EQ(Modules::totalMysteryBox, 1);
    // Tells the box page where to go when it is done, so the player lands back in the shop.
    EXPECT_EQ(Modules::nextPageOpenBox, "ShopItems");
    EXPECT_TRUE(Shown(Modules::containOpenBox));
    EXPECT_FALSE(Shown(Modules::containShopItem));
    EXPECT_EQ(Starts(Modules::containOpenBox), 1);
}

TEST_F(ShopTest, UpgradingFromNineReachesTheTopWhichShowsMaximumAndRefusesQuietly) {
    UpgradeRow up = UpgradeRowOf(ShopTable::magnet);
    Modules::levelUpgradeMagnet = 9;
    // The row was built before the level was set to 9, so it is told to load again before its cost
    // and bar are checked. The bar shows level / 10, hence 0.9.
    up.row->LoadDataNow();
    EXPECT_EQ(up.cost->text, "256000");
    EXPECT_FLOAT_EQ(up.bar->fillAmount, 0.9f);
    Modules::totalCoin = 256000;
    up.button->ButtonClick();
    EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
    EXPECT_EQ(Modules::totalCoin, 0);
    store->RevertToSaved();
    EXPECT_EQ(Saved("SaveLevelMagnet"), "10");
    EXPECT_EQ(Saved("SaveCoin"), "0");
    EXPECT_EQ(up.cost->text, "Maximum level");
    EXPECT_FLOAT_EQ(up.bar->fillAmount, 1.0f);

    // More than enough coins on purpose: level 10 still has a cost of 256000 in the table, so only
    // a check of the level itself can stop this press.
    Modules::totalCoin = 1000000;
    const int saves = store->SaveCount();
    up.button->ButtonClick();
    EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
    EXPECT_EQ(Modules::totalCoin, 1000000);
    EXPECT_EQ(store->SaveCount(), saves);
    EXPECT_FALSE(refusal->IsShown()) << "the top level is no refusal";
}

// Ties each code to its level variable and save key. The level variables are not reset between
// cases, so a row that also raised another row's level would upset that row's own case.
TEST_F(ShopTest, EachUpgradeRowRaisesItsOwnPowerUpAndSavesIt) {
    struct Case {
        int code;
        int* level;
        const char* key;
    };
    const Case cases[] = {{ShopTable::jetpack, &Modules::levelUpgradeRocket, "SaveLevelRocket"},
                          {ShopTable::sneakers, &Modules::levelUpgradePower, "SaveLevelPower"},
                          {ShopTable::magnet, &Modules::levelUpgradeMagnet, "SaveLevelMagnet"},
                          {ShopTable::multiplier, &Modules::levelUpgradeXPoint, "SaveLevelXPoint"},
                          {ShopTable::hoverbike, &Modules::levelUpgradeCable, "SaveLevelCable"},
                          {ShopTable::board, &Modules::levelUpgradeSkis, "SaveLevelSkis"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        UpgradeRow up = UpgradeRowOf(c.code);
        // Pays exactly for two steps, 500 at level 0 and 1000 at level 1. The label then asks 2000
        // for the third, which the empty purse cannot pay.
        Modules::totalCoin = 1500;
        up.button->ButtonClick();
        up.button->ButtonClick();
        EXPECT_EQ(*c.level, 2);
        EXPECT_EQ(Modules::totalCoin, 0);
        EXPECT_EQ(Saved(c.key), "2");
        EXPECT_EQ(up.cost->text, "2000");
        EXPECT_FALSE(refusal->IsShown());
        up.button->ButtonClick();
        EXPECT_TRUE(refusal->IsShown()) << "one coin short is refused with the panel";
        EXPECT_EQ(*c.level, 2);
        // The next case expects the panel hidden after its two paid presses.
        refusal->SetShown(false);
    }
}

TEST_F(ShopTest, OpeningARowGrowsItInTenStepsAndClosesTheOtherOpenRow) {
    eng::SceneObject* list = Make("ListItems");
    std::vector<ButtonDownItem*> rows;
    for (int i = 0; i < 2; ++i) {
        eng::SceneObject* row = Make("Row", list);
        row->AddConfigured<eng::UiRect>([](eng::UiRect& r) { r.sizeDelta = {900, 80}; });
        // The opener sits two levels below its row, under "AllElements". The height helper below
        // climbs the same two parents to reach the row's UiRect.
        eng::SceneObject* opener = Make("OpenRow", Make("AllElements", row));
        rows.push_back(opener->AddConfigured<ButtonDownItem>([&](ButtonDownItem& d) { d.listItems = list; }));
    }
    world.RunFrame(0.02f);
    auto height = [&](int i) {
        return rows[static_cast<size_t>(i)]
            ->Object()
            .Parent()
            ->Parent()
            ->GetComponent<eng::UiRect>()
            ->sizeDelta.y;
    };
    rows[0]->ButtonClick();
    // If this second press counted as a toggle, the row would end closed and the checks after ten
    // frames would fail.
    rows[0]->ButtonClick();  // ignored while it runs
    Frames(10);
    EXPECT_TRUE(rows[0]->statusOpen);
    EXPECT_FLOAT_EQ(height(0), 160);
    // Only the second row is pressed; the first must shrink back to 80 during the same ten frames
    // in which the second grows to 160.
    rows[1]->ButtonClick();
    Frames(10);
    EXPECT_TRUE(rows[1]->statusOpen);
    EXPECT_FALSE(rows[0]->statusOpen);
    EXPECT_FLOAT_EQ(height(0), 80);
    EXPECT_FLOAT_EQ(height(1), 160);
}

TEST_F(ShopTest, OpeningTheShopShowsTheTotalsAndRowsAsTheyStandNow) {
    eng::SceneObject* camera = CameraOf(Modules::containShopItem);
    eng::SceneObject* buyPanel = Make("PanelBuyItem");
    eng::SceneObject* upgradePanel = Make("PanelUpgrades");
    auto* page = camera->AddConfigured<PageShopItems>([&](PageShopItems& p) {
        p.textCoin = coins;
        p.textKey = Label("TextKey");
        p.panelBuyItem = buyPanel;
        p.panelUpgrades = upgradePanel;
    });
    eng::Text* total = Label("Total", buyPanel);
    buyPanel->AddConfigured<BuyItemController>([&](BuyItemController& c) {
        c.codeItem = ShopTable::headStart;
        c.textTotal = total;
    });
    eng::Text* cost = Label("Cost", upgradePanel);
    upgradePanel->AddConfigured<UpgradesController>([&](UpgradesController& c) {
        c.codeItem = ShopTable::jetpack;
        c.textCost = cost;
    });
    // Lets the rows start with the old values first. The globals change only afterwards, so the
    // right text can appear only if opening the page refreshes the rows.
    world.RunFrame(0.02f);
    Modules::totalCoin = 1234;
    Modules::totalKey = 5;
    Modules::totalHeadStart = 4;
    Modules::levelUpgradeRocket = 3;
    Modules::indexLanguage = 3;  // German
    page->CallStart();
    EXPECT_EQ(coins->text, "1234");
    EXPECT_EQ(page->textKey->text, "5");
    EXPECT_EQ(total->text, LocalText(AllLanguages::shopTotal) + " 4");
    // Guards the line above, which would also pass if LocalText still gave the English word.
    EXPECT_NE(total->text, "Total: 4");
    // Level 3 costs 500 * 2^3 = 4000.
    EXPECT_EQ(cost->text, "4000");
    page->ButtonUpgradesClick();
    EXPECT_FALSE(buyPanel->IsShown());
    EXPECT_TRUE(upgradePanel->IsShown());
}

}  // namespace
}  // namespace zd::testing
