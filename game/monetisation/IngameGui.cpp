#include "game/monetisation/IngameGui.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageChoice.h"
#include "game/localisation/Language_Changer_Manager.h"
#include "game/monetisation/custom_banner_timer.h"
#include "game/monetisation/kiru_ads.h"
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
    const bool countryAllows =
        preloadingscene::ignore_country || eng::Preferences::GetString("which_country") != "Pakistan";
    // Until the player has picked one, the device's language is used; the panel stores the choice.
    const bool firstLaunch =
        firstLaunchPanel && !eng::Preferences::HasKey(Language_Changer_Manager::kPreference);
    if (countryAllows && firstLaunch) {
        if (eng::SceneObject* panel = language_panel.Get()) panel->SetShown(true);
        if (eng::SceneObject* menu = main_menu.Get()) menu->SetShown(false);
    } else if (eng::SceneObject* panel = language_panel.Get()) {
        panel->SetShown(false);
    }
    Hide_Banner();
}

void IngameGui::language_selection_panel(const std::string& code) {
    if (!LanguageChoice::Choose(code)) {
        eng::Log::Info("LANG: no language " + code);
        return;
    }
    if (eng::SceneObject* panel = language_panel.Get()) panel->SetShown(false);
    if (eng::SceneObject* menu = main_menu.Get()) menu->SetShown(true);
}

void IngameGui::language_change() {
    if (eng::SceneObject* panel = language_panel.Get()) panel->SetShown(true);
    if (eng::SceneObject* menu = main_menu.Get()) menu->SetShown(false);
}

namespace {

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
    return Modules::runEndHandled && doubledLevel != eng::Preferences::GetInt("level_number", 0);
}

bool IngameGui::reward_video_add_coins() {
    if (!CanDoubleCoins()) {
        eng::Log::Info("ADS: no run's coins to double");
        return false;
    }
    doubledLevel = eng::Preferences::GetInt("level_number", 0);
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    const int doubled = 2 * Modules::coinPlayer;
    if (eng::SceneObject* panel = doubled_panel.Get()) panel->SetShown(true);
    SetText(double_coins_text, doubled);
    SetText(game_end_total_coins, doubled);
    SetText(HeaderCoinText_LevelComplete, Modules::totalCoin);
    return true;
}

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
    } else if (name == "reward_video_add_coins") {
        reward_video_add_coins();
    } else {
        return false;
    }
    return true;
}

}  // namespace zd
