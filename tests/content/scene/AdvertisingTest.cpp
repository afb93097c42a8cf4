// Advertising in the real main scene: the persistent advertising object with its sponsor card,
// a full-screen card at a run's end (none with "RemoveAds"), a revive and double coins paid
// by video, the buy-keys dialog when no video is ready, and the free-keys dialog.

#include <chrono>

#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "game/monetisation/AdSettings.h"
#include "game/monetisation/SponsorCard.h"
#include "game/monetisation/kiru_ads.h"
#include "tests/content/scene/MainSceneFixture.h"

namespace zd::test {
namespace {

// Drives the advertising flows of the main scene through real button presses and checks them by
// the card count, the shown dialogs and the coin and key totals. SetUp fixes the ad settings and
// the device clock before the scene exists, and TearDown puts both back, because they are static
// state that would otherwise reach later tests. Crash takes a started run to the save-me offer,
// EndRun goes on from there to the results page, and CardRunsOut waits for the card to close. Both
// run helpers need StartRun to have been called first.
class AdvertisingTest : public MainSceneFixture {
protected:
    void SetUp() override {
        AdSettings::Reset();
        fullScreenAds = true;
        eng::Device::OverrideClock(eng::LocalDateTime{2026, 3, 2, 9, 0, 0});
        MainSceneFixture::SetUp();
    }
    void TearDown() override {
        MainSceneFixture::TearDown();
        AdSettings::Reset();
        eng::Device::ResetOverrides();
    }
    // Looks the card up afresh on each call, so it stays right after Build has made a new scene.
    // It gives null if either the tagged object or its component is absent, and tests that use the
    // result directly rely on both being there.
    SponsorCard* Card() const {
        eng::SceneObject* ads = world->FindWithTag("ads_obj");
        return ads ? ads->GetComponent<SponsorCard>() : nullptr;
    }
    // Crashes the run and waits for the save-me offer.
    void Crash() {
        Modules::bonusFirst = 1;
        Modules::totalMysteryBox = 0;
        Hero()->ColliderWithBarrier(TypeFalling::front);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later steps still run and may fail as well.
        ASSERT_TRUE(RunUntil([&] { return Shown("MesSaveMeBox"); }, 5.0f));
        Seconds(0.3f);
    }
    // Lets the run end without a revive and comes to the results page.
    void EndRun(int coins) {
        Crash();
        // Set after the crash, so coins picked up during the run cannot alter the amount the
        // caller asked for.
        Modules::coinPlayer = coins;
        Modules::scorePlayer = 0;
        ASSERT_TRUE(Press("PanelOutsideClick"));
        Frames(1);
        ASSERT_TRUE(Shown("ContainAchievement"));
    }
    // Allows one second beyond the card's own duration. It also succeeds when no card is up, which
    // the cases expecting zero cards depend on.
    bool CardRunsOut() {
        return RunUntil([&] { return !Shown("SponsorCard"); }, AdSettings::sponsorCardSeconds + 1);
    }
};

TEST_F(AdvertisingTest, TheAdvertisingObjectStaysAcrossSceneLoadsAndIsStarted) {
    eng::SceneObject* ads = world->FindWithTag("ads_obj");
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->keepOnSceneLoad);
    ASSERT_NE(Card(), nullptr);
    EXPECT_TRUE(Card()->IsInitialized());
    EXPECT_EQ(Card()->Metadata().category, "gdpr");
    EXPECT_FALSE(Shown("SponsorCard"));

    // Builds the whole scene again in the same world, including the step that provides the
    // advertising object, so a builder that ignored the surviving one would leave two.
    world->LoadScene([&](eng::World& w) {
        SceneOptions options;
        options.contentDir = DefaultContentDir();
        BuildMainScene(w, options);
    });
    Frames(2);
    EXPECT_EQ(world->FindWithTag("ads_obj"), ads) << "the same object, not a second one";
}

TEST_F(AdvertisingTest, ARunsEndShowsOneFullScreenCardUnlessAdsAreRemoved) {
    struct Case {
        int removeAdsPreference;
        bool removeAdsSetting;
        int cards;
    };
    // Either the stored preference or the setting is enough by itself to suppress the card; only
    // the case with both off expects one.
    for (const Case& c : {Case{0, false, 1}, Case{1, false, 0}, Case{0, true, 0}}) {
        Build();
        eng::Preferences::SetInt("RemoveAds", c.removeAdsPreference);
        AdSettings::removeAds = c.removeAdsSetting;
        Modules::gameGuide = "NO";
        StartRun();
        EndRun(10);
        EXPECT_EQ(Card()->CardsShown(), c.cards);
        EXPECT_EQ(Shown("SponsorCard"), c.cards == 1);
        ASSERT_TRUE(CardRunsOut());
        // Gives a second card time to appear after the first has closed, so the repeated count
        // would catch it.
        Seconds(1);
        EXPECT_EQ(Card()->CardsShown(), c.cards) << "one card for one run";
        AdSettings::Reset();
    }
}

TEST_F(AdvertisingTest, AVideoRevivesWhenTheKeysAreShortAtNoKeyCost) {
    Modules::gameGuide = "NO";
    // With no keys the revive cannot be paid for, which is what leads the save-me button to the
    // video offer.
    Modules::totalKey = 0;
    StartRun();
    Crash();
    ASSERT_TRUE(Press("ButtonSaveMeClick"));
    ASSERT_TRUE(RunUntil([&] { return Shown("Show_VidPanelNotEnough_Keys"); }, 2.0f));
    EXPECT_FALSE(Shown("MesNotEnoughKey"));
    EXPECT_EQ(TextOf("TextButUpVideo"), AllLanguages::menuUpVideo[0]);
    EXPECT_EQ(AllLanguages::menuUpVideo[0], "WATCH VIDEO");
    ASSERT_TRUE(Press("ButtonVideo"));
    Frames(1);
    EXPECT_TRUE(Shown("SponsorCard"));
    // The run must stay over while the card is up; the revive comes only once the card has run
    // out.
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    ASSERT_TRUE(CardRunsOut());
    Frames(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::totalKey, 0);
    // The revive counts like any other although no key was spent.
    EXPECT_EQ(Modules::timeSaveMe, 1);
    EXPECT_FALSE(Shown("Show_VidPanelNotEnough_Keys"));
}

TEST_F(AdvertisingTest, WithoutARewardedVideoShortKeysOpenTheBuyKeysDialog) {
    // The one difference from the video revive test: the same button press with the same zero keys
    // must now open the other dialog.
    AdSettings::rewardedOffers = false;
    Modules::gameGuide = "NO";
    Modules::totalKey = 0;
    StartRun();
    Crash();
    ASSERT_TRUE(Press("ButtonSaveMeClick"));
    ASSERT_TRUE(RunUntil([&] { return Shown("MesNotEnoughKey"); }, 2.0f));
    EXPECT_FALSE(Shown("Show_VidPanelNotEnough_Keys"));
    EXPECT_NE(TextOf("TextNeedKeys").find("1"), std::string::npos);
    ASSERT_TRUE(Press("ButtonCancel"));
    Frames(1);
    EXPECT_TRUE(Shown("ContainAchievement")) << "the run ends";
}

TEST_F(AdvertisingTest, DoubleCoinsOnTheResultsPagePaysTheRunsCoinsOnce) {
    Modules::gameGuide = "NO";
    Modules::totalCoin = 300;
    StartRun();
    EndRun(42);
    // The run's coins are paid on reaching the results page, before any doubling: 300 + 42 = 342.
    EXPECT_EQ(Modules::totalCoin, 342);
    EXPECT_FALSE(Shown("DoubleCoins")) << "no rewarded video while the run's card is up";
    ASSERT_TRUE(CardRunsOut());
    Frames(1);
    ASSERT_TRUE(Shown("DoubleCoins"));
    ASSERT_TRUE(Press("DoubleCoins"));
    Frames(1);
    ASSERT_TRUE(Shown("SponsorCard"));
    ASSERT_TRUE(CardRunsOut());
    Frames(1);
    // The video adds the run's 42 a second time, 342 + 42 = 384, while the text shows the doubled
    // run amount, 2 * 42 = 84.
    EXPECT_EQ(Modules::totalCoin, 384);
    EXPECT_TRUE(Shown("DoubledPanel"));
    EXPECT_EQ(TextOf("DoubleCoinsText"), "84");
    EXPECT_FALSE(Shown("DoubleCoins"));
    // Two more seconds on the page must not pay again.
    Seconds(2);
    EXPECT_EQ(Modules::totalCoin, 384);
}

TEST_F(AdvertisingTest, TheFreeKeysDialogPaysAfterItsWaitAndThenWaitsAgain) {
    auto status = [&] { return TextOf(Named("GetKeysBox")->FindDescendant("TextStatus")); };
    ASSERT_TRUE(Press("ButtonKeyMenuClick"));
    Seconds(0.5f);
    ASSERT_TRUE(Shown("GetKeysBox"));
    EXPECT_EQ(status(), AllLanguages::menuPleaseWait[0]) << "the first start began the wait";
    // The wait follows the device clock, so it can be jumped over without running 15 seconds of
    // frames. The frames run afterwards let the dialog refresh its text.
    eng::Device::AdvanceClock(std::chrono::seconds(15));
    Seconds(1.1f);
    EXPECT_EQ(status(), AllLanguages::menuClickView[0]);
    const int keys = Modules::totalKey;
    ASSERT_TRUE(Press("ButtonViewAdsClick"));
    Frames(1);
    ASSERT_TRUE(Shown("SponsorCard"));
    ASSERT_TRUE(CardRunsOut());
    Frames(1);
    EXPECT_EQ(Modules::totalKey, keys + 1);
    // Taking the reward starts a new wait, so the dialog cannot pay twice in a row.
    EXPECT_EQ(status(), AllLanguages::menuPleaseWait[0]);
    ASSERT_TRUE(Press("ButtonCloseClick"));
    Seconds(0.5f);
    EXPECT_FALSE(Shown("GetKeysBox"));
}

}  // namespace
}  // namespace zd::test
