#include "game/ui/pages/MessageSaveMe.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "game/monetisation/kiru_ads.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

void MessageSaveMe::StartShowMessage() {
    pages::SetText(textSaveMe, LocalText(AllLanguages::playSaveMe));
    pages::SetText(textButUpVideo, LocalText(AllLanguages::menuUpVideo));
    pages::SetText(totalTextKey, std::to_string(Modules::totalKey));
    pages::SetText(textKey, std::to_string(pages::ReviveCost(Modules::timeSaveMe)));
    if (iconCooldown) iconCooldown->fillAmount = 1;
    totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
    tunTime = 0;
    mesShow = true;
}

void MessageSaveMe::OnPhysicsStep() {
    if (!mesShow) return;
    // Checked before counting, so the run ends on the step after the ring has emptied. A totalTime
    // of zero ends here and never reaches the division below.
    if (tunTime >= totalTime) {
        mesShow = false;
        pages::FinishRun();
        Object().SetShown(false);
        return;
    }
    tunTime += 1;
    if (iconCooldown) {
        // With a totalTime of 150, step 75 gives 1 - 75/150 = 0.5, a half-filled ring. Without the
        // casts the integer division would stay at 0 until the last step.
        const float left = 1.0f - static_cast<float>(tunTime) / static_cast<float>(totalTime);
        iconCooldown->fillAmount = std::clamp(left, 0.0f, 1.0f);
    }
}

bool MessageSaveMe::OfferOpen() const {
    return mesShow && tunTime < totalTime;
}

void MessageSaveMe::ButtonSaveMeClick() {
    // Only while the offer is open: a second tap during the close animation would otherwise
    // pay for a second revive.
    if (!OfferOpen()) return;
    pages::ButtonSound();
    if (!Modules::HandleReborn()) OfferAnotherWay();
    pages::CloseDialog(Object());
    tunTime = 0;
    mesShow = false;
}

// Keys are short: a rewarded video can pay for the revive when one is ready; otherwise the
// buy-keys dialog says how many keys it takes.
void MessageSaveMe::OfferAnotherWay() {
    kiru_ads* ads = kiru_ads::Find();
    if (ads && ads->Is_RewardVideoPlacementReady()) {
        pages::Show(Show_VidPanelNotEnough_Keys, true);
        return;
    }
    eng::SceneObject* buyKeys = Modules::mesNotEnoughKey.Get();
    if (!buyKeys) {
        pages::Show(Show_VidPanelNotEnough_Keys, true);
        return;
    }
    buyKeys->SetShown(true);
    pages::Trigger(buyKeys, "TriOpen");
    buyKeys->SendMessage("StartShowMessage");
}

void MessageSaveMe::PanelOutsideClick() {
    // While the box closes after a revive the run goes on: ending it then would open the end
    // pages over a run in play.
    if (!OfferOpen()) return;
    mesShow = false;
    pages::FinishRun();
    Object().SetShown(false);
}

void MessageSaveMe::GoHome() {
    // The box's own button counts only while the offer is open; the video panel's, while the
    // panel is up.
    const eng::SceneObject* video = Show_VidPanelNotEnough_Keys.Get();
    if (!OfferOpen() && !(video && video->IsShown())) return;
    pages::Show(Show_VidPanelNotEnough_Keys, false);
    mesShow = false;
    pages::FinishRun();
    Object().SetShown(false);
}

void MessageSaveMe::CloseWithRun() {
    mesShow = false;
    pages::Show(Show_VidPanelNotEnough_Keys, false);
    Object().SetShown(false);
}

bool MessageSaveMe::OnMessage(std::string_view name, const eng::MessageValue&) {
    static constexpr pages::Operation<MessageSaveMe> kOps[] = {
        {"StartShowMessage", &MessageSaveMe::StartShowMessage},
        {"ButtonSaveMeClick", &MessageSaveMe::ButtonSaveMeClick},
        {"PanelOutsideClick", &MessageSaveMe::PanelOutsideClick},
        {"GoHome", &MessageSaveMe::GoHome},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
