#pragma once
// The game's side of the advertising service, on the persistent advertising object (tag
// "ads_obj", kept across scene loads). It starts the service with the player's consent, shows
// full-screen advertisements through a fixed chain of placements that ends in the game's own
// interstitial, and shows rewarded videos for whoever asks, telling the asker how it ended.
//
// A rewarded request carries the reward it is for: a completed video sets
// Modules::itemBonusViewAds to that kind just before the asker hears "CompleteMethod" (true),
// so a completion pays what was asked whoever asked last. A skipped, failed or impossible
// video tells the asker "CompleteMethod" (false), so its button comes back. One request is
// served at a time.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/monetisation/AdvertisingService.h"
#include "game/state/Modules.h"

namespace zd {

class kiru_ads : public eng::Behaviour<kiru_ads> {
public:
    static constexpr std::string_view kTag = "ads_obj";

    std::string kiruAdsId = "zandeck-desktop";  // the game's identifier at the service
    bool testMode = true;                       // replaced at initialisation by the build type
    std::string default_videoAdPlacement = "video";
    std::string ins_start_videoAdPlacement = "ins_start";
    std::string ins_success_videoAdPlacement = "ins_success";
    std::string ins_fail_videoAdPlacement = "ins_fail";
    std::string rewarded_VideoAdPlacement = "rewardedVideo";
    int consent_is = -1;
    // Without the start-up scene nobody starts the service once consent is known: it starts itself.
    bool initialiseOnStart = true;
    ObjectRef calling_gameobject;  // the asker of the rewarded video in progress

    // The game's own interstitial subscribes while it is shown (by its owner's address).
    static void SubscribeCustomInterstitial(const void* owner, std::function<void()> show);
    static void UnsubscribeCustomInterstitial(const void* owner);
    static size_t CustomInterstitialSubscribers();

    // The advertising component of the current scene, or nullptr.
    static kiru_ads* Find();
    // "RemoveAds": the setting or the saved preference (1).
    static bool AdsRemoved();

    void InitializeKiruAds();
    // Called after a scene load: starts the service again if it is not running.
    void OnSceneLoaded();

    void show_kiru_default_ad();
    void show_kiru_start_ad();
    void show_kiru_success_ad();
    void show_kiru_fail_ad();
    void show_custom_inst();
    bool Is_PlacementReady(std::string_view placement) const;
    void ShowInterstitial(std::string_view placement);

    bool Is_RewardVideoPlacementReady() const;
    // Shows a rewarded video for `caller`; a completed one pays `rewardKind` (empty: whatever
    // Modules::itemBonusViewAds holds then).
    void ShowKiruRewardVideo(eng::SceneObject* caller, std::string rewardKind = "");
    void AdFinished(ShowResult result);
    bool RewardedInProgress() const { return requestOpen_; }

    AdvertisingService* Service() const;

    void OnStart() override;
    void OnDestroy() override;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    // One link of the chain: show `placement` if it is ready, else go on with `next`.
    void ChainLink(const std::string& placement, void (kiru_ads::*next)());
    static void Report(eng::SceneObject* caller, bool completed);

    bool requestOpen_ = false;
    std::string requestKind_;
    static inline std::vector<std::pair<const void*, std::function<void()>>> On_Show_Custom_Interstitial;
};

}  // namespace zd
