/*
 * Takes the start-up from missing preferences to the main scene. Creation fills in the keys and
 * sets the build's promotion switches; the start begins loading and then either waits at the
 * consent dialog or goes straight on. Both ways meet in TakeConsent, which starts advertising and
 * brings up the loading panel, and now_start finally puts the loaded scene in place.
 */
#include "game/monetisation/preloadingscene.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "game/monetisation/IngameGui.h"
#include "game/monetisation/kiru_ads.h"
#include "game/monetisation/read_date.h"

namespace zd {

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

void IntKey(std::string_view key, int value) {
    // Writes absent keys only, so a returning player's progress and answers survive each launch.
    if (!eng::Preferences::HasKey(key)) eng::Preferences::SetInt(key, value);
}

}  // namespace

void preloadingscene::CreateMissingKeys(bool canShowDirectRateUs) {
    IntKey("level_number", 1);
    IntKey("level_start_count", 1);
    // -1 stands for "not answered yet"; OnStart looks for it to decide whether to ask.
    IntKey("consent", -1);
    if (!eng::Preferences::HasKey("which_country")) eng::Preferences::SetString("which_country", "");
    if (!eng::Preferences::HasKey("level_end_total_fps"))
        eng::Preferences::SetFloat("level_end_total_fps", 30);
    IntKey("yes_no_rate_us", canShowDirectRateUs ? 1 : -1);
    IntKey("rate_us_pressed", 0);
    IntKey("dev_rel", 0);
    eng::Preferences::Save();
}

void preloadingscene::OnCreate() {
    CreateMissingKeys(can_show_direct_rate_us);
    // A debug build shows every promotion button: the release date and the country let all through.
    if (kDebugBuild) {
        // Moving the year back is enough: with an expected date of 28 May 2016 the gate becomes 28
        // May 2010, which today's date has passed.
        if (!doNotAlterDateChecker)
            if (auto* checker = date_checker ? date_checker->GetComponent<read_date>() : nullptr)
                checker->expected_year = 2010;
        can_ignour_country = true;
    } else {
        can_ignour_country = false;
    }
}

void preloadingscene::OnStart() {
    // Handed over through a static, because read_date checks it without a reference to this
    // component.
    ignore_country = can_ignour_country;
    IngameGui::firstLaunchPanel = true;
    if (loadScene) loadScene();
    if (loading_panel) loading_panel->SetShown(false);
    // If no dialog is assigned, an unanswered consent falls through to TakeConsent; otherwise the
    // start-up would wait for an answer nobody can give.
    if (eng::Preferences::GetInt("consent", -1) == -1 && dialog) {
        dialog->SetShown(true);
        return;
    }
    if (dialog) dialog->SetShown(false);
    TakeConsent();
}

void preloadingscene::yes_consent(int answer) {
    // A second press, or a late message, neither changes the saved answer nor starts the service
    // again.
    if (consentTaken_) return;
    // Anything but 1 is stored as a refusal, and it is saved before TakeConsent starts
    // advertising.
    eng::Preferences::SetInt("consent", answer == 1 ? 1 : 0);
    eng::Preferences::Save();
    if (dialog) dialog->SetShown(false);
    TakeConsent();
}

void preloadingscene::TakeConsent() {
    consentTaken_ = true;
    if (ads_obj)
        if (auto* ads = ads_obj->GetComponent<kiru_ads>()) ads->InitializeKiruAds();
    if (loading_panel) loading_panel->SetShown(true);
}

void preloadingscene::now_start() {
    if (activated_) return;
    // Set before the call, so a repeated now_start cannot activate the scene twice.
    activated_ = true;
    if (activateScene)
        activateScene();
    else
        eng::Log::Warning("SCENE: nothing to start after loading " + SceneToLoad);
}

bool preloadingscene::OnMessage(std::string_view name, const eng::MessageValue& value) {
    if (name == "yes_consent") {
        const int* answer = std::get_if<int>(&value);
        // A message without an int counts as a refusal, never as consent.
        yes_consent(answer ? *answer : 0);
        return true;
    }
    if (name == "ConsentYes" || name == "ConsentNo") {
        yes_consent(name == "ConsentYes" ? 1 : 0);
        return true;
    }
    if (name == "now_start") {
        now_start();
        return true;
    }
    return false;
}

}  // namespace zd
