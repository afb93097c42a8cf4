// The desktop's sponsor card as the advertising service: ready while none is up, a countdown
// on real time (it runs while the game's clock stands), watched at the end, skipped by its
// close button, and a different picture each time.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/monetisation/AdSettings.h"
#include "game/monetisation/SponsorCard.h"

namespace zd::testing {
namespace {

// The component sits on its own object, apart from the page it shows and hides, so it goes on
// working while the page is hidden. The settings are static and are reset both before and after
// each test.
class SponsorCardTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        AdSettings::Reset();
        cardPage = world.CreateObject("SponsorCard");
        countdown = world.CreateObject("Countdown", cardPage)->AddComponent<eng::Text>();
        picture = world.CreateObject("Picture", cardPage)->AddComponent<eng::Image>();
        for (int i = 0; i < 3; ++i)
            sprites.push_back(std::make_shared<eng::Sprite>());
        card = world.CreateObject("Ads")->AddConfigured<SponsorCard>([&](SponsorCard& s) {
            s.card = cardPage;
            s.textCountdown = countdown;
            s.picture = picture;
            s.pictures = sprites;
        });
        world.RunFrame(kFrame);
    }
    void TearDown() override {
        AdSettings::Reset();
        // One test stops the game's clock, and the scale is static, so it is set back to 1 for the
        // tests that follow.
        eng::Time::SetScale(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.RunFrame(kFrame);
    }

    eng::World world;
    eng::SceneObject* cardPage = nullptr;
    eng::Text* countdown = nullptr;
    eng::Image* picture = nullptr;
    std::vector<SpritePtr> sprites;
    SponsorCard* card = nullptr;
    std::vector<ShowResult> results;
};

// Readiness depends on three things in turn: the service having been started, no setting ruling
// the placement out, and no card being up.
TEST_F(SponsorCardTest, NothingIsReadyBeforeTheServiceStarts) {
    EXPECT_FALSE(cardPage->ShownSelf());
    EXPECT_FALSE(card->IsReady("video"));
    EXPECT_FALSE(card->Show("video", nullptr));
    card->Initialize("id", true);
    EXPECT_TRUE(card->IsReady("video"));
    EXPECT_TRUE(card->IsReady("rewardedVideo"));
    AdSettings::rewardedOffers = false;
    EXPECT_FALSE(card->IsReady("rewardedVideo"));
    EXPECT_TRUE(card->IsReady("video")) << "full-screen cards are not rewarded offers";
    // Only the game's own interstitial for full-screen placements: the card declines them.
    AdSettings::rewardedOffers = true;
    AdSettings::ownInterstitialOnly = true;
    EXPECT_FALSE(card->IsReady("video"));
    EXPECT_FALSE(card->IsReady("ins_fail"));
    EXPECT_TRUE(card->IsReady("rewardedVideo"));
}

// The card stays 2 seconds. After 61 frames about 0.98 seconds are left, still shown as 1; after
// 121 frames the 2 seconds have passed and the result arrives. The odd extra frame keeps rounding
// from deciding the test.
TEST_F(SponsorCardTest, ACardCountsDownOnRealTimeAndReportsItWatched) {
    card->Initialize("id", true);
    AdSettings::sponsorCardSeconds = 2;
    eng::Time::SetScale(0);  // asked for by the pause dialog
    ASSERT_TRUE(card->Show("rewardedVideo", [&](ShowResult r) { results.push_back(r); }));
    EXPECT_TRUE(cardPage->ShownSelf());
    EXPECT_EQ(countdown->text, "2");
    EXPECT_FALSE(card->IsReady("video")) << "one card at a time";
    Frames(61);
    EXPECT_EQ(countdown->text, "1");
    EXPECT_TRUE(results.empty());
    Frames(60);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::finished});
    EXPECT_FALSE(cardPage->ShownSelf());
    EXPECT_TRUE(card->IsReady("video"));
    // Two more seconds, the length of a whole card, in which a countdown left running would report
    // again.
    Frames(120);
    EXPECT_EQ(results.size(), 1u) << "reported once";
}

TEST_F(SponsorCardTest, TheCloseButtonSkipsTheCard) {
    card->Initialize("id", true);
    ASSERT_TRUE(card->Show("rewardedVideo", [&](ShowResult r) { results.push_back(r); }));
    // Half a second in, the card is still up, so the result can only come from the close button.
    Frames(30);
    // Called by message name, so renaming the method would break this without a compile error.
    EXPECT_TRUE(card->Object().SendMessage("CloseSponsorCard"));
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::skipped});
    EXPECT_FALSE(cardPage->ShownSelf());
    // No card is up any more, so a second close must not report again.
    card->CloseSponsorCard();
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SponsorCardTest, EachCardShowsTheNextPicture) {
    card->Initialize("id", true);
    // With no time to wait, a card ends in the next frame, which lets the loop show the following
    // one straight away.
    AdSettings::sponsorCardSeconds = 0;
    std::vector<SpritePtr> seen;
    // Four cards over three pictures, so the last one has to wrap round: indexes 0, 1, 2 and 0
    // again.
    for (int i = 0; i < 4; ++i) {
        // A null callback is allowed: the card runs and ends with nobody to report to.
        ASSERT_TRUE(card->Show("video", nullptr));
        seen.push_back(picture->sprite);
        Frames(1);
    }
    EXPECT_EQ(seen, (std::vector<SpritePtr>{sprites[0], sprites[1], sprites[2], sprites[0]}));
    EXPECT_EQ(card->CardsShown(), 4);
}

}  // namespace
}  // namespace zd::testing
