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
#include "game/monetisation/BannerHandlerScript.h"
#include "game/monetisation/Custom_Interstitial.h"
#include "game/monetisation/Get_Data_From_Server.h"
#include "game/monetisation/IngameGui.h"
#include "game/monetisation/Share.h"
#include "game/monetisation/SponsorCard.h"
#include "game/monetisation/Top_new_games.h"
#include "game/monetisation/analytics_uploader.h"
#include "game/monetisation/can_enable.h"
#include "game/monetisation/custom_ad_static.h"
#include "game/monetisation/custom_banner_timer.h"
#include "game/monetisation/kiru_ads.h"
#include "game/monetisation/level_Start_analytics.h"
#include "game/monetisation/level_complete_analytics.h"
#include "game/monetisation/level_fail_analytics.h"
#include "game/monetisation/native_icon_ad.h"
#include "game/monetisation/rate_us_check.h"
#include "game/ui/main/PageMainGame.h"
#include "game/ui/pages/MessageShareFB.h"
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
// The main menu's rating prompts: over the language panel, under the dialogs.
constexpr int kMenuRatingLayer = 7;

constexpr eng::Color kYes{0.15f, 0.6f, 0.25f, 1};
constexpr eng::Color kNo{0.55f, 0.2f, 0.2f, 1};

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

eng::SceneObject* BuildBanner(SceneKit& kit) {
    eng::SceneObject* canvas = kit.Canvas("CanvasBanner", nullptr, kBannerLayer);
    eng::SceneObject* holder = kit.Fill("BannerTimer", canvas);
    auto* timer = holder->AddComponent<custom_banner_timer>();
    eng::SceneObject* banner = kit.Button("open_link", holder, Anchor::Bottom(), {0, 520}, {960, 170}, timer,
                                          {}, "", {0.1f, 0.14f, 0.3f, 1});
    banner->name = "CustomBanner";
    eng::Image* icon =
        kit.Picture(kit.Rect("BannerIcon", banner, Anchor::Left(), {90, 0}, {150, 150}), {1, 1, 1, 1});
    eng::Text* name = kit.TextRect("BannerName", banner, Anchor::Center(), {80, 20}, {640, 80}, "", 44);
    kit.TextRect("BannerNote", banner, Anchor::Center(), {80, -40}, {640, 50}, "Free on the store", 30, true);
    timer->banner_obj = banner;
    timer->banner_image = icon;
    timer->banner_name = name;
    banner->SetShown(false);
    return holder;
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
    // Only the menu's LANGUAGE button offers a way out: the first launch waits for a choice.
    eng::SceneObject* close = kit.Button("close_language_panel", panel, Anchor::Bottom(), {0, 150},
                                         {300, 130}, &gui, {}, "CLOSE", {0.55f, 0.2f, 0.2f, 1});
    close->name = "CloseLanguagePanel";
    close->SetShown(false);
    panel->SetShown(false);
    gui.language_panel = panel;
    gui.language_panel_close = close;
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

// The share dialog's SHARE NOW shares the game. Under the dialog, what came of it: the text
// on the clipboard and, the first time, the character the share unlocked.
void WireShareDialog(SceneKit& kit, PageMainGame& page, Share& share) {
    eng::SceneObject* root = page.shareFBBox.Get();
    eng::SceneObject* box = root ? root->FindChild("Box") : nullptr;
    if (!box) return;
    SceneKit::Bind(box->FindChild("ButtonShareClick"), &share, "share_game");
    eng::SceneObject* result = kit.Rect("ShareResult", root, Anchor::Center(), {0, -450}, {760, 240});
    eng::Text* copied = kit.TextRect("TextShared", result, Anchor::Top(), {0, 0}, {760, 70}, "", 40);
    copied->Object().SetShown(false);
    eng::SceneObject* bonus = kit.Rect("ShareBonus", result, Anchor::Bottom(), {0, 0}, {520, 150});
    kit.Picture(bonus, kYes, kit.Sprite("button"));
    eng::Image* icon =
        kit.Picture(kit.Rect("BonusIcon", bonus, Anchor::Left(), {20, 0}, {130, 130}), {1, 1, 1, 1});
    eng::Text* unlocked = kit.TextRect("TextBonus", bonus, Anchor::Center(), {70, 0}, {340, 120}, "", 48);
    bonus->SetShown(false);
    share.note = copied;
    share.bonus_panel = bonus;
    share.bonus_icon = icon;
    share.bonus_text = unlocked;
    if (auto* dialog = root->GetComponent<MessageShareFB>()) dialog->shareResult = result;
}

// Promotion buttons show once the release date has passed and where the country allows.
void Gate(eng::SceneObject* o, bool languageChanger = false) {
    o->AddConfigured<can_enable>([&](can_enable& c) {
        c.is_language_changer_button = languageChanger;
        c.can_show_without_date = languageChanger;
    });
}

// The publisher's other games on the menu: the catalogue's rotating icon and the new-games
// button on the left, under the counters.
void BuildMenuPromotion(SceneKit& kit, eng::SceneObject* menu) {
    eng::SceneObject* holder = kit.Rect("NativeIconAd", menu, Anchor::TopLeft(), {30, -270}, {240, 290});
    Gate(holder);
    auto* native = holder->AddComponent<native_icon_ad>();
    eng::SceneObject* button = kit.Button("open_link", holder, Anchor::Stretch(), {0, 0}, {0, 0}, native, {},
                                          "", {0.1f, 0.14f, 0.3f, 1});
    button->name = "NativeIcon";
    native->icon = kit.Picture(kit.Rect("Icon", button, Anchor::Top(), {0, -15}, {200, 200}), {1, 1, 1, 1});
    native->game_name = kit.TextRect("GameName", button, Anchor::Bottom(), {0, 12}, {230, 60}, "", 30);
    native->icon_obj = button;
    button->SetShown(false);

    eng::SceneObject* newGames = kit.Button("open_top_new_game", menu, Anchor::TopLeft(), {30, -580},
                                            {300, 100}, nullptr, {}, "NEW GAMES", {0.85f, 0.45f, 0.1f, 1});
    Gate(newGames);
    SceneKit::Bind(newGames, newGames->AddComponent<Top_new_games>(), "open_top_new_game");
}

// Built-in games of the publisher, shown on the pause dialog without any download.
void BuildStaticAd(SceneKit& kit, eng::SceneObject* pause) {
    struct Game {
        const char* name;
        const char* package;
        const char* board;
    };
    static constexpr Game kGames[] = {{"Rooftop Rush", "com.skywardlanes.rooftoprush", "003"},
                                      {"Tram Tide", "com.skywardlanes.tramtide", "005"},
                                      {"Board Bandit", "com.skywardlanes.boardbandit", "007"},
                                      {"Neon Lanes", "com.skywardlanes.neonlanes", "010"}};
    eng::SceneObject* holder = kit.Rect("CustomAdStatic", pause, Anchor::Center(), {0, 460}, {760, 170});
    Gate(holder);
    auto* ad = holder->AddComponent<custom_ad_static>();
    eng::SceneObject* button = kit.Button("open_link", holder, Anchor::Stretch(), {0, 0}, {0, 0}, ad, {}, "",
                                          {0.1f, 0.14f, 0.3f, 1});
    button->name = "StaticAd";
    ad->icon = kit.Picture(kit.Rect("Icon", button, Anchor::Left(), {15, 0}, {140, 140}), {1, 1, 1, 1});
    ad->game_name = kit.TextRect("GameName", button, Anchor::Center(), {80, 22}, {540, 70}, "", 44);
    kit.TextRect("TextStore", button, Anchor::Center(), {80, -40}, {540, 50}, "Free on the store", 30, true);
    ad->icon_obj = button;
    for (const Game& g : kGames) {
        ad->images.push_back(kit.Sprite(std::string("board:") + g.board));
        ad->games_name.emplace_back(g.name);
        ad->games_link.emplace_back(g.package);
    }
    button->SetShown(false);
}

// The main menu's rating prompts, brought by the back key (IngameGui.exit_rate).
void BuildMenuRatingPanels(SceneKit& kit, IngameGui& gui) {
    eng::SceneObject* canvas = kit.Canvas("CanvasMenuRating", nullptr, kMenuRatingLayer);
    eng::SceneObject* question = RatingPanel(kit, canvas, "RateQuestionMain", "Do you like this game?");
    eng::SceneObject* questionBox = question->FindChild("Box");
    kit.Button("yes_or_no", questionBox, Anchor::Bottom(), {-190, 120}, {300, 130}, &gui, 1, "YES", kYes)
        ->name = "RateMainYes";
    kit.Button("yes_or_no", questionBox, Anchor::Bottom(), {190, 120}, {300, 130}, &gui, 0, "NO", kNo)->name =
        "RateMainNo";
    eng::SceneObject* rate = RatingPanel(kit, canvas, "RatePanelMain", "RATE US");
    eng::SceneObject* rateBox = rate->FindChild("Box");
    kit.Button("RateUsBtnPressed_MainMenu", rateBox, Anchor::Bottom(), {-190, 120}, {300, 130}, &gui, {},
               "RATE NOW", kYes);
    kit.Button("CloseBtnRateUsPressed_MainMenu", rateBox, Anchor::Bottom(), {190, 120}, {300, 130}, &gui, {},
               "CLOSE", kNo);
    gui.rate_question_main = question;
    gui.rate_panel_main = rate;
}

// The results page's rate button: the rating page, or the publisher's games once the player
// said no to the question.
void BuildRateCheck(SceneKit& kit, eng::SceneObject* canvas) {
    eng::SceneObject* button =
        kit.Button("RateUsCheck", canvas, Anchor::BottomRight(), {-25, 225}, {280, 110}, nullptr);
    eng::Image* icon = kit.Picture(kit.Rect("Icon", button, Anchor::Left(), {6, 0}, {70, 70}), {1, 1, 1, 1});
    eng::Text* label = kit.TextRect("TextRate", button, Anchor::Right(), {-6, 0}, {196, 100}, "", 34);
    button->AddConfigured<rate_us_check>([&](rate_us_check& r) {
        r.icon = icon;
        r.label = label;
        r.rate_sprite = kit.Sprite("mission:MissionStar");
        r.more_games_sprite = kit.Sprite("mission:MissionCup");
    });
}

// The banner leaves the pages whose lists reach down to it and comes with the results page.
void AddBannerHandlers(PageMainGame& page, eng::SceneObject* banner) {
    const std::pair<const ObjectRef*, bool> panels[] = {{&page.containAchievement, false},
                                                        {&page.containHeroConstruct, true},
                                                        {&page.containShopItem, true},
                                                        {&page.containOpenBox, true}};
    for (const auto& [panel, hide] : panels) {
        // A plain copy: the web compiler cannot capture a structured binding.
        const bool hideHere = hide;
        if (eng::SceneObject* o = panel->Get())
            o->AddConfigured<BannerHandlerScript>([&](BannerHandlerScript& b) {
                b.banner = banner;
                b.hideOnThisPanel = hideHere;
            });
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
    BuildRateCheck(kit, canvas);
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
    eng::SceneObject* banner = BuildBanner(kit);
    WireAdvertisingDisplay(kit, *parts.page);
    AddAnalytics(*parts.page, parts.dialogs);
    AddBannerHandlers(*parts.page, banner);
    PageMainGame& page = *parts.page;
    eng::SceneObject* menu = page.containUIMenu.Get();
    eng::SceneObject* gui = page._InGameGuiScript.Get();
    auto* display = gui ? gui->GetComponent<IngameGui>() : nullptr;
    if (!display || !menu) return;
    WireShareDialog(kit, page, *gui->AddComponent<Share>());
    BuildLanguagePanel(kit, *display, menu);
    BuildMenuRatingPanels(kit, *display);
    BuildMenuPromotion(kit, menu);
    if (eng::SceneObject* pause = page.mesPauseGame.Get()) BuildStaticAd(kit, pause);
    // The menu's own buttons under the right-hand column: sharing, and the language panel.
    if (auto* share = page.shareFBBox.Get() ? page.shareFBBox->GetComponent<MessageShareFB>() : nullptr)
        kit.Button("ShowShareBox", menu, Anchor::TopRight(), {-30, -640}, {300, 100}, share, {}, "SHARE");
    Gate(kit.Button("language_change", menu, Anchor::TopRight(), {-30, -760}, {300, 100}, display, {},
                    "LANGUAGE"),
         true);
}

}  // namespace zd::scene
