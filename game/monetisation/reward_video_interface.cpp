/*
 * Carries an offer from press to payment. A press marks it as waiting and sends its own object and
 * reward kind to the advertising component; the outcome comes back as the "CompleteMethod"
 * message, which clears the mark, pays on success and works out the visibility again. Visibility
 * is derived afresh from the current state each time, so no other code has to restore a hidden
 * offer.
 */
#include "game/monetisation/reward_video_interface.h"

#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/monetisation/IngameGui.h"
#include "game/monetisation/kiru_ads.h"

namespace zd {

namespace {

void SetText(const TextRef& ref, int value) {
    if (eng::Text* text = ref.Get()) text->text = std::to_string(value);
}

void Show(const ObjectRef& o, bool shown) {
    if (eng::SceneObject* p = o.Get()) p->SetShown(shown);
}

}  // namespace

// The order settles which reward wins if several flags are set. CompleteMethod tests them in the
// same order, so what is requested and what is paid agree; keep the two in step.
const char* reward_video_interface::RewardKind() const {
    if (is_double_coins) return "DoubleCoins";
    if (IsVidForLife) return "Life";
    if (is_any_panel_to_enable) return "Coins";
    return "";
}

kiru_ads* reward_video_interface::Ads() {
    // The tag search runs only while no object is held; afterwards the stored reference is used.
    if (!ads_obj) {
        if (eng::World* world = eng::World::CurrentOrNull()) ads_obj = world->FindWithTag(kiru_ads::kTag);
    }
    eng::SceneObject* ads = ads_obj.Get();
    return ads ? ads->GetComponent<kiru_ads>() : nullptr;
}

void reward_video_interface::RefreshAvailability() {
    kiru_ads* ads = Ads();
    // An offer to double coins also needs coins that can be doubled, so a ready video alone does
    // not show it.
    const bool ready = !waiting_ && ads && ads->Is_RewardVideoPlacementReady() &&
                       (!is_double_coins || IngameGui::CanDoubleCoins());
    if (eng::SceneObject* o = offer.Get()) {
        // With an offer this runs every frame, so SetShown is called only on a change.
        if (o->ShownSelf() != ready) o->SetShown(ready);
    } else if (Object().ShownSelf() != ready) {
        Object().SetShown(ready);
    }
}

void reward_video_interface::OnStart() {
    RefreshAvailability();
}

void reward_video_interface::OnShow() {
    RefreshAvailability();
}

void reward_video_interface::OnFrame() {
    // Without an offer the holder is its own view, and polling would reopen a panel the player has
    // just closed.
    if (offer) RefreshAvailability();
}

void reward_video_interface::double_coins_pressed() {
    kiru_ads* ads = Ads();
    // Leaves before waiting_ is set: with nobody to send an answer, the offer would stay hidden
    // for good.
    if (!ads) {
        eng::Log::Info("ADS: no advertising object for a rewarded video");
        return;
    }
    // Must come before the request. If the answer arrives during the call, CompleteMethod clears
    // the mark; setting it afterwards would leave the offer waiting for an answer already given.
    waiting_ = true;
    RefreshAvailability();
    ads->ShowKiruRewardVideo(&Object(), RewardKind());
}

bool reward_video_interface::PayCoinGift() {
    Show(panel_to_enable_for_reward, true);
    if (!random_coins_or_not) {
        Modules::totalCoin += kPanelCoins;
        Modules::SaveCoin();
        Show(PanelToOff, false);
        SetText(HeaderCoinText_LevelComplete, Modules::totalCoin);
        return true;
    }
    // A range that is empty or reversed pays its start: 100 to 100 gives 100, and so does 100 to
    // 50.
    const int gift = random_range_end > random_range_start
                         ? eng::Random::Range(random_range_start, random_range_end)
                         : random_range_start;
    SetText(coins_text, gift);
    // The gift is the player's coins; "total_coins" is still kept for whatever reads it.
    Modules::totalCoin += gift;
    Modules::SaveCoin();
    // This is a running sum of random gifts, not the balance: 200 stored and a gift of 50 make
    // 250, whatever the player has spent.
    eng::Preferences::SetInt("total_coins", eng::Preferences::GetInt("total_coins", 0) + gift);
    eng::Preferences::Save();
    SetText(HeaderCoinText_LevelComplete, Modules::totalCoin);
    return true;
}

void reward_video_interface::CompleteMethod(bool completed) {
    // Cleared whatever the outcome, so the refresh at the end can bring the offer back if a video
    // is ready.
    waiting_ = false;
    if (completed) {
        if (is_double_coins) {
            // Without the interface nothing is paid, and the offer stays for another try.
            IngameGui* gui = GetWorld().FindComponent<IngameGui>(true);
            if (!gui || !gui->reward_video_add_coins())
                eng::Log::Info("ADS: the doubled coins were not paid");
        } else if (IsVidForLife) {
            // The panel closes even when the run no longer qualifies for a revive.
            Show(PanelToOff, false);
            // A revive only for a run that is still waiting for one.
            if (Modules::statusGame == StatusGame::over && !Modules::runEndHandled)
                Modules::ReBornGameAfterVid();
        } else if (is_any_panel_to_enable) {
            PayCoinGift();
        }
    }
    RefreshAvailability();
}

void reward_video_interface::panel_close_button() {
    Object().SetShown(false);
}

bool reward_video_interface::OnMessage(std::string_view name, const eng::MessageValue& value) {
    if (name == "double_coins_pressed") {
        double_coins_pressed();
    } else if (name == "CompleteMethod") {
        // A message without a bool is taken as not completed, so a malformed answer pays nothing.
        const bool* completed = std::get_if<bool>(&value);
        CompleteMethod(completed && *completed);
    } else if (name == "panel_close_button") {
        panel_close_button();
    } else {
        return false;
    }
    return true;
}

}  // namespace zd
