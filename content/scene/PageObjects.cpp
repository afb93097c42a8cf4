// The five pages beside the main one: characters, results, shop, new best score and mystery
// box. Each is a container, hidden until opened, with a "MainCamera" child (the page's camera,
// which carries the page's own component) and an interface whose buttons are named after the
// operations they stand for. The character and shop pages are built on their containers in
// HeroPageObjects.cpp and ShopPageObjects.cpp.

#include <string>
#include <vector>

#include "content/looks/Looks.h"
#include "content/scene/SceneParts.h"
#include "content/scene/StorePages.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"
#include "game/monetisation/reward_video_interface.h"
#include "game/state/EffectUpScore.h"
#include "game/ui/main/PageMainGame.h"
#include "game/ui/pages/ItemBonusInformation.h"
#include "game/ui/pages/PageAchievement.h"
#include "game/ui/pages/PageConstructHero.h"
#include "game/ui/pages/PageHighScore.h"
#include "game/ui/pages/PageOpenMysteryBox.h"
#include "game/ui/pages/PageShopItems.h"
#include "game/ui/pages/TabGroup.h"
#include "game/ui/pages/TextLoading.h"

namespace zd::scene {

namespace {

struct PageButton {
    const char* operation;
    const char* label;
    Anchor anchor;
    eng::Vec2 at;
    eng::Vec2 size;
};

eng::SceneObject* Page(SceneKit& kit, const char* name, const char* title, eng::Color background,
                       std::initializer_list<PageButton> buttons) {
    eng::SceneObject* page = kit.World().CreateObject(name);
    eng::SceneObject* camera = kit.Empty("MainCamera", page, {0, 2.5f, -7});
    camera->tag = "MainCamera";
    camera->SetLocalEuler({8, 0, 0});
    camera->AddConfigured<eng::Camera>([&](eng::Camera& c) {
        c.background = background;
        c.cullingMask = eng::kAllLayers & ~eng::Layers::Mask({"UI"});
    });
    const std::string_view prefix = "Contain";
    eng::SceneObject* canvas = kit.Canvas("Canvas" + std::string(name).substr(prefix.size()), page, 0);
    kit.TextRect("TextTitle", canvas, Anchor::Top(), {0, -60}, {900, 120}, title, 72, true);
    for (const PageButton& b : buttons) {
        // A button without a label is a tap area over the whole page.
        const eng::Color color = *b.label ? eng::Color{0.2f, 0.55f, 0.95f, 1} : eng::Color{1, 1, 1, 0};
        kit.Button(b.operation, canvas, b.anchor, b.at, b.size, nullptr, {}, b.label, color);
    }
    page->SetShown(false);
    return page;
}

eng::SceneObject* CanvasOf(eng::SceneObject* page) {
    for (eng::SceneObject* child : page->Children())
        if (child->name.starts_with("Canvas")) return child;
    return nullptr;
}

// A number that counts up when its page presents it.
eng::Text* CountingText(SceneKit& kit, eng::SceneObject* parent, const char* name, Anchor anchor,
                        eng::Vec2 at, int fontSize) {
    eng::Text* text = kit.TextRect(name, parent, anchor, at, {700, fontSize + 30.0f}, "0", fontSize);
    text->Object().AddComponent<EffectUpScore>();
    return text;
}

// --- Results page

// A count of what the player owns with its icon, in a top corner (coins right, keys left).
eng::Text* OwnedCount(SceneKit& kit, eng::SceneObject* canvas, const char* name, const char* icon,
                      bool right) {
    const Anchor corner = right ? Anchor::TopRight() : Anchor::TopLeft();
    const float side = right ? -1.0f : 1.0f;
    kit.Picture(kit.Rect(std::string(name) + "Icon", canvas, corner, {side * 40, -50}, {64, 64}),
                {1, 1, 1, 1}, kit.Sprite(icon));
    eng::Text* text = kit.TextRect(name, canvas, corner, {side * 120, -45}, {260, 70}, "0", 44);
    text->alignment = right ? eng::TextAlign::middleRight : eng::TextAlign::middleLeft;
    return text;
}

struct ListTab {
    const char* container;
    const char* loading;
    bool shown;
};

constexpr eng::Vec2 kListSize{700, 640};
// The lists stand left of the character preview, which stands at the right of the page.
constexpr eng::Vec2 kListAt{-110, -260};

// A leaderboard list: a viewport the player drags to scroll, its rows stacked under "Content",
// the first of them the row template "Item" (avatar, rank, name, score) that the score-server
// code copies for each record. Kept hidden; the page clones it into its tab.
eng::SceneObject* ListTemplate(SceneKit& kit, eng::SceneObject* canvas, const char* name) {
    eng::SceneObject* list = kit.Rect(name, canvas, Anchor::Center(), {0, 0}, kListSize);
    kit.Picture(list, {1, 1, 1, 0}, nullptr, true);
    list->AddComponent<eng::PointerArea>();
    eng::SceneObject* content = kit.Rect("Content", list, Anchor::Top(), {0, 0}, {kListSize.x, kListSize.y});
    content->AddConfigured<eng::VerticalLayout>([](eng::VerticalLayout& l) { l.spacing = 6; });
    list->AddConfigured<eng::ScrollArea>([&](eng::ScrollArea& s) { s.content = content; });
    eng::SceneObject* item = kit.Rect("Item", content, Anchor::Top(), {0, 0}, {kListSize.x - 20, 84});
    kit.Picture(item, {1, 1, 1, 1});
    item->AddComponent<eng::CanvasGroup>();
    kit.TextRect("Index", item, Anchor::Left(), {20, 0}, {80, 70}, "1", 36)->color = {0.2f, 0.2f, 0.25f, 1};
    kit.Picture(kit.Rect("Avatar", item, Anchor::Left(), {110, 0}, {72, 72}), {1, 1, 1, 1},
                kit.Sprite("iconAvatarNull"));
    eng::Text* player = kit.TextRect("Name", item, Anchor::Left(), {200, 0}, {300, 70}, "", 36);
    player->color = {0.1f, 0.1f, 0.15f, 1};
    player->alignment = eng::TextAlign::middleLeft;
    player->richText = false;
    eng::Text* score = kit.TextRect("Score", item, Anchor::Right(), {-20, 0}, {160, 70}, "0", 36);
    score->color = {0.1f, 0.1f, 0.15f, 1};
    score->alignment = eng::TextAlign::middleRight;
    list->SetShown(false);
    return list;
}

void SetUpResults(SceneKit& kit, eng::SceneObject* root) {
    eng::SceneObject* canvas = CanvasOf(root);
    auto* page = root->FindChild("MainCamera")->AddConfigured<PageAchievement>([&](PageAchievement& p) {
        // What the player owns, in the top corners beside the title.
        p.textKey = OwnedCount(kit, canvas, "TextKey", "key", false);
        p.textCoin = OwnedCount(kit, canvas, "TextCoin", "item:0", true);
        // The run's figures on a dark panel below the tabs, so white figures stand out from the
        // light sky of the page (well over 4.5:1).
        kit.Picture(kit.Rect("PanelFigures", canvas, Anchor::Top(), {0, -375}, {600, 480}),
                    {0.04f, 0.07f, 0.16f, 0.78f});
        kit.TextRect("TextScore", canvas, Anchor::Top(), {0, -390}, {700, 60}, "SCORE", 40, true);
        p.textHighScore = CountingText(kit, canvas, "TextHighScore", Anchor::Top(), {0, -445}, 80);
        kit.TextRect("TextCoins", canvas, Anchor::Top(), {0, -560}, {700, 60}, "COINS", 40, true);
        p.textHighCoin = CountingText(kit, canvas, "TextHighCoin", Anchor::Top(), {0, -615}, 64);
        kit.TextRect("TextBest", canvas, Anchor::Top(), {0, -720}, {700, 50}, "BEST", 32, true);
        p.fbScore = kit.TextRect("FbScore", canvas, Anchor::Top(), {0, -770}, {700, 60}, "0", 40);
        // The offer's holder shows the button only while a rewarded video is ready.
        eng::SceneObject* holder =
            kit.Rect("DoubleCoinsOffer", canvas, Anchor::Bottom(), {0, 230}, {420, 120});
        eng::SceneObject* offer = kit.Button("DoubleCoins", holder, Anchor::Center(), {0, 0}, {420, 120},
                                             nullptr, {}, "DOUBLE COINS", p.colorBlinkCoinA);
        p.doubleCoin = offer->GetComponent<eng::Button>();
        // The run just played, played again (shown when there is one to watch).
        p.watchAgain = kit.Button("WatchAgain", canvas, Anchor::Bottom(), {-385, 230}, {270, 100}, nullptr,
                                  {}, "WATCH AGAIN");
        // The character stands to the right of the figures, turned to the viewer.
        p.pointShowHero = {1.3f, 0.8f, -1.0f};
        p.scaleShowHero = {1, 1, 1};
    });
    eng::SceneObject* holder = canvas->FindChild("DoubleCoinsOffer");
    eng::SceneObject* button = holder->FindChild("DoubleCoins");
    auto* video = holder->AddConfigured<reward_video_interface>([&](reward_video_interface& r) {
        r.is_double_coins = true;
        r.offer = button;
    });
    SceneKit::Bind(button, page, "DoubleCoins");
    SceneKit::Bind(button, video, "double_coins_pressed");
    SceneKit::Bind(page->watchAgain.Get(), page, "WatchAgain");

    // The lists of the three tabs are built by the score-server code; each tab shows its loading
    // indicator until then. The world tab is the one shown first.
    const ListTab tabs[] = {{"ParentListFriend", nullptr, false},
                            {"ParentListCountry", "PanelLoadingC", false},
                            {"ParentListWorld", "PanelLoadingB", true},
                            {"ParentListMultiplayer", "PanelLoadingD", false}};
    std::vector<eng::SceneObject*> containers, indicators;
    for (const ListTab& tab : tabs) {
        // Below the run's figures, above the offer and the navigation.
        eng::SceneObject* list = kit.Rect(tab.container, canvas, Anchor::Center(), kListAt, kListSize);
        list->SetShown(tab.shown);
        containers.push_back(list);
        if (!tab.loading) continue;
        eng::SceneObject* loading = kit.Rect(tab.loading, list, Anchor::Center(), {0, 0}, {600, 100});
        eng::Text* text = kit.TextRect("TextLoading", loading, Anchor::Center(), {0, 0}, {600, 100}, "", 48);
        text->Object().AddComponent<TextLoading>();
        indicators.push_back(loading);
    }
    page->parentListFriend = containers[0];
    page->parentListCountry = containers[1];
    page->parentListWorld = containers[2];
    page->parentListMultiplayer = containers[3];
    page->panelLoadingC = indicators[0];
    page->panelLoadingB = indicators[1];
    page->panelLoadingD = indicators[2];
    // The lists lie in their tab's container at its origin.
    page->listTempCountry = ListTemplate(kit, canvas, "ListTempCountry");
    page->listTempWorld = ListTemplate(kit, canvas, "ListTempWorld");
    page->listTempMultiplayer = ListTemplate(kit, canvas, "ListTempMultiplayer");

    for (const char* operation : {"ButtonTopWorldClick", "ButtonTopCountryClick", "ButtonTopMultiplayerClick",
                                  "ButtonGoHomeClick", "ButtonShopClick", "ButtonPlayClick"})
        SceneKit::Bind(canvas->FindChild(operation), page, operation);
    // The chosen tab looks chosen; the world tab, shown first, to begin with.
    auto* tabGroup = canvas->AddComponent<TabGroup>();
    int index = 0;
    for (const char* operation :
         {"ButtonTopWorldClick", "ButtonTopCountryClick", "ButtonTopMultiplayerClick"}) {
        eng::SceneObject* tab = canvas->FindChild(operation);
        tabGroup->tabs.push_back(tab);
        SceneKit::Bind(tab, tabGroup, "TabGroup.Select", index++);
    }
}

// --- New best page

// The street the new best is run in on: the road with its rails, buildings down both sides
// fading into the page's colour, as a run's track looks, so the page is a place and not a
// bare backdrop. Boxes only: the page is drawn while nothing else is.
void HighScoreStreet(SceneKit& kit, eng::SceneObject* root) {
    eng::SceneObject* street = kit.Empty("Street", root);
    const eng::Color road{0.42f, 0.42f, 0.45f, 1}, rail{0.55f, 0.42f, 0.3f, 1};
    kit.Shape("Road", street, eng::Shape::box, {0, -0.2f, 25}, {15, 1, 70}, road);
    for (int lane = -1; lane <= 1; ++lane)
        for (float side : {-0.8f, 0.8f})
            kit.Shape("Rail", street, eng::Shape::box, {5.0f * static_cast<float>(lane) + side, 0.33f, 25},
                      {0.15f, 0.06f, 70}, rail);
    constexpr float kHeights[] = {14, 9, 18, 11, 16, 12};
    for (int side = -1; side <= 1; side += 2)
        for (int b = 0; b < 6; ++b) {
            const float h = kHeights[(b + (side > 0 ? 3 : 0)) % 6];
            const float shade = 0.5f + 0.06f * static_cast<float>((b * 5 + side + 7) % 5);
            kit.Shape("Building", street, eng::Shape::box,
                      {static_cast<float>(side) * 14.0f, 0.5f * h, 2.0f + 11.0f * static_cast<float>(b)},
                      {12, h, 10}, {shade, shade * 0.9f, shade * 0.8f, 1});
        }
}

void SetUpHighScore(SceneKit& kit, eng::SceneObject* root) {
    HighScoreStreet(kit, root);
    eng::SceneObject* canvas = CanvasOf(root);
    auto* page = root->FindChild("MainCamera")->AddConfigured<PageHighScore>([&](PageHighScore& p) {
        p.textTitleHighScore = canvas->FindChild("TextTitle")->GetComponent<eng::Text>();
        p.textHighScore = CountingText(kit, canvas, "TextHighScore", Anchor::Top(), {0, -220}, 110);
        p.textTapToContinue = kit.TextRect("TextTapToContinue", canvas, Anchor::Bottom(), {0, 160}, {800, 80},
                                           "Tap to continue", 48, true);
        // The character runs in from the left and stops in the middle, facing its way.
        p.pointBeginHero = {-5.0f, 0.3f, -2.5f};
        p.angleBeginHero = {0.0f, 90.0f, 0.0f};
        p.pointShowHero = {0.0f, 0.3f, -2.5f};
    });
    SceneKit::Bind(canvas->FindChild("TapToContinue"), page, "TapToContinue");
}

// --- Mystery box page

struct Prize {
    const char* name;
    const char* look;
    eng::Vec3 size;    // the look is fitted to this box
    eng::Vec2 amount;  // smallest and largest
};

// The prizes in the order of their kinds: coins, keys, hoverboards, head starts, score boosters.
// Coins are paid in hundreds. A zero extent keeps the look's own proportion on that axis.
const Prize kPrizes[PageOpenMysteryBox::kPrizeCount] = {
    {"PrizeCoins", "coin", {1.0f, 1.0f, 0.0f}, {100, 1000}},
    {"PrizeKeys", "key", {0.0f, 1.1f, 0.0f}, {1, 3}},
    {"PrizeHoverboards", "hoverboard", {1.4f, 0.0f, 0.0f}, {1, 3}},
    {"PrizeHeadStarts", "hoverbike", {0.0f, 1.1f, 0.0f}, {1, 2}},
    {"PrizeScoreBoosters", "scoreDouble", {0.0f, 1.0f, 0.0f}, {1, 2}},
};

// Rays of light behind the box, turned about the view axis: a glow without a picture.
void AuraRays(SceneKit& kit, eng::SceneObject* aura) {
    constexpr int kRays = 8;
    for (int i = 0; i < kRays; ++i) {
        eng::SceneObject* ray = kit.Shape("Ray", aura, eng::Shape::quad, eng::Vec3(0.0f), {0.22f, 2.8f, 1},
                                          {1.0f, 0.86f, 0.3f, 0.55f});
        ray->SetLocalEuler({0, 0, 180.0f * static_cast<float>(i) / kRays});
        auto* shape = ray->GetComponent<eng::MeshShape>();
        shape->castShadow = false;
        shape->material->unlit = true;
    }
}

const eng::Vec3 kBoxPoint{0.0f, 1.6f, -3.0f};

eng::SceneObject* Animated(SceneKit& kit, eng::SceneObject* o) {
    o->AddConfigured<eng::StateMachine>([&](eng::StateMachine& m) { m.graph = kit.PanelGraph(); });
    return o;
}

void SetUpOpenBox(SceneKit& kit, SceneParts& parts, eng::SceneObject* root) {
    eng::SceneObject* canvas = CanvasOf(root);
    eng::SceneObject* holder = kit.Empty("MysteryBoxTemplates", parts.templates);
    eng::SceneObject* box = Animated(kit, kit.Empty("MysteryBox", holder, kBoxPoint));
    Looks::BuildFitted("mysteryBox", *box, {1.1f, 1.1f, 1.1f});
    eng::SceneObject* aura =
        Animated(kit, kit.Empty("EffectAura", holder, kBoxPoint + eng::Vec3(0, 0, 0.6f)));
    AuraRays(kit, aura);
    eng::SceneObject* burst = kit.Empty("EffectExplosion", holder, kBoxPoint);
    burst->AddConfigured<eng::ParticleEffect>([](eng::ParticleEffect& p) {
        p.look = "revive";
        p.duration = 1.0f;
        p.playOnShow = true;
        p.burst = 40;
    });

    auto* page = root->FindChild("MainCamera")->AddConfigured<PageOpenMysteryBox>([&](PageOpenMysteryBox& p) {
        for (const Prize& prize : kPrizes) {
            eng::SceneObject* o = kit.Empty(prize.name, holder);
            Looks::BuildFitted(prize.look, *o, prize.size);
            o->AddConfigured<ItemBonusInformation>([&](ItemBonusInformation& info) {
                info.codeItem = static_cast<int>(p.listItemBonus.size());
                info.indexInfo = static_cast<int>(p.listItemBonus.size());
                info.valueItem = prize.amount;
            });
            p.listItemBonus.emplace_back(o);
        }
        p.containItemBonus = Animated(kit, kit.Empty("ContainItemBonus", root, kBoxPoint));
        p.mysteryBox = box;
        p.effectAura = aura;
        p.effectExplosion = burst;
        p.textKey = OwnedCount(kit, canvas, "TextKey", "key", false);
        p.textCoin = OwnedCount(kit, canvas, "TextCoin", "item:0", true);
        // The boxes still to open, under the title.
        kit.Picture(kit.Rect("TextBoxIcon", canvas, Anchor::Top(), {-50, -160}, {64, 64}), {1, 1, 1, 1},
                    kit.Sprite("item:10"));
        p.textBox = kit.TextRect("TextBox", canvas, Anchor::Top(), {40, -158}, {120, 70}, "0", 44);
        p.textTitleItem =
            kit.TextRect("TextTitleItem", canvas, Anchor::Bottom(), {0, 520}, {900, 90}, "", 60);
        p.textNoteItem = kit.TextRect("TextNoteItem", canvas, Anchor::Bottom(), {0, 420}, {900, 90}, "", 40);
        p.textStatus = kit.TextRect("TextStatus", canvas, Anchor::Bottom(), {0, 200}, {900, 90}, "", 52);
    });
    SceneKit::Bind(canvas->FindChild("TapScene"), page, "TapScene");
}

}  // namespace

void BuildPageObjects(SceneKit& kit, SceneParts& parts) {
    PageMainGame& page = *parts.page;
    const eng::Vec2 wide{300, 130};
    page.containHeroConstruct =
        Page(kit, "ContainHeroConstruct", "CHARACTERS", {0.25f, 0.3f, 0.45f, 1},
             {{"ButtonBuyHeroClick", "CHARACTERS", Anchor::Top(), {-200, -220}, {380, 110}},
              {"ButtonBuySkisClick", "HOVERBOARDS", Anchor::Top(), {200, -220}, {380, 110}},
              {"ButtonGoHomeClick", "HOME", Anchor::Bottom(), {-350, 60}, wide},
              {"ButtonRankClick", "TOP RUN", Anchor::Bottom(), {0, 60}, wide},
              {"ButtonPlayClick", "PLAY", Anchor::Bottom(), {350, 60}, wide}});
    page.containAchievement = Page(kit, "ContainAchievement", "RESULTS", {0.2f, 0.25f, 0.4f, 1},
                                   {{"ButtonTopWorldClick", "WORLD", Anchor::Top(), {-330, -220}, wide},
                                    {"ButtonTopCountryClick", "COUNTRY", Anchor::Top(), {0, -220}, wide},
                                    {"ButtonTopMultiplayerClick", "ONLINE", Anchor::Top(), {330, -220}, wide},
                                    {"ButtonGoHomeClick", "HOME", Anchor::Bottom(), {-350, 60}, wide},
                                    {"ButtonShopClick", "SHOP", Anchor::Bottom(), {0, 60}, wide},
                                    {"ButtonPlayClick", "PLAY", Anchor::Bottom(), {350, 60}, wide}});
    page.containShopItem = Page(kit, "ContainShopItem", "SHOP", {0.3f, 0.25f, 0.4f, 1},
                                {{"ButtonBuyItemClick", "ITEMS", Anchor::Top(), {-200, -220}, {380, 110}},
                                 {"ButtonUpgradesClick", "UPGRADES", Anchor::Top(), {200, -220}, {380, 110}},
                                 {"ButtonGoHomeClick", "HOME", Anchor::Bottom(), {-350, 60}, wide},
                                 {"ButtonRankClick", "TOP RUN", Anchor::Bottom(), {0, 60}, wide},
                                 {"ButtonPlayClick", "PLAY", Anchor::Bottom(), {350, 60}, wide}});
    page.containHighScore = Page(kit, "ContainHighScore", "NEW HIGH SCORE", {0.35f, 0.2f, 0.3f, 1},
                                 {{"TapToContinue", "", Anchor::Stretch(), {0, 0}, {0, 0}}});
    page.containOpenBox = Page(kit, "ContainOpenBox", "MYSTERY BOX", {0.3f, 0.2f, 0.35f, 1},
                               {{"TapScene", "", Anchor::Stretch(), {0, 0}, {0, 0}}});

    SetUpCharactersPage(kit, parts, page.containHeroConstruct.Get());
    SetUpShopPage(kit, page.containShopItem.Get());
    SetUpResults(kit, page.containAchievement.Get());
    SetUpHighScore(kit, page.containHighScore.Get());
    SetUpOpenBox(kit, parts, page.containOpenBox.Get());
}

}  // namespace zd::scene
