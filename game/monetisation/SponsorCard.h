#pragma once
// The desktop's advertising service: instead of a network's video, a short full-screen card of
// our own shows one of the game's characters or boards with a countdown, then reports the
// advertisement watched. Its close button, pressed before the end, reports it skipped. The
// countdown runs on real time, so a card asked for by the pause dialog runs while the game's
// clock stands.
//
// Every placement is ready while the service is initialised and no card is up; the rewarded
// placement only while rewarded offers are on (AdSettings).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/monetisation/AdvertisingService.h"
#include "game/state/Modules.h"

namespace eng {
class Image;
}

namespace zd {

class SponsorCard : public eng::Behaviour<SponsorCard>, public AdvertisingService {
public:
    static constexpr std::string_view kRewardedPlacement = "rewardedVideo";

    ObjectRef card;                   // the full-screen page, hidden between cards
    TextRef textCountdown;            // whole seconds left
    eng::Ref<eng::Image> picture;     // shows one of `pictures`, a new one each card
    std::vector<SpritePtr> pictures;  // characters and boards

    // --- AdvertisingService
    void SetMetadata(const AdMetadata& metadata) override { metadata_ = metadata; }
    void Initialize(std::string_view gameId, bool testMode) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(std::string_view placement) const override;
    bool Show(std::string_view placement, std::function<void(ShowResult)> done) override;

    const AdMetadata& Metadata() const { return metadata_; }
    const std::string& GameId() const { return gameId_; }
    bool TestMode() const { return testMode_; }
    bool Showing() const { return showing_; }
    // Cards shown since the game began, of any placement.
    int CardsShown() const { return cardsShown_; }

    // The card's close button: the advertisement counts as skipped.
    void CloseSponsorCard();

    void OnStart() override;
    void OnFrame() override;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void End(ShowResult result);
    void ShowCountdown();

    AdMetadata metadata_;
    std::string gameId_;
    bool testMode_ = false;
    bool initialized_ = false;
    bool showing_ = false;
    float secondsLeft_ = 0;
    int cardsShown_ = 0;
    size_t nextPicture_ = 0;
    std::function<void(ShowResult)> done_;
};

}  // namespace zd
