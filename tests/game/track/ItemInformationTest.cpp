// Items: shown or replaced when laid, tokens with their models, spinning, revealing, hiding.

#include <cmath>

#include "engine/render/ParticleEffect.h"
#include "game/track/BarrierController.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemInformation.h"
#include "game/track/MoveToMagnet.h"
#include "tests/game/track/TrackFixture.h"

namespace zd::test {
namespace {

// Lays single items into a small world and checks what they do from then on: whether they stay
// shown or give way, which model a token takes, how the model turns, and when the item hides or is
// revealed with a shine. The registry in Modules and fields such as percentShow or heightItem are
// set first, because CallStart reads them when it decides whether the item stays. Later behaviour
// is driven by physics steps after the item has been moved by hand. The effects pool belongs to
// the whole test, so shines are counted over all its items together.
class ItemTest : public TrackWorld {
protected:
    void SetUp() override {
        TrackWorld::SetUp();
        // Play is the default here because in the menu an item within thirty units is hidden as
        // soon as it starts.
        Modules::statusGame = StatusGame::play;
        // The effects pool of the "others" object.
        eng::SceneObject* others = world_.CreateObject("PoolOthers");
        high_ = others->AddComponent<HighItemsController>();
        for (int i = 0; i < 4; ++i) {
            eng::SceneObject* e = world_.CreateObject("Shine", others);
            e->AddConfigured<eng::ParticleEffect>([](eng::ParticleEffect& p) { p.duration = 0.5f; });
            high_->listParCoins.emplace_back(e);
        }
        Modules::poolOthers = others;
    }
    // Needs at least one child, since the first becomes meshShow. The children are made hidden, so
    // a test that later finds them shown knows that the item did it.
    ItemInformation* Item(TypeItems type, float z, int children = 1) {
        eng::SceneObject* o = world_.CreateObject("Item");
        o->SetPosition({0, 1, z});
        for (int i = 0; i < children; ++i)
            world_.CreateObject("Mesh", o)->SetShown(false);
        return o->AddConfigured<ItemInformation>([&](ItemInformation& it) {
            it.typeItem = type;
            it.meshShow = o->Child(0);
        });
    }
    // Adds up how often the pooled effects were played, so a shine that has already ended still
    // counts.
    int Shines() const {
        int n = 0;
        for (const auto& e : high_->listParCoins)
            n += static_cast<int>(e->GetComponent<eng::ParticleEffect>()->PlayCount());
        return n;
    }
    HighItemsController* high_ = nullptr;
};

TEST_F(ItemTest, ZeroChanceGivesWayToTheAlternativeOrVanishes) {
    auto* item = Item(TypeItems::key, 60);
    item->percentShow = 0;
    item->CallStart();
    EXPECT_FALSE(item->Object().ShownSelf());
    EXPECT_FALSE(item->startNow);

    auto* other = Item(TypeItems::key, 60);
    other->percentShow = 0;
    eng::SceneObject* barrier = world_.CreateObject("Barrier");
    barrier->SetShown(false);
    barrier->SetPosition({0, 0, 60});
    // The barrier's own start is not called here; startNow turns true only through the item that
    // gives way to it.
    auto* b = barrier->AddComponent<BarrierController>();
    other->objectOther = barrier;
    other->CallStart();
    EXPECT_FALSE(other->Object().ShownSelf());
    EXPECT_TRUE(barrier->ShownSelf());
    EXPECT_TRUE(b->startNow);
}

TEST_F(ItemTest, FlyingHidesGroundItemsButNotAirItems) {
    Modules::useRocket = true;
    auto* ground = Item(TypeItems::coin, 60);
    ground->CallStart();
    EXPECT_FALSE(ground->Object().ShownSelf());
    auto* air = Item(TypeItems::coin, 60);
    // The flag has to be set before the start, where the flight check decides between hiding and
    // staying.
    air->heightItem = true;
    air->CallStart();
    EXPECT_TRUE(air->Object().ShownSelf());
    EXPECT_TRUE(air->startNow);
}

TEST_F(ItemTest, StandingRunnerKeepsItemsWithinThirtyHidden) {
    Modules::statusGame = StatusGame::menu;
    // The limit is inclusive: 30 is hidden and 30.5 is shown.
    auto* near = Item(TypeItems::coin, 30);
    near->CallStart();
    EXPECT_FALSE(near->Object().ShownSelf());
    auto* far = Item(TypeItems::coin, 30.5f);
    far->CallStart();
    EXPECT_TRUE(far->Object().ShownSelf());
}

TEST_F(ItemTest, TokensNeedAnAcceptedMissionOrChallenge) {
    auto* mission = Item(TypeItems::missions, 60);
    mission->CallStart();
    EXPECT_FALSE(mission->Object().ShownSelf());
    auto* challenge = Item(TypeItems::challenge, 60);
    challenge->CallStart();
    EXPECT_FALSE(challenge->Object().ShownSelf());
}

TEST_F(ItemTest, ChallengeTokenShowsTheModelOfTheNextLetter) {
    Modules::dataChallengeUse = "accepted";
    // Three of the four required letters are collected, so the next one is at index 3, the S. N
    // and X have models too, which shows that the choice goes by letter and not by place in the
    // list.
    Modules::listTextRequire = {"R", "U", "N", "S"};
    Modules::listTextColect = {"R", "U", "N"};
    for (const char* letter : {"N", "S", "X"}) {
        eng::SceneObject* model = world_.CreateObject(std::string("Letter") + letter);
        model->SetShown(false);
        world_.CreateObject("Glyph", model);
        Modules::listChallenge.emplace_back(letter, model);
    }
    auto* token = Item(TypeItems::challenge, 60);
    // A Ref becomes empty once its object is gone, so it can be asked after the destruction, which
    // takes effect by the end of the next frame.
    const eng::Ref<eng::SceneObject> placeholder = token->meshShow;
    token->CallStart();
    EXPECT_TRUE(token->Object().ShownSelf());
    EXPECT_EQ(token->valueText, "S");
    EXPECT_EQ(token->indexText, 3);
    ASSERT_TRUE(token->meshShow);
    EXPECT_NE(token->meshShow, placeholder);
    EXPECT_EQ(token->meshShow->name, "LetterS");
    EXPECT_EQ(token->meshShow->Parent(), &token->Object());
    EXPECT_EQ(token->meshShow->LocalPosition(), eng::Vec3(0.0f));
    EXPECT_TRUE(token->meshShow->ShownSelf());
    Frames(1);
    EXPECT_FALSE(placeholder);  // the old model is destroyed

    Modules::listTextRequire = {"R", "U", "N", "Q"};  // no model for Q
    auto* missing = Item(TypeItems::challenge, 60);
    missing->CallStart();
    EXPECT_FALSE(missing->Object().ShownSelf());
    Modules::listTextColect = {"R", "U", "N", "Q"};  // every letter collected
    auto* done = Item(TypeItems::challenge, 60);
    done->CallStart();
    EXPECT_FALSE(done->Object().ShownSelf());
}

TEST_F(ItemTest, MissionTokenShowsTheModelOfTheMissionItem) {
    Modules::dataMissionsUse = "accepted";
    for (const char* name : {"CoinModel", "KeyModel"}) {
        eng::SceneObject* model = world_.CreateObject(name);
        model->SetShown(false);
        Modules::listMissions.emplace_back(nullptr, model);
    }
    Modules::indexItemMissions = 1;
    auto* token = Item(TypeItems::missions, 60);
    token->CallStart();
    ASSERT_TRUE(token->startNow);
    EXPECT_EQ(token->meshShow->name, "KeyModel");
    // The list holds two models, so index 7 is out of range and the token hides.
    Modules::indexItemMissions = 7;
    auto* bad = Item(TypeItems::missions, 60);
    bad->CallStart();
    EXPECT_FALSE(bad->Object().ShownSelf());
}

TEST_F(ItemTest, LiveItemSpinsBySpeedTimesTheStepAndResetsToZero) {
    auto* item = Item(TypeItems::key, 60);
    item->meshShow->SetShown(true);
    item->CallStart();
    Frames(1, 0.1f);  // five physics steps
    // Each step turns by 50 degrees a second times 0.02 s, which is one degree, so five steps give
    // five degrees about the y axis.
    const eng::Quat expected = glm::angleAxis(5 * 50 * 0.02f * eng::kDegToRad, eng::Vec3(0, 1, 0));
    const eng::Quat q = item->meshShow->LocalRotation();
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-5f);
    item->ResetItem();
    EXPECT_FALSE(item->startNow);
    EXPECT_EQ(item->meshShow->LocalRotation(), eng::Quat(1, 0, 0, 0));
}

TEST_F(ItemTest, HidesTenBehindTheRunnerWhilePlaying) {
    auto* item = Item(TypeItems::key, 60);
    item->CallStart();
    // The limit behind the runner is inclusive as well: -9.9 stays shown, -10 hides.
    item->Object().SetPosition({0, 1, -9.9f});
    Step();
    EXPECT_TRUE(item->Object().ShownSelf());
    item->Object().SetPosition({0, 1, -10});
    Step();
    EXPECT_FALSE(item->Object().ShownSelf());
}

TEST_F(ItemTest, CoinRowLaidEightyAheadShinesOnlyWithinFifty) {
    auto* coin = Item(TypeItems::coin, 80, 3);
    coin->CallStart();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(coin->Object().Child(static_cast<size_t>(i))->ShownSelf());
    // The flag stays true while the reveal is still due and is cleared by it, which is why a
    // further step adds no second shine.
    EXPECT_TRUE(coin->checkShowItems);
    Step();
    EXPECT_EQ(Shines(), 0);
    coin->Object().SetPosition({0, 1, 50.1f});
    Step();
    EXPECT_EQ(Shines(), 0);
    coin->Object().SetPosition({0, 1, 50});
    Step();
    EXPECT_EQ(Shines(), 1);
    EXPECT_FALSE(coin->checkShowItems);
    Step();
    EXPECT_EQ(Shines(), 1);  // once
}

TEST_F(ItemTest, CoinPulledByTheMagnetIsNeverRevealed) {
    auto* coin = Item(TypeItems::coin, 40);
    coin->CallStart();
    // At 40 the coin is within the fifty units, so only the magnet component holds the reveal
    // back.
    coin->Object().AddComponent<MoveToMagnet>();
    Step();
    EXPECT_EQ(Shines(), 0);
    EXPECT_TRUE(coin->checkShowItems);
}

TEST_F(ItemTest, DuringAJetpackFlightOnlyAirItemsAreRevealed) {
    auto* ground = Item(TypeItems::coin, 40);
    ground->CallStart();
    auto* air = Item(TypeItems::magnet, 40);
    air->heightItem = true;
    air->CallStart();
    // The flight begins after both items have started; set earlier, it would have hidden the
    // ground coin at its start instead of leaving it waiting.
    Modules::useRocket = true;
    Step();
    EXPECT_TRUE(ground->checkShowItems);
    EXPECT_FALSE(air->checkShowItems);
    EXPECT_EQ(Shines(), 1);
}

TEST_F(ItemTest, NoShineAtTheLowestEffectsButTheRowIsStillRevealed) {
    Modules::reducedEffect = 2;
    auto* coin = Item(TypeItems::coin, 40);
    coin->CallStart();
    Step();
    // The reveal is done and its flag cleared even though no effect is played.
    EXPECT_FALSE(coin->checkShowItems);
    EXPECT_EQ(Shines(), 0);
}

}  // namespace
}  // namespace zd::test
