/*
 * Runs the dialog as a loop around UpdateTime, which turns the time since the saved moment into
 * the bar, the status text and allowClick. A press on the view button sets waitingForVideo_ and
 * asks for a video; its "CompleteMethod" message clears the flag, pays if due and refreshes the
 * dialog.
 */
#include "game/ui/pages/CooldownReward.h"

#include <string>
#include <variant>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/monetisation/kiru_ads.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/PageSteps.h"
#include "game/ui/pages/SavedMoment.h"

namespace zd {

void CooldownReward::ShowMessageBox() {
    pages::SetText(textTitle, LocalText(*Reward().title));
    pages::SetText(textInfo, LocalText(*Reward().note));
    // A first status from the bar's last fill; the refresh scheduled below, with no delay,
    // replaces it with the measured one.
    const bool full = runProgress && runProgress->fillAmount >= 1;
    pages::SetText(textStatus, LocalText(full ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait));
    // One refresh a second while open; a second opening replaces the first schedule.
    CancelCall("UpdateTime");
    CallRepeating("UpdateTime", 0, 1, [this] { UpdateTime(); });
}

void CooldownReward::UpdateTime() {
    const double elapsed = SavedMoment::ElapsedSeconds(Reward().prefix);
    // With a period of 15 s, 6 s elapsed give 0.4 of the bar. A period of zero or less counts as
    // over, which also avoids the division.
    const double ratio = secondsCooldown > 0 ? elapsed / secondsCooldown : 1.0;
    allowClick = ratio >= 1;
    pages::SetText(textStatus,
                   LocalText(allowClick ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait));
    if (eng::Image* bar = runProgress.Get()) bar->fillAmount = allowClick ? 1.0f : static_cast<float>(ratio);
    ShowViewButton();
}

void CooldownReward::ShowViewButton() {
    eng::SceneObject* button = buttonView.Get();
    if (!button) return;
    kiru_ads* ads = kiru_ads::Find();
    const bool ready = !waitingForVideo_ && ads && ads->Is_RewardVideoPlacementReady();
    // This runs every second, so the button is touched on a change alone.
    if (button->ShownSelf() != ready) button->SetShown(ready);
}

void CooldownReward::ButtonCloseClick() {
    pages::ButtonSound();
    CancelCall("UpdateTime");
    if (eng::SceneObject* box = messageBox.Get()) pages::Trigger(box, "TriClose");
}

void CooldownReward::ButtonViewAdsClick() {
    pages::ButtonSound();
    if (!allowClick || waitingForVideo_) return;
    Modules::itemBonusViewAds = std::string(Reward().rewardKind);
    kiru_ads* ads = kiru_ads::Find();
    if (!ads) return;
    // The period goes on until the reward is paid: a video that is skipped or fails loses
    // nothing.
    waitingForVideo_ = true;
    // Hides the button at once instead of at the next refresh, so the video is not asked for
    // twice.
    ShowViewButton();
    ads->ShowKiruRewardVideo(&Object(), std::string(Reward().rewardKind));
}

void CooldownReward::CallReward(bool finished) {
    waitingForVideo_ = false;
    // Paid only for a period that is over, so no second payment comes from one period.
    if (finished && SavedMoment::ElapsedSeconds(Reward().prefix) >= secondsCooldown) {
        // Paid before the new moment is saved, since saving restarts the period. The UpdateTime
        // below then empties the bar, even when the dialog's own refresh was cancelled by closing.
        Modules::RewardKeysSkis();
        SavedMoment::Save(Reward().prefix);
    }
    UpdateTime();
}

bool CooldownReward::OnMessage(std::string_view name, const eng::MessageValue& value) {
    if (name == "CompleteMethod") {
        // A missing or non-bool value counts as not finished, yet still ends the waiting.
        const bool* completed = std::get_if<bool>(&value);
        CallReward(completed && *completed);
        return true;
    }
    static constexpr pages::Operation<CooldownReward> kOps[] = {
        {"ShowMessageBox", &CooldownReward::ShowMessageBox},
        {"ButtonCloseClick", &CooldownReward::ButtonCloseClick},
        {"ButtonViewAdsClick", &CooldownReward::ButtonViewAdsClick},
        {"UpdateTime", &CooldownReward::UpdateTime},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
