/*
 * Runs the menus around advertising: the language panel, rating prompts, outgoing links, the
 * banner and the payout for doubled coins. Buttons and other objects reach it mostly through
 * OnMessage, which maps a message name to a method. Panels are optional references, checked before
 * use, so a scene may leave some unset. Answers about rating are kept in Preferences and steer
 * what exit_rate does on later back presses, whereas exitAsked and doubledLevel are static and
 * last only for the process. Coins can be doubled only between the end of a run and the payout for
 * it.
 */
#include "game/monetisation/IngameGui.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageChoice.h"
#include "game/localisation/Language_Changer_Manager.h"
#include "game/monetisation/PromotionText.h"
#include "game/monetisation/Share.h"
#include "game/monetisation/custom_banner_timer.h"
#include "game/monetisation/kiru_ads.h"
#include "game/monetisation/links.h"
#include "game/monetisation/preloadingscene.h"

namespace zd {

namespace {

void SetText(const TextRef& ref, int value) {
    if (eng::Text* text = ref.Get()) text->text = std::to_string(value);
}

}  // namespace

void IngameGui::OnStart() {
    level_start_count = 1;
    doubledLevel = -1;
    if (!eng::Preferences::HasKey("first_time")) eng::Preferences::SetInt("first_time", 0);
    // Any stored value other than this one allows the panel, an empty string included, so a
    // country lookup that has not succeeded does not block it.
    const bool countryAllows =
        preloadingscene::ignore_country || eng::Preferences::GetString("which_country") != "Pakistan";
    // Until the player has picked one, the device's language is used; the panel stores the choice.
    const bool firstLaunch =
        firstLaunchPanel && !eng::Preferences::HasKey(Language_Changer_Manager::kPreference);
    // The menu is hidden only together with showing the panel, because the panel's own handlers
    // are what bring it back. Otherwise just the panel is hidden and the menu stays as the scene
    // has it.
    if (countryAllows && firstLaunch) {
        if (eng::SceneObject* panel = language_panel.Get()) panel->SetShown(true);
        if (eng::SceneObject* menu = main_menu.Get()) menu->SetShown(false);
    } else if (eng::SceneObject* panel = language_panel.Get()) {
        panel->SetShown(false);
    }
    Hide_Banner();
}

void IngameGui::language_selection_panel(const std::string& code) {
    // A code that is refused leaves the panel open, so the player can pick again.
    if (!LanguageChoice::Choose(code)) {
        eng::Log::Info("LANG: no language " + code);
        return;
    }
    if (eng::SceneObject* panel = language_panel.Get()) panel->SetShown(false);
    if (eng::SceneObject* menu = main_menu.Get()) menu->SetShown(true);
}

void IngameGui::OpenLink(const std::string& link) {
    if (PromotionText::IsWebLink(link))
        eng::Device::OpenUrl(link);
    else
        eng::Log::Info("LINKS: not a web link, not opened");
}

namespace {

void Show(const ObjectRef& o, bool shown) {
    if (eng::SceneObject* object = o.Get()) object->SetShown(shown);
}

bool IsShown(const ObjectRef& o) {
    const eng::SceneObject* object = o.Get();
    return object && object->IsShown();
}

// The press is saved before the browser opens, so it is not lost if the game ends while the player
// is away. From then on exit_rate no longer offers the rating panel.
void RatePressed() {
    eng::Preferences::SetInt("rate_us_pressed", 1);
    eng::Preferences::Save();
    IngameGui::OpenLink(links::rate_us_link);
}

}  // namespace

void IngameGui::RateUsBtnPressedInGame() {
    RatePressed();
    Show(rate_panel_ingame, false);
    Modules::PlayAudioClipFree(Modules::audioButton);
}

void IngameGui::RateUsBtnPressed_MainMenu() {
    RatePressed();
    Show(rate_panel_main, false);
    Modules::PlayAudioClipFree(Modules::audioButton);
}

void IngameGui::CloseBtnRateUsPressedInGame() {
    Show(rate_panel_ingame, false);
}

void IngameGui::CloseBtnRateUsPressed_MainMenu() {
    Show(rate_panel_main, false);
}

// With no answer stored, the first back press shows the question, the second closes it and the
// third quits, as exitAsked is then true. After a "yes" without a press on the rate button, back
// shows the rating panel instead of quitting.
void IngameGui::exit_rate() {
    // Back while a rating prompt is up closes it; the game goes on.
    if (IsShown(rate_question_main) || IsShown(rate_panel_main)) {
        Show(rate_question_main, false);
        Show(rate_panel_main, false);
        return;
    }
    // The default of -1 stands for a question not yet answered; yes_or_no stores only 0 or 1.
    const int answer = eng::Preferences::GetInt("yes_no_rate_us", -1);
    if (!exitAsked && answer == -1) {
        exitAsked = true;
        Show(rate_question_main, true);
    } else if (answer == 1 && eng::Preferences::GetInt("rate_us_pressed", 0) == 0 &&
               !IsShown(rate_panel_main)) {
        Show(rate_panel_main, true);
    } else {
        eng::Device::Quit();
    }
}

void IngameGui::yes_or_no(int answer) {
    // Read before the question is hidden, since afterwards IsShown would be false and the results
    // page's rating panel would open on the main menu.
    const bool onMenu = IsShown(rate_question_main);
    Show(onMenu ? rate_question_main : rate_question_ingame, false);
    // Anything but 1 counts as a "no".
    eng::Preferences::SetInt("yes_no_rate_us", answer == 1 ? 1 : 0);
    eng::Preferences::Save();
    // A "no" only closes the question: it used to quit the game from the main menu.
    if (answer == 1) Show(onMenu ? rate_panel_main : rate_panel_ingame, true);
}

void IngameGui::Privacy_PolicyCLicked() {
    OpenLink(links::privacy_link);
}
void IngameGui::more_game_pressed() {
    OpenLink(links::more_games_link);
}
void IngameGui::more_game_pressed_1() {
    OpenLink(links::more_games_link1);
}

void IngameGui::simple_share() {
    if (auto* share = GetComponent<Share>()) share->share_game();
}

void IngameGui::language_change() {
    // The first launch does not show this button from here, as there a language has to be chosen;
    // from the menu the player may leave without choosing.
    if (eng::SceneObject* close = language_panel_close.Get()) close->SetShown(true);
    if (eng::SceneObject* panel = language_panel.Get()) panel->SetShown(true);
    if (eng::SceneObject* menu = main_menu.Get()) menu->SetShown(false);
}

void IngameGui::close_language_panel() {
    if (eng::SceneObject* panel = language_panel.Get()) panel->SetShown(false);
    if (eng::SceneObject* menu = main_menu.Get()) menu->SetShown(true);
}

namespace {

// Keeps the object it finds in the caller's reference, so the search by tag is repeated only while
// that reference is empty. Gives nullptr when no object or no component is there, and the banner
// calls then do nothing.
custom_banner_timer* Banner(ObjectRef& remembered) {
    if (!remembered) {
        eng::Log::Info("Banner obj not assigned");
        remembered = eng::World::Current().FindWithTag(custom_banner_timer::kTag);
    }
    eng::SceneObject* o = remembered.Get();
    return o ? o->GetComponent<custom_banner_timer>() : nullptr;
}

}  // namespace

void IngameGui::Show_Banner() {
    if (custom_banner_timer* banner = Banner(banner_script)) banner->on_btn_banner();
}

void IngameGui::Hide_Banner() {
    if (custom_banner_timer* banner = Banner(banner_script)) banner->close_btn_banner();
}

void IngameGui::show_ads() {
    if (FocusLossPause::Active()) return;
    if (kiru_ads* ads = kiru_ads::Find()) ads->show_kiru_default_ad();
}

// The end of a run raises "level_number": it tells one run's end from the next.
bool IngameGui::CanDoubleCoins() {
    // If a run ends with "level_number" at 8, doubledLevel differs and the payout is open. Paying
    // sets doubledLevel to 8, which closes it until a later run raises the number.
    return Modules::runEndHandled && doubledLevel != eng::Preferences::GetInt("level_number", 0);
}

bool IngameGui::reward_video_add_coins() {
    if (!CanDoubleCoins()) {
        eng::Log::Info("ADS: no run's coins to double");
        return false;
    }
    // Marks the run as paid, so a second call for the same run is refused by the check above.
    doubledLevel = eng::Preferences::GetInt("level_number", 0);
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    // Only the run's coins are added, but the panels show twice that amount. With 40 coins from
    // the run and a total of 500, the total becomes 540, the panels show 80 and the header shows
    // 540.
    const int doubled = 2 * Modules::coinPlayer;
    if (eng::SceneObject* panel = doubled_panel.Get()) panel->SetShown(true);
    SetText(double_coins_text, doubled);
    SetText(game_end_total_coins, doubled);
    SetText(HeaderCoinText_LevelComplete, Modules::totalCoin);
    return true;
}

// Returns false only for a name not listed here, so true means the message was recognised and not
// that it had an effect: a refused reward_video_add_coins still gives true.
bool IngameGui::OnMessage(std::string_view name, const eng::MessageValue& value) {
    if (name == "show_ads") {
        show_ads();
    } else if (name == "Show_Banner") {
        Show_Banner();
    } else if (name == "Hide_Banner") {
        Hide_Banner();
    } else if (name == "language_selection_panel") {
        const std::string* code = std::get_if<std::string>(&value);
        language_selection_panel(code ? *code : "");
    } else if (name == "language_change") {
        language_change();
    } else if (name == "close_language_panel") {
        close_language_panel();
    } else if (name == "yes_or_no") {
        // A missing value or one that is not an int becomes 0, so it is taken as a "no" and opens
        // no rating panel.
        const int* answer = std::get_if<int>(&value);
        yes_or_no(answer ? *answer : 0);
    } else if (name == "RateUsBtnPressedInGame") {
        RateUsBtnPressedInGame();
    } else if (name == "RateUsBtnPressed_MainMenu") {
        RateUsBtnPressed_MainMenu();
    } else if (name == "CloseBtnRateUsPressedInGame") {
        CloseBtnRateUsPressedInGame();
    } else if (name == "CloseBtnRateUsPressed_MainMenu") {
        CloseBtnRateUsPressed_MainMenu();
    } else if (name == "simple_share") {
        simple_share();
    } else if (name == "exit_rate") {
        exit_rate();
    } else if (name == "Privacy_PolicyCLicked") {
        Privacy_PolicyCLicked();
    } else if (name == "more_game_pressed") {
        more_game_pressed();
    } else if (name == "more_game_pressed_1") {
        more_game_pressed_1();
    } else if (name == "reward_video_add_coins") {
        reward_video_add_coins();
    } else {
        return false;
    }
    return true;
}

}  // namespace zd
