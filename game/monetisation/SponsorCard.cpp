#include "game/monetisation/SponsorCard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetisation/AdSettings.h"

namespace zd {

void SponsorCard::OnStart() {
    if (eng::SceneObject* page = card.Get(); page && !showing_) page->SetShown(false);
}

void SponsorCard::Initialize(std::string_view gameId, bool testMode) {
    gameId_ = gameId;
    testMode_ = testMode;
    initialized_ = true;
}

bool SponsorCard::IsReady(std::string_view placement) const {
    if (!initialized_ || showing_ || !card) return false;
    if (placement == kRewardedPlacement) return AdSettings::rewardedOffers;
    return !AdSettings::ownInterstitialOnly;
}

bool SponsorCard::Show(std::string_view placement, std::function<void(ShowResult)> done) {
    if (!IsReady(placement)) return false;
    showing_ = true;
    done_ = std::move(done);
    secondsLeft_ = std::max(AdSettings::sponsorCardSeconds, 0.0f);
    ++cardsShown_;
    // A new picture each card, in turn: the card draws nothing from the game's random source,
    // so a seeded run plays the same with or without advertisements.
    if (eng::Image* image = picture.Get(); image && !pictures.empty()) {
        image->sprite = pictures[nextPicture_ % pictures.size()];
        ++nextPicture_;
    }
    ShowCountdown();
    card->SetShown(true);
    return true;
}

void SponsorCard::ShowCountdown() {
    if (eng::Text* text = textCountdown.Get())
        text->text = std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft_, 0.0f))));
}

void SponsorCard::OnFrame() {
    if (!showing_) return;
    secondsLeft_ -= eng::Time::UnscaledDelta();
    ShowCountdown();
    if (secondsLeft_ <= 0) End(ShowResult::finished);
}

void SponsorCard::CloseSponsorCard() {
    if (showing_) End(ShowResult::skipped);
}

// The card is down and the service ready again before the requester hears the result, so a
// requester may ask for the next card at once.
void SponsorCard::End(ShowResult result) {
    showing_ = false;
    if (eng::SceneObject* page = card.Get()) page->SetShown(false);
    std::function<void(ShowResult)> done = std::move(done_);
    done_ = nullptr;
    if (done) done(result);
}

bool SponsorCard::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name != "CloseSponsorCard") return false;
    CloseSponsorCard();
    return true;
}

}  // namespace zd
