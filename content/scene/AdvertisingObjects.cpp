// The persistent advertising object (tag "ads_obj", kept across scene loads) with the game's
// side of the advertising service and the desktop's sponsor card, a full-screen page of our
// own drawn above every other layer; and the advertising display's widgets on the results page.
// A scene built again takes over the object an earlier scene left.

#include <string>

#include "content/scene/SceneParts.h"
#include "content/sprites/PortraitIcons.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageChoice.h"
#include "game/monetisation/Custom_Interstitial.h"
#include "game/monetisation/Get_Data_From_Server.h"
#include "game/monetisation/IngameGui.h"
#include "game/monetisation/Share.h"
#include "game/monetisation/SponsorCard.h"
#include "game/monetisation/analytics_uploader.h"
#include "game/monetisation/custom_banner_timer.h"
#include "game/monetisation/kiru_ads.h"
#include "game/monetisation/level_Start_analytics.h"
#include "game/monetisation/level_complete_analytics.h"
#include "game/monetisation/level_fail_analytics.h"
#include "game/ui/main/PageMainGame.h"
#include "game/ui/pages/PageAchievement.h"

namespace zd::scene {

namespace {

// Above the dialogs (10) and every page.
constexpr int kCardLayer = 50;
// The game's own interstitial comes at the end of the chain, in the card's stead.
constexpr int kInterstitialLayer = 49;
// Above the pages, under the dialogs.
constexpr int kBannerLayer = 5;
// Over the menu and the banner, under the dialogs.
constexpr int kLanguageLayer = 6;

void BuildInterstitial(SceneKit& kit, eng::SceneObject* ads) {
    eng::SceneObject* canvas = kit.Canvas("CanvasInterstitial", ads, kInterstitialLayer);
    eng::SceneObject* holder = kit.Fill("CustomInterstitial", canvas);
    eng::SceneObject* page = kit.Fill("InterstitialPage", holder);
    kit.Picture(page, {0.03f, 0.04f, 0.1f, 0.98f}, nullptr, true);
    auto* inst = holder->AddComponent<Custom_Interstitial>();
    eng::SceneObject* frame = kit.Rect("InterstitialFrame", page, Anchor::Center(), {0, 40}, {960, 1500});
    eng::Image* picture = kit.Picture(frame, {1, 1, 1, 1}, nullptr, true);
    kit.Button("open_game", frame, Anchor::Stretch(), {0, 0}, {0, 0}, inst, {}, "", {1, 1, 1, 0});
    kit.TextRect("TextInterstitial", page, Anchor::Top(), {-80, -90}, {720, 90}, "SKYWARD LANES", 48);
    kit.Button("CloseInterstitial", page, Anchor::TopRight(), {-110, -90}, {170, 110}, inst, {}, "CLOSE",
               {0.55f, 0.2f, 0.2f, 1});
    kit.Button("open_privacy", page, Anchor::Bottom(), {0, 90}, {420, 100}, inst, {}, "PRIVACY POLICY",
               {0.25f, 0.3f, 0.4f, 1});
    inst->inst_bg = page;
    inst->inst_image = picture;
    // Before any picture arrived: a poster of our own.
    inst->inst_images = {kit.Sprite(std::string("hero:") + PortraitIcons::Heroes().front().code)};
    inst->links = {""};
}

void BuildBanner(SceneKit& kit) {
    eng::SceneObject* canvas = kit.Canvas("CanvasBanner", nullptr, kBannerLayer);
    eng::SceneObject* holder = kit.Fill("BannerTimer", canvas);
    auto* timer = holder->AddComponent<custom_banner_timer>();
    eng::SceneObject* banner = kit.Button("open_link", holder, Anchor::Bottom(), {0, 520}, {960, 170}, timer,
                                          {}, "", {0.1f, 0.14f, 0.3f, 1});
    banner->name = "CustomBanner";
    eng::Image* icon =
        kit.Picture(kit.Rect("BannerIcon", banner, Anchor::Left(), {90, 0}, {150, 150}), {1, 1, 1, 1});
    eng::Text* name = kit.TextRect("BannerName", banner, Anchor::Center(), {80, 20}, {640, 80}, "", 44);
    kit.TextRect("BannerNote", banner, Anchor::Center(), {80, -40}, {640, 50}, "Free on the store", 30);
    timer->banner_obj = banner;
    timer->banner_image = icon;
    timer->banner_name = name;
    banner->SetShown(false);
}

// The first launch's language choice, over the menu: one button per language, each named
// after its code ("Language_ja") and labelled in its own language.
void BuildLanguagePanel(SceneKit& kit, IngameGui& gui, eng::SceneObject* menu) {
    eng::SceneObject* canvas = kit.Canvas("CanvasLanguagePanel", nullptr, kLanguageLayer);
    eng::SceneObject* panel = kit.Fill("LanguagePanel", canvas);
    kit.Picture(panel, {0.06f, 0.09f, 0.18f, 0.97f}, nullptr, true);
    kit.TextRect("TextLanguagePanel", panel, Anchor::Top(), {0, -170}, {900, 110}, "LANGUAGE", 64, true);
    const auto& entries = LanguageChoice::Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const float x = i % 2 == 0 ? -250.0f : 250.0f;
        const float y = 480.0f - static_cast<float>(i / 2) * 190.0f;
        eng::SceneObject* button = kit.Button("language_selection_panel", panel, Anchor::Center(), {x, y},
                                              {440, 150}, &gui, std::string(entries[i].code));
        button->name = std::string("Language_") + entries[i].code;
        kit.TextRect("TextLanguage", button, Anchor::Stretch(), {0, 0}, {0, 0}, entries[i].name, 48);
    }
    panel->SetShown(false);
    gui.language_panel = panel;
    gui.main_menu = menu;
}

// Level start (the in-run display), fail (the save-me offer a crash opens), complete (the
// results page, told by the run's end).
void AddAnalytics(PageMainGame& page, eng::SceneObject* dialogs) {
    if (eng::SceneObject* play = page.containUIPlay.Get()) play->AddComponent<level_Start_analytics>();
    if (eng::SceneObject* results = page.containAchievement.Get())
        results->AddComponent<level_complete_analytics>();
    if (eng::SceneObject* saveMe = dialogs ? dialogs->FindDescendant("MesSaveMeBox") : nullptr)
        saveMe->AddComponent<level_fail_analytics>();
}

void BuildSponsorCard(SceneKit& kit, eng::SceneObject* ads) {
    eng::SceneObject* canvas = kit.Canvas("CanvasSponsorCard", ads, kCardLayer);
    eng::SceneObject* card = kit.Fill("SponsorCard", canvas);
    // The backdrop takes every tap: nothing under the card can be pressed while it is up.
    kit.Picture(card, {0.05f, 0.07f, 0.14f, 0.97f}, nullptr, true);
    kit.TextRect("TextSponsor", card, Anchor::Top(), {0, -260}, {900, 110}, "SPONSOR", 72, true);
    kit.TextRect("TextSponsorNote", card, Anchor::Top(), {0, -380}, {900, 80}, "A word from the crew", 44,
                 true);
    eng::SceneObject* frame = kit.Rect("PictureFrame", card, Anchor::Center(), {0, 60}, {760, 760});
    kit.Picture(frame, {0.2f, 0.3f, 0.55f, 1}, kit.Sprite("dialog"));
    eng::Image* picture =
        kit.Picture(kit.Rect("SponsorPicture", frame, Anchor::Center(), {0, 0}, {620, 620}), {1, 1, 1, 1});
    eng::Text* countdown =
        kit.TextRect("TextCountdown", card, Anchor::Bottom(), {0, 380}, {400, 200}, "5", 140);
    countdown->color = {1, 0.8f, 0.2f, 1};
    auto* service = ads->AddConfigured<SponsorCard>([&](SponsorCard& s) {
        s.card = card;
        s.textCountdown = countdown;
        s.picture = picture;
        for (const auto& hero : PortraitIcons::Heroes())
            s.pictures.push_back(kit.Sprite(std::string("hero:") + hero.code));
        for (const auto& board : PortraitIcons::Boards())
            s.pictures.push_back(kit.Sprite(std::string("board:") + board.code));
    });
    kit.Button("CloseSponsorCard", card, Anchor::TopRight(), {-120, -110}, {180, 120}, service, {}, "CLOSE",
               {0.55f, 0.2f, 0.2f, 1});
    card->SetShown(false);
}

eng::Text* TextOf(eng::SceneObject* o) {
    return o ? o->GetComponentInChildren<eng::Text>(true) : nullptr;
}

// The results page's rating prompts: the question first, the invitation to rate after a "yes".
eng::SceneObject* RatingPanel(SceneKit& kit, eng::SceneObject* canvas, const char* name,
                              const char* question) {
    eng::SceneObject* panel = kit.Fill(name, canvas);
    kit.Picture(panel, {0, 0, 0, 0.55f}, nullptr, true);
    eng::SceneObject* box = kit.Rect("Box", panel, Anchor::Center(), {0, 0}, {860, 560});
    kit.Picture(box, {0.16f, 0.27f, 0.5f, 1}, kit.Sprite("dialog"));
    kit.TextRect("TextQuestion", box, Anchor::Top(), {0, -140}, {760, 160}, question, 52, true);
    panel->SetShown(false);
    return panel;
}

void BuildResultsRatingPanels(SceneKit& kit, IngameGui& gui, eng::SceneObject& results,
                              eng::SceneObject* canvas) {
    eng::SceneObject* check = RatingPanel(kit, canvas, "RateUsCheckPanel", "Do you like this game?");
    eng::SceneObject* checkBox = check->FindChild("Box");
    kit.Button("yes_or_no", checkBox, Anchor::Bottom(), {-190, 120}, {300, 130}, &gui, 1, "YES",
               {0.15f, 0.6f, 0.25f, 1})
        ->name = "RateUsYes";
    kit.Button("yes_or_no", checkBox, Anchor::Bottom(), {190, 120}, {300, 130}, &gui, 0, "NO",
               {0.55f, 0.2f, 0.2f, 1})
        ->name = "RateUsNo";
    eng::SceneObject* rate = RatingPanel(kit, canvas, "RateUSPanel", "RATE US");
    eng::SceneObject* rateBox = rate->FindChild("Box");
    kit.Button("RateUsBtnPressedInGame", rateBox, Anchor::Bottom(), {-190, 120}, {300, 130}, &gui, {},
               "RATE NOW", {0.15f, 0.6f, 0.25f, 1});
    kit.Button("CloseBtnRateUsPressedInGame", rateBox, Anchor::Bottom(), {190, 120}, {300, 130}, &gui, {},
               "CLOSE", {0.55f, 0.2f, 0.2f, 1});
    gui.rate_question_ingame = check;
    gui.rate_panel_ingame = rate;
    if (eng::SceneObject* camera = results.FindChild("MainCamera"))
        if (auto* page = camera->GetComponent<PageAchievement>()) {
            page->RateUsCheckPanel = check;
            page->RateUSPanel = rate;
        }
}

// The double-coins reward writes the run's doubled coins and the new total on the results page.
void WireAdvertisingDisplay(SceneKit& kit, PageMainGame& page) {
    eng::SceneObject* gui = page._InGameGuiScript.Get();
    auto* display = gui ? gui->GetComponent<IngameGui>() : nullptr;
    eng::SceneObject* results = page.containAchievement.Get();
    if (!display || !results) return;
    eng::SceneObject* offer = results->FindDescendant("DoubleCoinsOffer");
    eng::SceneObject* canvas = offer ? offer->Parent() : nullptr;
    if (!canvas) return;
    eng::SceneObject* doubled = kit.Rect("DoubledPanel", canvas, Anchor::Bottom(), {0, 230}, {520, 120});
    kit.Picture(doubled, {0.15f, 0.6f, 0.25f, 1}, kit.Sprite("button"));
    eng::Text* amount =
        kit.TextRect("DoubleCoinsText", doubled, Anchor::Center(), {30, 0}, {400, 110}, "", 52);
    kit.Picture(kit.Rect("DoubleCoinsIcon", doubled, Anchor::Left(), {40, 0}, {80, 80}), {1, 1, 1, 1},
                kit.Sprite("item:0"));
    doubled->SetShown(false);
    BuildResultsRatingPanels(kit, *display, *results, canvas);
    display->doubled_panel = doubled;
    display->double_coins_text = amount;
    display->game_end_total_coins = TextOf(results->FindDescendant("TextHighCoin"));
    display->HeaderCoinText_LevelComplete = TextOf(results->FindDescendant("TextCoin"));
}

}  // namespace

eng::SceneObject* BuildAdsObject(SceneKit& kit, bool initialiseOnStart) {
    eng::World& world = kit.World();
    if (eng::SceneObject* kept = world.FindWithTag(kiru_ads::kTag)) {
        if (auto* ads = kept->GetComponent<kiru_ads>()) ads->OnSceneLoaded();
        return kept;
    }
    eng::SceneObject* ads = world.CreateObject("AdsObj");
    ads->tag = std::string(kiru_ads::kTag);
    ads->keepOnSceneLoad = true;
    ads->AddConfigured<kiru_ads>([&](kiru_ads& k) { k.initialiseOnStart = initialiseOnStart; });
    ads->AddComponent<Get_Data_From_Server>();
    ads->AddComponent<analytics_uploader>();
    BuildSponsorCard(kit, ads);
    BuildInterstitial(kit, ads);
    return ads;
}

void BuildAdvertising(SceneKit& kit, SceneParts& parts) {
    BuildAdsObject(kit, true);
    BuildBanner(kit);
    WireAdvertisingDisplay(kit, *parts.page);
    AddAnalytics(*parts.page, parts.dialogs);
    if (eng::SceneObject* gui = parts.page->_InGameGuiScript.Get()) gui->AddComponent<Share>();
    if (eng::SceneObject* gui = parts.page->_InGameGuiScript.Get())
        if (auto* display = gui->GetComponent<IngameGui>())
            BuildLanguagePanel(kit, *display, parts.page->containUIMenu.Get());
}

}  // namespace zd::scene
