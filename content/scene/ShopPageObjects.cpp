// The shop page: a buy panel and an upgrade panel of rows, each row a line of widgets that
// grows to show its description when its name is tapped. Prices are ShopTable's; the rows of
// the coin and key packages are left out, as the desktop has no store to sell them.

#include <string>

#include "content/scene/StorePages.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalLayout.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/EffectUpScore.h"
#include "game/ui/pages/ButtonBuyItem.h"
#include "game/ui/pages/ButtonDownItem.h"
#include "game/ui/pages/ButtonUpgradesItem.h"
#include "game/ui/pages/BuyItemController.h"
#include "game/ui/pages/PageShopItems.h"
#include "game/ui/pages/ShopTable.h"
#include "game/ui/pages/UpgradesController.h"

namespace zd::scene {

// Builds the shop's widgets on a page object that already has its canvas and "MainCamera" child,
// and wires them to their components by message. SetUpShopPage makes the page component first,
// because rows register their labels with it, then the counters, the two panels and the refusal
// panel, and the rows last, since their buttons keep pointers to the coin counter and the refusal
// panel. Row builds what both lists share; BuyPanel and UpgradePanel add the price, controller and
// button, joined by one ShopTable code. PageCanvas, CornerCount and NotEnoughCoinsPanel are
// declared in StorePages.h for use outside the shop too.
eng::SceneObject* PageCanvas(eng::SceneObject* page) {
    for (eng::SceneObject* child : page->Children())
        if (child->name.starts_with("Canvas")) return child;
    return nullptr;
}

eng::Text* CornerCount(SceneKit& kit, eng::SceneObject* canvas, const char* name, const char* icon,
                       bool right) {
    const Anchor corner = right ? Anchor::TopRight() : Anchor::TopLeft();
    // Offsets point inwards from either corner. On the left the icon spans 40 to 104 from the edge
    // and the text starts at 120; on the right the same distances are negative.
    const float side = right ? -1.0f : 1.0f;
    kit.Picture(kit.Rect(std::string(name) + "Icon", canvas, corner, {side * 40, -50}, {64, 64}),
                {1, 1, 1, 1}, kit.Sprite(icon));
    eng::Text* text = kit.TextRect(name, canvas, corner, {side * 120, -45}, {260, 70}, "0", 44);
    text->alignment = right ? eng::TextAlign::middleRight : eng::TextAlign::middleLeft;
    return text;
}

eng::SceneObject* NotEnoughCoinsPanel(SceneKit& kit, eng::SceneObject* canvas, const char* name,
                                      eng::Component* page) {
    eng::SceneObject* panel = kit.Fill(name, canvas);
    // The dimming picture takes raycasts over the whole canvas, so taps land on it and not on the
    // rows behind.
    kit.Picture(panel, {0, 0, 0, 0.6f}, nullptr, true);
    eng::SceneObject* box = kit.Rect("Box", panel, Anchor::Center(), {0, 0}, {760, 460});
    kit.Picture(box, {0.16f, 0.2f, 0.34f, 1}, kit.Sprite("button"));
    kit.Picture(kit.Rect("CoinIcon", box, Anchor::Top(), {0, -40}, {110, 110}), {1, 1, 1, 1},
                kit.Sprite("item:0"));
    kit.TextRect("TextNotEnough", box, Anchor::Center(), {0, 10}, {700, 90}, "Not enough coins!", 52, true);
    // The button's name is also the message it sends, so `page` must be a component that handles
    // "GoHome_NecPanelClicked".
    kit.Button("GoHome_NecPanelClicked", box, Anchor::Bottom(), {0, 40}, {320, 110}, page, {}, "OKAY");
    panel->SetShown(false);
    return panel;
}

namespace {

constexpr float kRowWidth = 980;
constexpr float kRowHeight = 170;
// An open row gains 110 over kRowHeight, room for the description, which is 90 tall and sits 15
// above the row's bottom edge.
constexpr float kOpenHeight = 280;

// What a panel needs to finish a row: `row` carries the controller, while `elements` holds the
// widgets that stay in view whether the row is open or closed.
struct RowParts {
    eng::SceneObject* row;
    eng::SceneObject* elements;
    eng::Text* detail;
};

// A row of a panel's list: a background, its icon and name on a tap area that opens it, and
// its description below, shown while open.
RowParts Row(SceneKit& kit, PageShopItems& page, eng::SceneObject* list, const char* name, const char* icon,
             const LanguageTable& title, const LanguageTable& detail) {
    eng::SceneObject* row =
        kit.Rect(std::string("Row") + name, list, Anchor::Top(), {0, 0}, {kRowWidth, kRowHeight});
    kit.Picture(row, {0.18f, 0.16f, 0.3f, 0.92f}, kit.Sprite("button"));
    // Pinned to the top at the closed height, so the icon, price and button keep their place when
    // the row below them grows.
    eng::SceneObject* elements = kit.Rect("AllElements", row, Anchor::Top(), {0, 0}, {kRowWidth, kRowHeight});
    kit.Picture(kit.Rect("Icon", elements, Anchor::Left(), {20, 0}, {120, 120}), {1, 1, 1, 1},
                kit.Sprite(icon));
    eng::Text* titleText = kit.TextRect("TextTitle", elements, Anchor::Left(), {160, 30}, {480, 60}, "", 36);
    titleText->alignment = eng::TextAlign::middleLeft;
    eng::Text* detailText =
        kit.TextRect("TextDetail", row, Anchor::Bottom(), {0, 15}, {kRowWidth - 60, 90}, "", 30);
    detailText->Object().SetShown(false);
    // The page is given the address of each language table, not its text, so the tables must
    // outlive the page. Both labels start empty for that reason.
    page.localLabels.push_back({titleText, &title});
    page.localLabels.push_back({detailText, &detail});

    // The icon and name open the row; the arrow says it can.
    eng::SceneObject* down =
        kit.Rect(std::string("Open") + name, elements, Anchor::Left(), {10, 0}, {560, 150});
    // Fully transparent but open to raycasts: it gives the button an area to be tapped without
    // covering the icon and name.
    kit.Picture(down, {1, 1, 1, 0}, nullptr, true);
    // Must come before the Bind below, which attaches the operation to this button.
    down->AddComponent<eng::Button>();
    kit.TextRect("Arrow", down, Anchor::Left(), {100, -50}, {40, 50}, "v", 36);
    auto* open = down->AddConfigured<ButtonDownItem>([&](ButtonDownItem& d) {
        d.listItems = list;
        d.minHeightItem = kRowHeight;
        d.maxHeightItem = kOpenHeight;
        d.detail = &detailText->Object();
    });
    SceneKit::Bind(down, open, "ButtonClick");
    return {row, elements, detailText};
}

// Puts the price at the row's right, ending 14 units short of the coin icon; aligned right, longer
// prices grow to the left. The text stays empty here and is handed to the row's components.
eng::Text* CostLabel(SceneKit& kit, eng::SceneObject* elements) {
    // UpgradePanel finds this object by the name "CostIcon", so the two must change together.
    kit.Picture(kit.Rect("CostIcon", elements, Anchor::Right(), {-20, 30}, {56, 56}), {1, 1, 1, 1},
                kit.Sprite("item:0"));
    eng::Text* cost = kit.TextRect("TextCost", elements, Anchor::Right(), {-90, 30}, {400, 60}, "", 38);
    cost->alignment = eng::TextAlign::middleRight;
    return cost;
}

eng::SceneObject* List(SceneKit& kit, eng::SceneObject* panel) {
    // Six closed rows with five gaps of 14 take 6 * 170 + 70 = 1090; one opened row adds 110,
    // which comes to exactly 1200.
    eng::SceneObject* list = kit.Rect("ListItems", panel, Anchor::Top(), {0, 0}, {kRowWidth, 1200});
    // Rows are all created at {0, 0}; the layout stacks them, so their order in the list is the
    // order they are made.
    list->AddConfigured<eng::VerticalLayout>([](eng::VerticalLayout& l) { l.spacing = 14; });
    return list;
}

// One line of the buy list. The tables are held by reference, so they must be lasting objects such
// as those of AllLanguages, never temporaries.
struct BuyRowLook {
    int code;
    const char* name;
    const char* icon;
    const LanguageTable& title;
    const LanguageTable& detail;
};

void BuyPanel(SceneKit& kit, PageShopItems& page, eng::SceneObject* panel, eng::Text* coins,
              eng::SceneObject* refusal) {
    eng::SceneObject* list = List(kit, panel);
    const BuyRowLook rows[] = {
        {ShopTable::hoverboard, "Hoverboard", "item:7", AllLanguages::shopHoverboard,
         AllLanguages::shopDetailHoverboard},
        {ShopTable::chestBox, "ChestBox", "item:10", AllLanguages::shopChestBox,
         AllLanguages::shopDetailChestbox},
        {ShopTable::headStart, "HeadStart", "item:9", AllLanguages::shopHeadStart,
         AllLanguages::shopDetailHeadstart},
        {ShopTable::scoreBooster, "ScoreBooster", "item:8", AllLanguages::shopScoreBooster,
         AllLanguages::shopDetailScoreBooster},
    };
    for (const BuyRowLook& look : rows) {
        RowParts r = Row(kit, page, list, look.name, look.icon, look.title, look.detail);
        eng::Text* total =
            kit.TextRect("TextTotal", r.elements, Anchor::Left(), {160, -35}, {420, 50}, "", 30);
        total->alignment = eng::TextAlign::middleLeft;
        total->color = {0.85f, 0.9f, 1, 1};
        eng::Text* cost = CostLabel(kit, r.elements);
        // The owned-count text is shared: the controller has it as textTotal and the buy button
        // below as textNote, so both work on the same label.
        r.row->AddConfigured<BuyItemController>([&](BuyItemController& c) {
            c.codeItem = look.code;
            c.textTotal = total;
        });
        // Made without a target because the component that handles the tap sits on the button
        // object itself, which exists only once this call returns. Bind connects them afterwards.
        eng::SceneObject* buy = kit.Button(std::string("Buy") + look.name, r.elements, Anchor::Right(),
                                           {-20, -45}, {200, 70}, nullptr, {}, "BUY", {0.25f, 0.7f, 0.3f, 1});
        auto* button = buy->AddConfigured<ButtonBuyItem>([&](ButtonBuyItem& b) {
            b.codeItem = look.code;
            b.textCost = cost;
            b.textNote = total;
            b.textCoin = coins;
            b.NotEnoughCOinsPanel = refusal;
        });
        SceneKit::Bind(buy, button, "ButtonClick");
    }
}

// There is no detail table here, as every upgrade row shows the same description,
// shopDetailUpgrades.
struct UpgradeRowLook {
    int code;
    const char* name;
    const char* icon;
    const LanguageTable& title;
};

void UpgradePanel(SceneKit& kit, PageShopItems& page, eng::SceneObject* panel, eng::Text* coins,
                  eng::SceneObject* refusal) {
    eng::SceneObject* list = List(kit, panel);
    // "Hoverboard" is in both lists under different codes: ShopTable::board here for the upgrade,
    // ShopTable::hoverboard in the buy list. Swapping them would tie the row to the wrong entry.
    const UpgradeRowLook rows[] = {
        {ShopTable::jetpack, "Jetpack", "item:4", AllLanguages::shopJetpack},
        {ShopTable::sneakers, "Sneakers", "item:2", AllLanguages::shopSneaker},
        {ShopTable::magnet, "Magnet", "item:3", AllLanguages::shopCoinMagnet},
        {ShopTable::multiplier, "Multiplier", "item:6", AllLanguages::shop2xMultiplier},
        {ShopTable::hoverbike, "Hoverbike", "item:11", AllLanguages::shopHoverbike},
        {ShopTable::board, "Hoverboard", "item:7", AllLanguages::shopHoverboard},
    };
    for (const UpgradeRowLook& look : rows) {
        RowParts r = Row(kit, page, list, look.name, look.icon, look.title, AllLanguages::shopDetailUpgrades);
        // The level bar: ten steps on a dark track.
        eng::SceneObject* track = kit.Rect("LevelBar", r.elements, Anchor::Left(), {160, -35}, {400, 30});
        kit.Picture(track, {0.08f, 0.08f, 0.15f, 1});
        eng::Image* fill = kit.Picture(kit.Fill("Fill", track), {0.3f, 0.85f, 0.35f, 1});
        // The fill stretches over the whole track, and horizontal filling lets its visible part
        // show the level without resizing the element.
        fill->fillMethod = eng::FillMethod::horizontal;
        eng::Text* cost = CostLabel(kit, r.elements);
        // Placed at the same spot as the level bar and made after it.
        eng::Text* note = kit.TextRect("TextNote", r.elements, Anchor::Left(), {160, -35}, {400, 40}, "", 28);
        r.row->AddConfigured<UpgradesController>([&](UpgradesController& c) {
            c.codeItem = look.code;
            // The controller gets the fill image, while the button's field of the same name gets
            // the whole track object. They are not interchangeable.
            c.progressBox = fill;
            c.textCost = cost;
            c.textNote = note;
            c.costIcon = r.elements->FindChild("CostIcon");
        });
        eng::SceneObject* buy = kit.Button(std::string("Upgrade") + look.name, r.elements, Anchor::Right(),
                                           {-20, -45}, {200, 70}, nullptr, {}, "BUY", {0.25f, 0.7f, 0.3f, 1});
        auto* button = buy->AddConfigured<ButtonUpgradesItem>([&](ButtonUpgradesItem& b) {
            b.codeItem = look.code;
            b.progressBox = track;
            b.textCost = cost;
            b.textNote = note;
            b.textCoin = coins;
            b.NecPanel = refusal;
        });
        SceneKit::Bind(buy, button, "ButtonClick");
    }
}

}  // namespace

void SetUpShopPage(SceneKit& kit, eng::SceneObject* root) {
    eng::SceneObject* canvas = PageCanvas(root);
    // Needs a child named "MainCamera" on the root; the page component lives there, not on the
    // canvas.
    auto* page = root->FindChild("MainCamera")->AddComponent<PageShopItems>();
    page->textKey = CornerCount(kit, canvas, "TextKey", "key", false);
    page->textCoin = CornerCount(kit, canvas, "TextCoin", "item:0", true);
    eng::Text* best = kit.TextRect("TextHighScore", canvas, Anchor::Top(), {0, -170}, {600, 50}, "0", 34);
    best->Object().AddComponent<EffectUpScore>();
    page->textHighScore = best;

    eng::SceneObject* buyPanel =
        kit.Rect("PanelBuyItem", canvas, Anchor::Top(), {0, -350}, {kRowWidth, 1300});
    eng::SceneObject* upgradePanel =
        kit.Rect("PanelUpgrades", canvas, Anchor::Top(), {0, -350}, {kRowWidth, 1300});
    // The page starts with the buy list in view. The upgrade panel is still filled with rows below
    // while hidden.
    upgradePanel->SetShown(false);
    page->panelBuyItem = buyPanel;
    page->panelUpgrades = upgradePanel;
    // Over both panels: made after them, it is drawn over them.
    eng::SceneObject* refusal = NotEnoughCoinsPanel(kit, canvas, "NecPanel", page);
    page->NecPanel = refusal;
    // Both panels get the same coin counter and refusal panel, so a button in either list works on
    // the one total and the one message.
    BuyPanel(kit, *page, buyPanel, page->textCoin.Get(), refusal);
    UpgradePanel(kit, *page, upgradePanel, page->textCoin.Get(), refusal);

    // These buttons are expected on the canvas already, each named after its operation. One string
    // serves as both the child to find and the message to send, so renaming a button means
    // renaming the page's operation as well.
    for (const char* operation : {"ButtonBuyItemClick", "ButtonUpgradesClick", "ButtonGoHomeClick",
                                  "ButtonRankClick", "ButtonPlayClick"})
        SceneKit::Bind(canvas->FindChild(operation), page, operation);
}

}  // namespace zd::scene
