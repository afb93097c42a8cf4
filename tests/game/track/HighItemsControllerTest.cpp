// The air trail during flights and the pooled effects.

#include "engine/render/ParticleEffect.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemInformation.h"
#include "tests/game/track/TrackFixture.h"

namespace zd::test {
namespace {

// The pool holds sixteen coins and two of each of four power-ups, hidden at first. A hidden object
// is free for use and a shown one is in play, so the tests hide objects to hand them back.
class AirTrailTest : public TrackWorld {
protected:
    void SetUp() override {
        TrackWorld::SetUp();
        Modules::statusGame = StatusGame::play;
        others_ = world_.CreateObject("PoolOthers");
        high_ = others_->AddComponent<HighItemsController>();
        for (int i = 0; i < 16; ++i)
            high_->listCoins.emplace_back(Air("Coin", TypeItems::coin));
        for (TypeItems t : {TypeItems::jetpack, TypeItems::hoverbike, TypeItems::magnet, TypeItems::sneaker})
            for (int i = 0; i < 2; ++i)
                high_->listItems.emplace_back(Air("Item", t));
        Modules::poolOthers = others_;
    }
    eng::SceneObject* Air(const char* name, TypeItems type) {
        eng::SceneObject* o = world_.CreateObject(name, others_);
        o->SetShown(false);
        o->AddConfigured<ItemInformation>([&](ItemInformation& it) {
            it.typeItem = type;
            it.heightItem = true;
        });
        return o;
    }
    std::vector<eng::SceneObject*> ShownCoins() const {
        std::vector<eng::SceneObject*> out;
        for (const auto& c : high_->listCoins)
            if (c->IsShown()) out.push_back(c.Get());
        return out;
    }
    std::vector<eng::SceneObject*> ShownItems() const {
        std::vector<eng::SceneObject*> out;
        for (const auto& c : high_->listItems)
            if (c->IsShown()) out.push_back(c.Get());
        return out;
    }
    // Moves every shown air thing toward the runner, as the track would.
    void Slide(float dz) {
        // Only shown objects move. The trail spaces its coins by how far the last one has
        // travelled, so without this movement no further coin would be laid.
        for (auto* list : {&high_->listCoins, &high_->listItems})
            for (const auto& c : *list)
                if (c->IsShown()) c->Translate({0, 0, -dz});
    }
    eng::SceneObject* others_ = nullptr;
    HighItemsController* high_ = nullptr;
};

TEST_F(AirTrailTest, FirstCoinIsInTheTrailsLaneHighAndFarAndTheNextWaitsFiveUnits) {
    Modules::useRocket = true;
    // With the current and the old lane equal, no lane change is under way and the first coin
    // lands straight in the lane: -1 times 5 units gives x -5.
    high_->indexLane = -1;
    high_->oldLane = -1;
    Step();
    auto coins = ShownCoins();
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]->Position(), eng::Vec3(-5, 27, 50));
    // The length of a run is drawn at random, so only its range of 15 to 29 coins can be checked.
    EXPECT_GE(high_->totalCoinLane, 15);
    EXPECT_LE(high_->totalCoinLane, 29);
    EXPECT_EQ(high_->runCoinLane, 1);
    // After 4.9 units the gap is still too small. The further 0.1 brings the first coin from 50 to
    // 45, and the second one is laid at 50.
    Slide(4.9f);
    Step();
    EXPECT_EQ(ShownCoins().size(), 1u);
    Slide(0.1f);
    Step();
    coins = ShownCoins();
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[1]->Position(), eng::Vec3(-5, 27, 50));
    EXPECT_TRUE(coins[1]->GetComponent<ItemInformation>()->startNow);
}

TEST_F(AirTrailTest, LaneChangesPutOneCoinHalfway) {
    Modules::useRocket = true;
    // Power-ups are switched off so that only coins are laid while the lane changes are followed.
    high_->percentItems = 0;
    Step();
    std::vector<float> xs;
    int lastLane = high_->indexLane;
    std::vector<std::pair<int, int>> changes;  // (from, to)
    // A run has at most 29 coins, so two changes need about sixty steps. The limit of 200 only
    // keeps a trail that does not change lanes from looping forever.
    for (int i = 0; i < 200 && changes.size() < 2; ++i) {
        Slide(5);
        Step();
        if (high_->indexLane != lastLane) {
            changes.emplace_back(lastLane, high_->indexLane);
            lastLane = high_->indexLane;
            // The next two coins: halfway, then in the new lane.
            Slide(5);
            Step();
            // The index oldIndexCoins points at the coin laid last, which is how the test finds
            // the new coin among those already shown.
            eng::SceneObject* first = high_->listCoins[static_cast<size_t>(high_->oldIndexCoins)].Get();
            xs.push_back(first->Position().x);
            Slide(5);
            Step();
            eng::SceneObject* second = high_->listCoins[static_cast<size_t>(high_->oldIndexCoins)].Get();
            xs.push_back(second->Position().x);
        }
        // Coins far behind are hidden by their own step; keep the pool free here.
        for (const auto& c : high_->listCoins)
            if (c->IsShown() && c->Position().z < -10) c->SetShown(false);
    }
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].first, 0);
    // The side may be either one, so the expected values follow its sign. For a change from 0 to
    // -1, the side is at -5 and the halfway coin at -2.5.
    const float side = 5.0f * static_cast<float>(changes[0].second);
    EXPECT_FLOAT_EQ(xs[0], side / 2);  // middle to the side: 2.5 toward it, then the side
    EXPECT_FLOAT_EQ(xs[1], side);
    // From a side lane the trail returns to the middle and does not jump across to the other side.
    EXPECT_EQ(changes[1].second, 0);
    EXPECT_FLOAT_EQ(xs[2], side / 2);  // and back: 2.5 again, then the middle
    EXPECT_FLOAT_EQ(xs[3], 0);
}

TEST_F(AirTrailTest, WithTheTrampolineEveryRunGetsTwoPowerUpsBesideTheTrail) {
    Modules::useJumper = true;
    high_->indexLane = 1;
    high_->oldLane = 1;
    Step();
    bool sawFlight = false;
    for (int run = 0; run < 12; ++run) {
        // Lay coins up to the middle of this lane's run.
        while (high_->runCoinLane < 8) {
            // Each round moves the trail by exactly one coin spacing, so each step can lay one
            // more coin and raise runCoinLane.
            Slide(5);
            Step();
        }
        const auto items = ShownItems();
        ASSERT_EQ(items.size(), 2u) << run;
        const float trailX = 5.0f * static_cast<float>(high_->indexLane);
        for (auto* item : items) {
            EXPECT_NE(item->Position().x, trailX);
            EXPECT_EQ(item->Position().y, 27);
            // Still being at 50 means that the power-ups were laid in the very last step, together
            // with the eighth coin; earlier ones would have been moved by Slide.
            EXPECT_EQ(item->Position().z, 50);
            const TypeItems t = item->GetComponent<ItemInformation>()->typeItem;
            sawFlight = sawFlight || t == TypeItems::jetpack || t == TypeItems::hoverbike;
        }
        EXPECT_NE(items[0]->Position().x, items[1]->Position().x);
        // Handing both back keeps the pool supplied and lets the next round expect exactly two
        // again.
        for (auto* item : items)
            item->SetShown(false);
        // The counter returns to 1 when the next run begins, so each round starts with a fresh
        // lane and its first coin.
        while (high_->runCoinLane != 1) {
            Slide(5);
            Step();
        }
        // The coin laid last has to stay shown, because the distance to the next one is measured
        // from it. The others go back to the pool.
        for (const auto& c : high_->listCoins)
            if (c.Get() != high_->listCoins[static_cast<size_t>(high_->oldIndexCoins)].Get())
                c->SetShown(false);
    }
    // Types are drawn at random, so the check is made over the 24 power-ups of all rounds instead
    // of within one.
    EXPECT_TRUE(sawFlight);
}

TEST_F(AirTrailTest, WithoutTheTrampolineNoJetpackOrHoverbikeIsOffered) {
    Modules::useRocket = true;
    // Offers are made as frequent as possible, so that a forbidden type would have many chances to
    // turn up in 400 steps.
    high_->percentItems = 100;
    Step();
    for (int i = 0; i < 400; ++i) {
        Slide(5);
        Step();
        for (auto* item : ShownItems()) {
            const TypeItems t = item->GetComponent<ItemInformation>()->typeItem;
            EXPECT_TRUE(t == TypeItems::magnet || t == TypeItems::sneaker);
            // Hiding the power-up after its check frees it for another draw, so the small pool
            // does not run dry.
            item->SetShown(false);
        }
        for (const auto& c : high_->listCoins)
            if (c->IsShown() && c->Position().z < -10) c->SetShown(false);
    }
}

TEST_F(AirTrailTest, AfterTheFlightEverythingIsHiddenOnce) {
    Modules::useRocket = true;
    Step();
    EXPECT_FALSE(high_->lockAllItem);
    Modules::useRocket = false;
    Step();
    EXPECT_TRUE(ShownCoins().empty());
    EXPECT_TRUE(high_->lockAllItem);
    // A coin shown by hand after the clearing must survive the next step. The flag lockAllItem
    // records that the clearing is done, and it is false during a flight.
    high_->listCoins[3]->SetShown(true);
    Step();
    EXPECT_EQ(ShownCoins().size(), 1u);  // only the first step after a flight clears
}

TEST_F(AirTrailTest, EffectsComeFromThePoolAndNoneWhenAllAreBusy) {
    for (int i = 0; i < 2; ++i) {
        eng::SceneObject* e = world_.CreateObject("Eat", others_);
        e->AddComponent<eng::ParticleEffect>();
        high_->listParEatCoins.emplace_back(e);
    }
    high_->PlayEffectEatCoins({1, 2, 3});
    high_->PlayEffectEatCoins({4, 5, 6});
    EXPECT_EQ(high_->listParEatCoins[0]->Position(), eng::Vec3(1, 2, 3));
    EXPECT_EQ(high_->listParEatCoins[1]->Position(), eng::Vec3(4, 5, 6));
    // No step runs between the calls, so both effects are still playing. The third and fourth
    // requests are dropped, and the running effects are neither moved nor restarted, hence one
    // play each.
    high_->PlayEffectEatCoins({7, 8, 9});
    high_->PlayEffectEatCoins({7, 8, 9});
    for (const auto& e : high_->listParEatCoins)
        EXPECT_EQ(e->GetComponent<eng::ParticleEffect>()->PlayCount(), 1u);
    EXPECT_NE(high_->listParEatCoins[0]->Position(), eng::Vec3(7, 8, 9));
    high_->PlayEffectEatItems({0, 0, 0});  // an empty pool plays nothing
}

}  // namespace
}  // namespace zd::test
