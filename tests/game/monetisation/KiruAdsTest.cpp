// The full-screen chain, the service's start with the player's consent, and the rewarded
// requests: who hears what, and what a completion pays for.

#include <algorithm>

#include "engine/prefs/Preferences.h"
#include "tests/game/monetisation/AdsFixture.h"

namespace zd::testing {
namespace {

using Kiru = AdsTest;

TEST_F(Kiru, TheChainShowsTheFirstReadyPlacementAndEndsInTheGamesOwnInterstitial) {
    struct Case {
        std::vector<const char*> ready;
        bool subscriber;
        std::vector<std::string> shown;
        int custom;
    };
    // The first two rows have two placements ready to show that order decides: with "video" and
    // "ins_start" ready, just "video" is shown. The custom handler runs once when no full-screen
    // placement is ready and somebody subscribed; the last row has neither, and the chain ends
    // without showing anything.
    const Case cases[] = {
        {{"video", "ins_start"}, true, {"video"}, 0},
        {{"ins_start", "ins_fail"}, true, {"ins_start"}, 0},
        {{"ins_success"}, true, {"ins_success"}, 0},
        {{"ins_fail"}, true, {"ins_fail"}, 0},
        {{"rewardedVideo"}, true, {}, 1},  // a rewarded video is never a full-screen one
        {{}, false, {}, 0},
    };
    for (const Case& c : cases) {
        // The rows share one service, so what an earlier row left ready, shown or asked would
        // count in this one. A placement missing from the map answers as not ready.
        service->ready.clear();
        for (const char* p : c.ready)
            service->ready[p] = true;
        service->shown.clear();
        service->asked.clear();
        int custom = 0;
        if (c.subscriber) kiru_ads::SubscribeCustomInterstitial(this, [&] { ++custom; });
        ads->show_kiru_default_ad();
        // The handler holds a reference to this row's counter, so it has to go before the counter
        // leaves scope. The last row unsubscribes without having subscribed, which must do no
        // harm.
        kiru_ads::UnsubscribeCustomInterstitial(this);
        EXPECT_EQ(service->shown, c.shown) << c.ready.size();
        EXPECT_EQ(custom, c.custom);
        // The links are asked in their order, each placement until one is ready (the one shown
        // may be asked again as it is shown).
        service->asked.erase(std::unique(service->asked.begin(), service->asked.end()), service->asked.end());
        const std::vector<std::string> order{"video", "ins_start", "ins_success", "ins_fail"};
        // The list may stop early, since the chain asks no further once a placement is ready: with
        // "ins_success" ready the folded questions are "video", "ins_start", "ins_success", and
        // "ins_fail" is not compared.
        for (size_t i = 0; i < service->asked.size() && i < order.size(); ++i)
            EXPECT_EQ(service->asked[i], order[i]);
    }
    EXPECT_EQ(kiru_ads::CustomInterstitialSubscribers(), 0u);
}

TEST_F(Kiru, RemoveAdsStopsEveryLinkOfTheChain) {
    Ready({"video", "ins_start", "ins_success", "ins_fail"});
    int custom = 0;
    kiru_ads::SubscribeCustomInterstitial(this, [&] { ++custom; });
    for (int way = 0; way < 2; ++way) {
        // Each pass turns on one switch and turns the other off, the static flag first and the
        // stored preference second, so either has to be enough alone.
        AdSettings::removeAds = way == 0;
        eng::Preferences::SetInt("RemoveAds", way == 1 ? 1 : 0);
        ads->show_kiru_default_ad();
        ads->show_kiru_start_ad();
        ads->show_kiru_success_ad();
        ads->show_kiru_fail_ad();
        ads->show_custom_inst();
    }
    kiru_ads::UnsubscribeCustomInterstitial(this);
    EXPECT_TRUE(service->shown.empty());
    EXPECT_EQ(custom, 0);

    // Rewarded videos stay: the player asks for them.
    Ready({"rewardedVideo"});
    // The stored preference is still 1 from the second pass, so this video plays while the
    // advertisements are removed.
    Asker* asker = MakeAsker();
    ads->ShowKiruRewardVideo(&asker->Object(), "Key");
    service->End(ShowResult::finished);
    EXPECT_EQ(asker->told, std::vector<bool>{true});
}

TEST_F(Kiru, TheServiceStartsWithTheConsentThePlayerGave) {
    struct Case {
        int consent;  // -1: never asked
        std::map<std::string, std::string> entries;
    };
    const Case cases[] = {{-1, {}}, {0, {{"consent", "false"}}}, {1, {{"consent", "true"}}}};
    for (const Case& c : cases) {
        // An absent key must read as -1, so the key is deleted rather than set, and the row does
        // not depend on what ran before it.
        if (c.consent >= 0)
            eng::Preferences::SetInt("consent", c.consent);
        else
            eng::Preferences::DeleteKey("consent");
        ads->InitializeKiruAds();
        EXPECT_EQ(ads->consent_is, c.consent);
        EXPECT_EQ(service->metadata.category, "gdpr");
        // The whole map is compared. A player who was never asked sends no consent entry at all,
        // which is different from the "false" sent for a refusal.
        EXPECT_EQ(service->metadata.entries, c.entries) << c.consent;
        EXPECT_EQ(service->gameId, ads->kiruAdsId);
#ifdef NDEBUG
        EXPECT_FALSE(service->testMode);
#else
        EXPECT_TRUE(service->testMode);
#endif
    }
}

TEST_F(Kiru, ASceneLoadStartsTheServiceOnlyWhenItIsNotRunning) {
    EXPECT_TRUE(service->initialized) << "started when the object started";
    // Initialize overwrites gameId, so a marker that survives the scene load proves that the
    // service was not started again.
    service->gameId = "left alone";
    ads->OnSceneLoaded();
    EXPECT_EQ(service->gameId, "left alone");
    service->initialized = false;
    ads->OnSceneLoaded();
    EXPECT_EQ(service->gameId, ads->kiruAdsId);
}

TEST_F(Kiru, ARewardedVideoTellsItsAskerHowItEndedExactlyOnce) {
    struct Case {
        ShowResult result;
        bool told;
    };
    for (const Case& c : {Case{ShowResult::finished, true}, Case{ShowResult::skipped, false},
                          Case{ShowResult::failed, false}}) {
        Ready({"rewardedVideo"});
        Asker* asker = MakeAsker();
        ads->ShowKiruRewardVideo(&asker->Object(), "Key");
        EXPECT_TRUE(ads->RewardedInProgress());
        // The service still answers ready for this placement; the no comes from the game's own
        // record of the video in progress.
        EXPECT_FALSE(ads->Is_RewardVideoPlacementReady()) << "one video at a time";
        EXPECT_TRUE(asker->told.empty()) << "nothing before the video ends";
        service->End(c.result, /*twice=*/true);
        EXPECT_EQ(asker->told, std::vector<bool>{c.told}) << "a second report from the service is ignored";
        EXPECT_EQ(ads->calling_gameobject.Get(), &asker->Object());
    }
}

TEST_F(Kiru, AVideoThatCannotPlayTellsItsAskerAtOnce) {
    Asker* asker = MakeAsker();
    ads->ShowKiruRewardVideo(&asker->Object(), "Key");  // nothing ready
    // Show now returns false and keeps no callback, so the asker can only be answered from that
    // return value.
    service->refuseShow = true;
    Ready({"rewardedVideo"});
    ads->ShowKiruRewardVideo(&asker->Object(), "Key");  // ready, but its content will not play
    EXPECT_EQ(asker->told, (std::vector<bool>{false, false}));
    // A refused request must not stay marked as in progress, or later askers would be turned away
    // with no video playing.
    EXPECT_FALSE(ads->RewardedInProgress());
}

TEST_F(Kiru, ASecondAskerWhileAVideoPlaysIsToldNoAndTheFirstKeepsItsVideo) {
    Ready({"rewardedVideo"});
    Asker* first = MakeAsker("First");
    Asker* second = MakeAsker("Second");
    ads->ShowKiruRewardVideo(&first->Object(), "Key");
    ads->ShowKiruRewardVideo(&second->Object(), "Skis");
    EXPECT_EQ(second->told, std::vector<bool>{false});
    service->End(ShowResult::finished);
    EXPECT_EQ(first->told, std::vector<bool>{true});
    // The refused request must not leave its kind behind: "Skis" was asked for last, yet the first
    // request's "Key" is paid.
    EXPECT_EQ(Modules::itemBonusViewAds, "Key");
}

TEST_F(Kiru, AnAskerGoneBeforeTheEndHearsNothingAndNothingBreaks) {
    Ready({"rewardedVideo"});
    Asker* asker = MakeAsker();
    ads->ShowKiruRewardVideo(&asker->Object(), "Key");
    world.Destroy(&asker->Object());
    // The frame lets the destruction take effect while the video is still on show. The asker
    // pointer must not be used from here on.
    world.RunFrame(0.02f);
    Modules::itemBonusViewAds = "Skis";
    service->End(ShowResult::finished);
    EXPECT_EQ(Modules::itemBonusViewAds, "Skis") << "no reward kind is set for nobody";
    EXPECT_FALSE(ads->RewardedInProgress());
}

TEST_F(Kiru, EachCompletionPaysTheKindItsRequestCarried) {
    Ready({"rewardedVideo"});
    Asker* asker = MakeAsker();
    for (const char* kind : {"DoubleCoins", "Key", "Skis"}) {
        // Each video has to end before the next pass asks, because a request made during a video
        // is refused.
        ads->ShowKiruRewardVideo(&asker->Object(), kind);
        // Whatever another offer wrote meanwhile, the completion names this request's kind.
        Modules::itemBonusViewAds = "somebody else's";
        service->End(ShowResult::finished);
        EXPECT_EQ(Modules::itemBonusViewAds, kind);
    }
}

}  // namespace
}  // namespace zd::testing
