/*
 * Stands between the game and whichever advertising service sits on the same object. Full-screen
 * requests walk a chain of placements and end at the custom interstitial subscribers. Rewarded
 * requests are handled one at a time: requestOpen_, requestKind_ and calling_gameobject describe
 * the open one, and AdFinished closes it and answers the asker. Removing advertisements silences
 * the full-screen chain, but not the rewarded videos.
 */
#include "game/monetisation/kiru_ads.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/monetisation/AdSettings.h"

namespace zd {

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

}  // namespace

void kiru_ads::SubscribeCustomInterstitial(const void* owner, std::function<void()> show) {
    // Gives each owner at most one entry: subscribing again replaces the callback and moves it to
    // the end.
    UnsubscribeCustomInterstitial(owner);
    On_Show_Custom_Interstitial.emplace_back(owner, std::move(show));
}

void kiru_ads::UnsubscribeCustomInterstitial(const void* owner) {
    std::erase_if(On_Show_Custom_Interstitial, [owner](const auto& entry) { return entry.first == owner; });
}

size_t kiru_ads::CustomInterstitialSubscribers() {
    return On_Show_Custom_Interstitial.size();
}

kiru_ads* kiru_ads::Find() {
    eng::World* world = eng::World::CurrentOrNull();
    eng::SceneObject* ads = world ? world->FindWithTag(kTag) : nullptr;
    return ads ? ads->GetComponent<kiru_ads>() : nullptr;
}

bool kiru_ads::AdsRemoved() {
    return AdSettings::removeAds || eng::Preferences::GetInt("RemoveAds", 0) == 1;
}

// The service is an interface, not a component type, so it is found by casting. The first
// component that implements it wins.
AdvertisingService* kiru_ads::Service() const {
    for (const auto& component : Object().Components())
        if (auto* service = dynamic_cast<AdvertisingService*>(component.get())) return service;
    return nullptr;
}

void kiru_ads::OnStart() {
    if (initialiseOnStart) OnSceneLoaded();
}

void kiru_ads::OnDestroy() {
    // The object lives until the world ends; the askers go with it, so nobody is told.
    requestOpen_ = false;
    calling_gameobject.Reset();
}

void kiru_ads::InitializeKiruAds() {
    // Overwritten at each initialisation from the kind of build, so a value set earlier does not
    // last.
    testMode = kDebugBuild;
    consent_is = eng::Preferences::GetInt("consent", -1);
    AdvertisingService* service = Service();
    if (!service) {
        eng::Log::Warning("ADS: no advertising service on the advertising object");
        return;
    }
    AdMetadata metadata{"gdpr", {}};
    // Any other value, including the default -1, sends the metadata without a consent entry.
    if (consent_is == 0) metadata.entries["consent"] = "false";
    if (consent_is == 1) metadata.entries["consent"] = "true";
    // Handed over before Initialize, so the service knows the consent when it starts.
    service->SetMetadata(metadata);
    service->Initialize(kiruAdsId, testMode);
}

void kiru_ads::OnSceneLoaded() {
    AdvertisingService* service = Service();
    // The check makes repeated calls harmless: a service already initialised is not set up again.
    if (service && !service->IsInitialized()) InitializeKiruAds();
}

// --- Full-screen chain

void kiru_ads::ChainLink(const std::string& placement, void (kiru_ads::*next)()) {
    if (AdsRemoved()) return;
    if (Is_PlacementReady(placement)) {
        ShowInterstitial(placement);
        return;
    }
    (this->*next)();
}

// The order is default, start, success, fail, custom. A caller may enter anywhere but never goes
// back: show_kiru_success_ad tries success, then fail, then the custom one.
void kiru_ads::show_kiru_default_ad() {
    ChainLink(default_videoAdPlacement, &kiru_ads::show_kiru_start_ad);
}

void kiru_ads::show_kiru_start_ad() {
    ChainLink(ins_start_videoAdPlacement, &kiru_ads::show_kiru_success_ad);
}

void kiru_ads::show_kiru_success_ad() {
    ChainLink(ins_success_videoAdPlacement, &kiru_ads::show_kiru_fail_ad);
}

void kiru_ads::show_kiru_fail_ad() {
    ChainLink(ins_fail_videoAdPlacement, &kiru_ads::show_custom_inst);
}

void kiru_ads::show_custom_inst() {
    if (AdsRemoved()) return;
    // A subscriber may unsubscribe while it is shown: go through a copy.
    auto subscribers = On_Show_Custom_Interstitial;
    for (auto& [owner, show] : subscribers)
        if (show) show();
}

bool kiru_ads::Is_PlacementReady(std::string_view placement) const {
    AdvertisingService* service = Service();
    return service && service->IsReady(placement);
}

void kiru_ads::ShowInterstitial(std::string_view placement) {
    // Asks for readiness itself because it can be called outside the chain. Nobody waits for the
    // result, hence no callback.
    if (AdvertisingService* service = Service(); service && service->IsReady(placement))
        service->Show(placement, nullptr);
}

// --- Rewarded videos

bool kiru_ads::Is_RewardVideoPlacementReady() const {
    return !requestOpen_ && Is_PlacementReady(rewarded_VideoAdPlacement);
}

void kiru_ads::Report(eng::SceneObject* caller, bool completed) {
    if (caller) caller->SendMessage("CompleteMethod", completed);
}

void kiru_ads::ShowKiruRewardVideo(eng::SceneObject* caller, std::string rewardKind) {
    // The video in progress keeps its asker; a second asker is told at once.
    if (requestOpen_) {
        // The same asker asking twice gets no extra answer here; the one for its open request is
        // still to come.
        if (caller != calling_gameobject.Get()) Report(caller, false);
        return;
    }
    calling_gameobject = caller;
    AdvertisingService* service = Service();
    if (!service || !service->IsReady(rewarded_VideoAdPlacement)) {
        Report(caller, false);
        return;
    }
    // Opened before Show, since AdFinished ignores results while no request is open and the
    // callback might run inside Show.
    requestOpen_ = true;
    requestKind_ = std::move(rewardKind);
    // The callback holds a Ref and looks it up again, so a result arriving after this object is
    // gone is dropped.
    eng::Ref<kiru_ads> self(this);
    const bool shown = service->Show(rewarded_VideoAdPlacement, [self](ShowResult result) {
        if (kiru_ads* ads = self.Get()) ads->AdFinished(result);
    });
    // Does nothing if the callback has already closed the request, so the asker is not answered
    // twice.
    if (!shown) AdFinished(ShowResult::failed);
}

void kiru_ads::AdFinished(ShowResult result) {
    if (!requestOpen_) return;
    // The request is closed and its kind taken out before the asker hears, so it may ask for
    // another video from within CompleteMethod.
    requestOpen_ = false;
    eng::SceneObject* caller = calling_gameobject.Get();
    std::string kind = std::move(requestKind_);
    requestKind_.clear();
    if (!caller) return;
    const bool completed = result == ShowResult::finished;
    // Stored before the report, so the asker can already read the kind in CompleteMethod. Skipped
    // and failed videos leave it untouched.
    if (completed && !kind.empty()) Modules::itemBonusViewAds = kind;
    Report(caller, completed);
}

bool kiru_ads::OnMessage(std::string_view name, const eng::MessageValue&) {
    // Holds methods without parameters only; a rewarded video needs an asker and a kind, so it has
    // no entry.
    static constexpr std::pair<std::string_view, void (kiru_ads::*)()> kOps[] = {
        {"InitializeKiruAds", &kiru_ads::InitializeKiruAds},
        {"show_kiru_default_ad", &kiru_ads::show_kiru_default_ad},
        {"show_kiru_start_ad", &kiru_ads::show_kiru_start_ad},
        {"show_kiru_success_ad", &kiru_ads::show_kiru_success_ad},
        {"show_kiru_fail_ad", &kiru_ads::show_kiru_fail_ad},
        {"show_custom_inst", &kiru_ads::show_custom_inst},
    };
    for (const auto& [op, fn] : kOps) {
        if (op != name) continue;
        (this->*fn)();
        return true;
    }
    return false;
}

}  // namespace zd
