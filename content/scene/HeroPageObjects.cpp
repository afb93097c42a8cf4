// The characters and hoverboards page: a panel for each, with its list of buttons (a button
// template the page clones per model, its first child the sale badge), the description and the
// price-or-status button; the large preview stands in the page's 3D view above them. The list
// thumbnails are drawn by small views clipped to their buttons, over the interface.

#include <string>

#include "content/scene/StorePages.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/EffectUpScore.h"
#include "game/ui/pages/ChangeImageClick.h"
#include "game/ui/pages/PageConstructHero.h"
#include "game/ui/pages/ThumbnailView.h"

namespace zd::scene {

namespace {

struct PanelParts {
    eng::SceneObject* panel;
    eng::SceneObject* content;
    eng::SceneObject* itemTemp;
    eng::Text* value;
    eng::Text* note;
    eng::Image* sale;
};

// A list button to clone: its frame, the sale badge as its first child, and a tap that asks the
// page for `operation` with the button's code.
eng::SceneObject* ListButton(SceneKit& kit, eng::SceneObject* holder, const char* name, eng::Vec2 at,
                             eng::Vec2 size, const char* operation) {
    eng::SceneObject* b = kit.Rect(name, holder, Anchor::Top(), at, size);
    kit.Picture(b, {1, 1, 1, 1}, kit.Sprite("button"), true);
    kit.Picture(kit.Rect("IconSale", b, Anchor::TopRight(), {6, 6}, {48, 48}), {1, 1, 1, 0});
    b->AddComponent<eng::Button>();
    auto* change = b->AddConfigured<ChangeImageClick>([&](ChangeImageClick& c) {
        c.spriteFrontButton = kit.Sprite("button");
        c.spriteOriginButton = kit.Sprite("button");
        c.colorFontButton = {1.0f, 0.8f, 0.25f, 0.55f};
        c.colorOriginButton = {0.15f, 0.2f, 0.35f, 0.55f};
    });
    SceneKit::Bind(b, change, "ButtonClick", std::string(operation));
    return b;
}

PanelParts BuyPanel(SceneKit& kit, eng::SceneObject* canvas, eng::SceneObject* templates, const char* name,
                    const char* itemName, const char* chooseOperation, const char* buyOperation,
                    eng::Vec2 buttonSize, eng::Vec2 firstAt, PageConstructHero* page) {
    PanelParts p{};
    p.panel = kit.Fill(name, canvas);
    p.content = kit.Rect("Content", p.panel, Anchor::Top(), {0, -350}, {1000, 360});
    p.itemTemp = ListButton(kit, templates, itemName, firstAt, buttonSize, chooseOperation);
    p.note = kit.TextRect("TextNote", p.panel, Anchor::Right(), {-40, -120}, {470, 380}, "", 30);
    p.note->alignment = eng::TextAlign::upperLeft;
    eng::SceneObject* buy =
        kit.Button(buyOperation, p.panel, Anchor::BottomRight(), {-40, 240}, {440, 130}, page);
    p.value = kit.TextRect("TextValue", buy, Anchor::Center(), {0, 0}, {420, 110}, "", 44);
    p.sale =
        kit.Picture(kit.Rect("IconSale", p.panel, Anchor::Right(), {-60, 190}, {110, 110}), {1, 1, 1, 0});
    return p;
}

// The view of one thumbnail: a narrow camera drawn over the interface that sees the chosen
// (lit) and other thumbnails' layers only.
eng::SceneObject* ThumbnailViewTemplate(SceneKit& kit, eng::SceneObject* templates) {
    eng::SceneObject* view = kit.Empty("ThumbnailView", templates, {0, 0.95f, -4.2f});
    view->AddConfigured<eng::Camera>([](eng::Camera& c) {
        c.fieldOfView = 30;
        c.nearClip = 1;
        c.farClip = 12;
        c.depth = 10;
        c.clearDepthOnly = true;
        c.overInterface = true;
        c.cullingMask = eng::Layers::Mask({"Default", "QRT-Night"});
    });
    view->AddComponent<ThumbnailView>();
    return view;
}

eng::SceneObject* DoubleCoinsOffer(SceneKit& kit, eng::SceneObject* necPanel, PageConstructHero* page) {
    eng::SceneObject* offer = kit.Rect("DoubleCoins_Obj", necPanel, Anchor::Center(), {0, -330}, {760, 150});
    kit.Picture(offer, {0.16f, 0.2f, 0.34f, 1}, kit.Sprite("button"));
    kit.Button("ShowVideoCoins", offer, Anchor::Left(), {30, 0}, {440, 110}, page, {}, "WATCH VIDEO",
               {0.9f, 0.55f, 0.15f, 1});
    eng::SceneObject* close = kit.Button("GoHome_Doublecoins", offer, Anchor::Right(), {-30, 0}, {200, 110},
                                         page, {}, {}, {0.6f, 0.2f, 0.2f, 1});
    kit.TextRect("Label", close, Anchor::Center(), {0, 0}, {200, 110}, "X", 48);
    return offer;
}

}  // namespace

void SetUpCharactersPage(SceneKit& kit, SceneParts& parts, eng::SceneObject* root) {
    eng::SceneObject* canvas = PageCanvas(root);
    eng::SceneObject* templates = kit.Empty("HeroPageTemplates", root);
    templates->SetShown(false);
    // A long title: smaller, so that it keeps clear of the totals in the corners.
    if (auto* title = canvas->FindChild("TextTitle")->GetComponent<eng::Text>()) title->fontSize = 56;
    eng::SceneObject* camera = root->FindChild("MainCamera");
    auto* page = camera->AddConfigured<PageConstructHero>([&](PageConstructHero& p) {
        p.textKey = CornerCount(kit, canvas, "TextKey", "key", false);
        p.textCoin = CornerCount(kit, canvas, "TextCoin", "item:0", true);
        eng::Text* best = kit.TextRect("TextHighScore", canvas, Anchor::Top(), {0, -170}, {600, 50}, "0", 34);
        best->Object().AddComponent<EffectUpScore>();
        p.textHighScore = best;
        // Seven characters in a row; ten boards in two rows of five.
        p.listColumnsHero = 7;
        p.listColumnsSkis = 5;
        p.listStepHero = {142, 175};
        p.listStepSkis = {185, 175};
        p.pointShowHero = {-1.3f, 0.2f, 1.0f};
        p.scaleShowHero = eng::Vec3(1.1f);
        p.pointShowSkis = {-1.3f, 0.5f, 1.0f};
        p.scaleShowSkis = eng::Vec3(1.0f);
        p.pointShowThumHero = {0, 0, 0};
        p.scaleShowThumHero = eng::Vec3(1.0f);
        p.pointShowThumSkis = {0, 0.95f, 0};
        p.scaleShowThumSkis = eng::Vec3(1.5f);
        p.valueScrollHero.assign(7, 0.0f);
        p.valueScrollSkis.assign(10, 0.0f);
        p.audioHero = Sounds::HeroVoices();
        p.thumbnailView = ThumbnailViewTemplate(kit, templates);
    });
    camera->AddComponent<eng::SoundPlayer>();

    PanelParts heroes = BuyPanel(kit, canvas, templates, "PanelBuyHero", "ItemHero", "ButtonHeroClick",
                                 "ButtonCoinHeroClick", {130, 165}, {-426, 0}, page);
    PanelParts boards = BuyPanel(kit, canvas, templates, "PanelBuySkis", "ItemSkis", "ButtonSkisClick",
                                 "ButtonCoinSkisClick", {170, 165}, {-370, 0}, page);
    boards.panel->SetShown(false);
    page->panelBuyHero = heroes.panel;
    page->contentHero = heroes.content;
    page->itemTempHero = heroes.itemTemp;
    page->textValueHero = heroes.value;
    page->textNoteHero = heroes.note;
    page->iconHeroSale = heroes.sale;
    page->panelBuySkis = boards.panel;
    page->contentSkis = boards.content;
    page->itemTempSkis = boards.itemTemp;
    page->textValueSkis = boards.value;
    page->textNoteSkis = boards.note;
    page->iconSkisSale = boards.sale;

    eng::SceneObject* nec = NotEnoughCoinsPanel(kit, canvas, "NecPanel", page);
    page->NecPanel = nec;
    page->DoubleCoins_Obj = DoubleCoinsOffer(kit, nec, page);

    SceneKit::Bind(canvas->FindChild("ButtonBuyHeroClick"), page, "ButtonBuyHeroClick", true);
    SceneKit::Bind(canvas->FindChild("ButtonBuySkisClick"), page, "ButtonBuySkisClick", true);
    for (const char* operation : {"ButtonGoHomeClick", "ButtonRankClick", "ButtonPlayClick"})
        SceneKit::Bind(canvas->FindChild(operation), page, operation);
    (void)parts;
}

}  // namespace zd::scene
