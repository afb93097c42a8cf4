// The rewarded offers: on view only while a video is ready, and paying what they are for once
// the video was watched to the end: the run's coins doubled once, a revive at no cost, a coin
// gift that reaches the player's coins.

#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/monetisation/IngameGui.h"
#include "game/monetisation/reward_video_interface.h"
#include "tests/game/monetisation/AdsFixture.h"

namespace zd::testing {
namespace {

// One offer on a holder, with its button as a child. The component hides only the button, so it
// keeps running and can show the button again when a video becomes ready.
class RewardOffer : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Ready({"rewardedVideo"});
        holder = world.CreateObject("Offer");
        button = world.CreateObject("Button", holder);
    }
    // Sets the button first and then lets the test choose the kind of offer. The frame at the end
    // lets the offer settle whether the button is on view before the test looks.
    reward_video_interface* Offer(const std::function<void(reward_video_interface&)>& configure) {
        auto* r = holder->AddConfigured<reward_video_interface>([&](reward_video_interface& o) {
            o.offer = button;
            configure(o);
        });
        world.RunFrame(0.02f);
        return r;
    }
    eng::Text* Text(const char* name) { return world.CreateObject(name)->AddComponent<eng::Text>(); }
    // A run has just ended with `coins`: the end's totals are in.
    void RunEnded(int coins) {
        Modules::coinPlayer = coins;
        Modules::totalCoin += coins;
        Modules::runEndHandled = true;
        // Goes up by one per ended run, so two runs within a test differ here even if they brought
        // the same coins.
        eng::Preferences::SetInt("level_number", eng::Preferences::GetInt("level_number", 0) + 1);
    }
    // Plays one whole video: press, a frame, the service's result, another frame so the offer can
    // update its button. The press is double_coins_pressed for each kind of offer, the revive and
    // the coin gift included.
    void Watch(reward_video_interface* offer, ShowResult result) {
        offer->double_coins_pressed();
        world.RunFrame(0.02f);
        service->End(result);
        world.RunFrame(0.02f);
    }

    // Both belong to the world; the coin gift test points them at new objects for each of its
    // cases.
    eng::SceneObject* holder = nullptr;
    eng::SceneObject* button = nullptr;
};

TEST_F(RewardOffer, IsOnViewOnlyWhileARewardedVideoIsReady) {
    auto* offer = Offer([](reward_video_interface& o) { o.IsVidForLife = true; });
    EXPECT_TRUE(button->ShownSelf());
    // The offer follows the service from frame to frame, so a single frame is enough for the
    // button to go and, below, to return.
    service->ready["rewardedVideo"] = false;
    world.RunFrame(0.02f);
    EXPECT_FALSE(button->ShownSelf());
    service->ready["rewardedVideo"] = true;
    world.RunFrame(0.02f);
    EXPECT_TRUE(button->ShownSelf());

    // Gone while its video plays; back when the video was skipped, and nothing granted.
    Modules::statusGame = StatusGame::over;
    // This offer is a revive, which would set the status to play if granted; the status still
    // being over after the skip proves that it was not.
    offer->double_coins_pressed();
    world.RunFrame(0.02f);
    EXPECT_FALSE(button->ShownSelf());
    service->End(ShowResult::skipped);
    world.RunFrame(0.02f);
    EXPECT_TRUE(button->ShownSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::over);

    // The setting that turns rewarded offers off (the sponsor card reads it) hides it too.
    Ready({});
    world.RunFrame(0.02f);
    EXPECT_FALSE(button->ShownSelf());
}

// Traced through: 1000 coins owned and 120 from the run make 1120, and the watched video adds the
// run's 120 once more for 1240. The run's own figure on the page becomes 2 x 120 = 240.
TEST_F(RewardOffer, DoubleCoinsPaysTheRunsCoinsOnceAndWritesThePage) {
    eng::SceneObject* gui = world.CreateObject("InGameGui");
    eng::SceneObject* doubled = world.CreateObject("Doubled");
    doubled->SetShown(false);
    eng::Text* doubledText = Text("DoubledText");
    eng::Text* runCoins = Text("RunCoins");
    eng::Text* owned = Text("Owned");
    gui->AddConfigured<IngameGui>([&](IngameGui& g) {
        g.doubled_panel = doubled;
        g.double_coins_text = doubledText;
        g.game_end_total_coins = runCoins;
        g.HeaderCoinText_LevelComplete = owned;
    });
    auto* offer = Offer([](reward_video_interface& o) { o.is_double_coins = true; });
    EXPECT_FALSE(button->ShownSelf()) << "no run has ended";

    Modules::totalCoin = 1000;
    RunEnded(120);
    world.RunFrame(0.02f);
    ASSERT_TRUE(button->ShownSelf());
    // A skipped video must not use up the run's only payment, so the button has to be there for
    // the second attempt.
    Watch(offer, ShowResult::skipped);
    EXPECT_EQ(Modules::totalCoin, 1120) << "a skipped video pays nothing";
    EXPECT_TRUE(button->ShownSelf());

    Watch(offer, ShowResult::finished);
    EXPECT_EQ(Modules::totalCoin, 1240);
    EXPECT_TRUE(doubled->ShownSelf());
    EXPECT_EQ(doubledText->text, "240");
    EXPECT_EQ(runCoins->text, "240");
    EXPECT_EQ(owned->text, "1240");
    EXPECT_FALSE(button->ShownSelf()) << "once per run";

    // Another completion for the same run (another offer, a second report) pays nothing.
    offer->CompleteMethod(true);
    // The completion was reported directly, without a press, so the limit of one payment per run
    // has to hold in the payment itself and not just in the hidden button.
    EXPECT_EQ(Modules::totalCoin, 1240);

    // The next run's end offers it again.
    RunEnded(10);
    world.RunFrame(0.02f);
    EXPECT_TRUE(button->ShownSelf());
    Watch(offer, ShowResult::finished);
    // The second run adds its 10 coins at its end and the video adds the same 10 again, so 1240
    // becomes 1260.
    EXPECT_EQ(Modules::totalCoin, 1240 + 10 + 10);
}

// No interface component exists in this world. The payment depends on it, so the total stays at
// the run's 50 coins and the run does not count as paid, which keeps the button up.
TEST_F(RewardOffer, DoubleCoinsWithoutTheInterfacePaysNothingAndKeepsTheOffer) {
    auto* offer = Offer([](reward_video_interface& o) { o.is_double_coins = true; });
    RunEnded(50);
    world.RunFrame(0.02f);
    Watch(offer, ShowResult::finished);
    EXPECT_EQ(Modules::totalCoin, 50);
    EXPECT_TRUE(button->ShownSelf());
}

TEST_F(RewardOffer, ARevivePaidByVideoCostsNoKeysAndClosesItsPanel) {
    eng::SceneObject* panel = world.CreateObject("VideoPanel");
    auto* offer = Offer([&](reward_video_interface& o) {
        o.IsVidForLife = true;
        o.PanelToOff = panel;
    });
    // With no keys in stock, a revive that charged for itself could not pass unnoticed.
    Modules::totalKey = 0;
    Modules::timeSaveMe = 0;
    Modules::statusGame = StatusGame::over;
    // A video that failed neither revives nor closes the panel, so the player can still try again.
    Watch(offer, ShowResult::failed);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_TRUE(panel->ShownSelf());

    Watch(offer, ShowResult::finished);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::totalKey, 0);
    // The free revive is still counted as one, though it costs no key.
    EXPECT_EQ(Modules::timeSaveMe, 1);
    EXPECT_FALSE(panel->ShownSelf());

    // A run already ended is not revived by a late completion.
    Modules::statusGame = StatusGame::over;
    Modules::runEndHandled = true;
    // The status is over as before, but the run's end has been handled and its totals are in, so a
    // completion arriving now must not put the run back into play.
    offer->CompleteMethod(true);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

// The gift has two forms: a fixed 500 coins, or a random amount from the given range, whose upper
// end is excluded.
TEST_F(RewardOffer, TheCoinGiftReachesThePlayersCoins) {
    struct Case {
        bool random;
        int from, to;
    };
    for (const Case& c : {Case{false, 0, 0}, Case{true, 100, 300}}) {
        // A new holder per case, because the one before still carries an offer with the other
        // settings.
        holder = world.CreateObject("Offer");
        button = world.CreateObject("Button", holder);
        eng::SceneObject* reward = world.CreateObject("RewardPanel");
        reward->SetShown(false);
        eng::SceneObject* off = world.CreateObject("Off");
        eng::Text* gift = Text("Gift");
        eng::Text* owned = Text("Owned");
        auto* offer = Offer([&](reward_video_interface& o) {
            o.is_any_panel_to_enable = true;
            o.panel_to_enable_for_reward = reward;
            o.PanelToOff = off;
            o.random_coins_or_not = c.random;
            o.random_range_start = c.from;
            o.random_range_end = c.to;
            o.coins_text = gift;
            o.HeaderCoinText_LevelComplete = owned;
        });
        Modules::totalCoin = 1000;
        // A start value other than zero shows that the random gift is added to the preference and
        // does not replace it: a gift of 150 would leave 157.
        eng::Preferences::SetInt("total_coins", 7);
        Watch(offer, ShowResult::finished);
        EXPECT_TRUE(reward->ShownSelf());
        EXPECT_EQ(owned->text, std::to_string(Modules::totalCoin));
        if (!c.random) {
            EXPECT_EQ(Modules::totalCoin, 1500);
            EXPECT_FALSE(off->ShownSelf());
            // The fixed gift is fully checked by now; the range, the gift text and the preference
            // below concern the random form only.
            continue;
        }
        const int paid = Modules::totalCoin - 1000;
        EXPECT_GE(paid, c.from);
        EXPECT_LT(paid, c.to);
        EXPECT_EQ(gift->text, std::to_string(paid));
        EXPECT_EQ(eng::Preferences::GetInt("total_coins", 0), 7 + paid) << "still kept for what reads it";
    }
}

}  // namespace
}  // namespace zd::testing
