/*
 * Tests the panels that count down picked-up power-ups, from the slot a panel takes to its
 * removal. The fixture puts a container and two hidden templates into the static fields of
 * Modules; SetPanelShowItem then opens or reuses a panel under that container, and frames run by
 * hand move its clock. The outcome is read back from PanelShowUseItem and from the panel's child
 * objects. A panel starts in its first frame, so the tests that watch its clock step the world
 * after opening it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/StateMachine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Body2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/runner/HeroController.h"
#include "game/runner/PanelShowUseItem.h"
#include "game/state/Modules.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

class ItemPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Panel durations are drawn at random, so a fixed seed makes a run repeatable.
        eng::Random::Seed(7);
        Modules::statusGame = StatusGame::play;
        Modules::containMesItems = world.CreateObject("ContainMesItems");
        Modules::panelShowEatItemsLeft = Template("PanelLeft");
        Modules::panelShowEatItemsRight = Template("PanelRight");
    }

    // Builds a stand-alone panel to copy from. The child names matter: Fill() looks up "RunTime"
    // and the hoverboard test looks up "Number".
    eng::SceneObject* Template(const char* name) {
        eng::SceneObject* t = world.CreateObject(name);
        t->AddComponent<eng::StateMachine>();
        t->AddComponent<eng::Body2D>();
        world.CreateObject("Icon", t)->AddComponent<eng::Image>();
        world.CreateObject("RunTime", t)->AddComponent<eng::Image>();
        world.CreateObject("Number", t)->AddComponent<eng::Text>();
        t->SetShown(false);
        return t;
    }
    // A destroyed child can stay in the container's list for a while, so children marked for
    // destruction are skipped and a panel counts as gone from the moment it is marked.
    std::vector<PanelShowUseItem*> Panels() {
        std::vector<PanelShowUseItem*> out;
        for (auto* c : Modules::containMesItems->Children())
            if (!c->IsDestroyPending())
                if (auto* p = c->GetComponent<PanelShowUseItem>()) out.push_back(p);
        return out;
    }
    // Gives nullptr when no live panel shows the item. Several tests use the result unchecked, so
    // there the panel has to be open.
    PanelShowUseItem* PanelOf(TypeItems item) {
        for (auto* p : Panels())
            if (p->codeItemNow == item) return p;
        return nullptr;
    }
    // Frames of exactly one physics step make n frames advance a running panel by n counts.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.RunFrame(eng::Time::kFixedDelta);
    }
    // The share of time left as the bar shows it: 1 is a full bar, 0 a spent one.
    float Fill(PanelShowUseItem* p) {
        return p->Object().FindChild("RunTime")->GetComponent<eng::Image>()->fillAmount;
    }

    // Members are destroyed in reverse order, so guard goes first, while the world and its objects
    // still exist.
    eng::World world;
    GameStateGuard guard;
};

TEST_F(ItemPanelsTest, PanelsFillSlotsAndLeaveTheLeftColumnForStockItems) {
    struct Case {
        int headStarts, boosters;
        std::vector<int> slots;
        std::vector<eng::Vec2> places;
    };
    // Even slots stand in the left column (x -490), odd ones in the right (x 250), and each pair
    // is 60 higher: slot 7 is in row 7 / 2 = 3, so y is 180. A held head start or booster bars the
    // left column, which leaves 1, 3, 5, 7.
    const Case cases[] = {
        {0, 0, {0, 1, 2, 3}, {{-490, 0}, {250, 0}, {-490, 60}, {250, 60}}},
        {1, 0, {1, 3, 5, 7}, {{250, 0}, {250, 60}, {250, 120}, {250, 180}}},
        {0, 2, {1, 3, 5, 7}, {{250, 0}, {250, 60}, {250, 120}, {250, 180}}},
    };
    const TypeItems items[] = {TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint,
                               TypeItems::hoverboard};
    for (const auto& c : cases) {
        for (auto* child : Modules::containMesItems->Children())
            world.Destroy(child);
        // A frame of zero length lets the destroys go through before the next case without moving
        // any clock.
        world.RunFrame(0);
        Modules::totalHeadStart = c.headStarts;
        Modules::totalScoreBooster = c.boosters;
        for (size_t i = 0; i < 4; ++i) {
            Modules::SetPanelShowItem(items[i], nullptr);
            PanelShowUseItem* p = PanelOf(items[i]);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->numberSlot, c.slots[i]);
            EXPECT_EQ(eng::Vec2(p->Object().LocalPosition()), c.places[i]) << "slot " << c.slots[i];
        }
    }
}

TEST_F(ItemPanelsTest, TheSameItemAgainReusesItsPanelWithAFullBar) {
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    Steps(100);
    PanelShowUseItem* p = PanelOf(TypeItems::magnet);
    ASSERT_EQ(p->runTimeCool, 100) << "the panel starts and counts in its first frame";
    EXPECT_LT(Fill(p), 1.0f);
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    EXPECT_EQ(Panels().size(), 1u);
    EXPECT_EQ(p->runTimeCool, 0);
    EXPECT_EQ(Fill(p), 1.0f);
    // The reused panel is told to play its opening again, besides getting a fresh count.
    EXPECT_TRUE(p->GetComponent<eng::StateMachine>()->IsTriggerSet("TriOpen"));
}

TEST_F(ItemPanelsTest, DurationsAreWholeSecondsInPhysicsSteps) {
    // Equal ends leave the draw a single outcome: 7 s at 50 steps a second is 350.
    Modules::timeUseMagnet = {7, 7};
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    Steps(1);
    EXPECT_EQ(PanelOf(TypeItems::magnet)->totalTime, 350);

    for (int i = 0; i < 50; ++i) {  // drawn in [5, 10] and rounded to a whole second
        PanelOf(TypeItems::magnet)->ResetTime({5, 10});
        int t = PanelOf(TypeItems::magnet)->totalTime;
        EXPECT_TRUE(t % 50 == 0 && t >= 250 && t <= 500) << t;
    }

    // A duration of zero must still open a panel and then close it in the ordinary way, not leave
    // it standing with an empty bar.
    Modules::timeUsePower = {0, 0};
    Modules::SetPanelShowItem(TypeItems::sneaker, nullptr);
    Steps(2);  // start, then the first physics step closes it
    PanelShowUseItem* shoe = PanelOf(TypeItems::sneaker);
    ASSERT_NE(shoe, nullptr);
    EXPECT_TRUE(shoe->IsClosing());
    EXPECT_EQ(Fill(shoe), 0.0f);
    // The two frames bracket the length of the close: the panel is still there after 0.25 s and
    // gone after 0.35 s.
    world.RunFrame(0.25f);
    EXPECT_NE(PanelOf(TypeItems::sneaker), nullptr) << "the close animation plays first";
    world.RunFrame(0.1f);
    EXPECT_EQ(PanelOf(TypeItems::sneaker), nullptr);
}

TEST_F(ItemPanelsTest, PanelsPauseDuringFlightsAndOutsidePlay) {
    struct Case {
        TypeItems item;
        bool rocket, jumper, cable;
        StatusGame status;
        bool counts;
    };
    // The magnet's clock stops for a rocket, jumper or cable flight and in the flyScene and
    // bonusEffect states. The jetpack and hoverbike panels run on, since their time is the flight
    // itself.
    const Case cases[] = {
        {TypeItems::magnet, false, false, false, StatusGame::play, true},
        {TypeItems::magnet, true, false, false, StatusGame::play, false},
        {TypeItems::magnet, false, true, false, StatusGame::play, false},
        {TypeItems::magnet, false, false, true, StatusGame::play, false},
        {TypeItems::magnet, false, false, false, StatusGame::flyScene, false},
        {TypeItems::magnet, false, false, false, StatusGame::bonusEffect, false},
        {TypeItems::jetpack, true, false, false, StatusGame::play, true},
        {TypeItems::jetpack, false, false, false, StatusGame::bonusEffect, true},
        {TypeItems::hoverbike, false, false, true, StatusGame::flyScene, true},
    };
    for (const auto& c : cases) {
        // Play without a flight is restored before opening, so the state left by the previous case
        // cannot hold up the first step.
        Modules::statusGame = StatusGame::play;
        Modules::useRocket = Modules::useJumper = Modules::useCable = false;
        Modules::SetPanelShowItem(c.item, nullptr);
        Steps(1);
        PanelShowUseItem* p = PanelOf(c.item);
        ASSERT_NE(p, nullptr);
        // The step above may already have counted, and the magnet panel is reused from case to
        // case, so the count is zeroed to make the next ten steps give exactly 10 or 0.
        p->runTimeCool = 0;
        Modules::useRocket = c.rocket, Modules::useJumper = c.jumper, Modules::useCable = c.cable;
        Modules::statusGame = c.status;
        Steps(10);
        EXPECT_EQ(p->runTimeCool, c.counts ? 10 : 0) << "item " << c.item << " status " << c.status;
    }
}

TEST_F(ItemPanelsTest, AClosedPanelDropsThePanelsAboveItInItsColumnOnly) {
    // A head start in hand would bar the left column, and the six panels would not fill slots 0 to
    // 5.
    Modules::totalHeadStart = 0;
    const TypeItems items[] = {TypeItems::magnet,     TypeItems::sneaker, TypeItems::xpoint,
                               TypeItems::hoverboard, TypeItems::jetpack, TypeItems::hoverbike};
    for (TypeItems item : items)
        Modules::SetPanelShowItem(item, nullptr);  // slots 0..5
    Steps(1);
    // Bodies are brought to a standstill so that a later force or movement can come only from the
    // drop.
    for (auto* p : Panels())
        p->Object().GetComponent<eng::Body2D>()->velocity = {0, 0};
    PanelOf(TypeItems::sneaker)->RemovePanel(true);  // slot 1
    Steps(1);
    // Together 0.35 s, long enough for the close to end and the slot to be given up.
    world.RunFrame(0.2f);
    world.RunFrame(0.15f);

    EXPECT_EQ(PanelOf(TypeItems::sneaker), nullptr);
    // The right column held slots 1, 3 and 5. With 1 gone, 3 moves to 1 and 5 to 3, a drop of two
    // because neighbours in a column are two slots apart; 0, 2 and 4 stay.
    EXPECT_EQ(PanelOf(TypeItems::hoverboard)->numberSlot, 1);
    EXPECT_EQ(PanelOf(TypeItems::hoverbike)->numberSlot, 3);
    EXPECT_EQ(PanelOf(TypeItems::magnet)->numberSlot, 0);
    EXPECT_EQ(PanelOf(TypeItems::xpoint)->numberSlot, 2);
    EXPECT_EQ(PanelOf(TypeItems::jetpack)->numberSlot, 4);
    // The pushed panels were given the drop force again; the left column was left alone.
    auto body = [&](TypeItems item) { return PanelOf(item)->Object().GetComponent<eng::Body2D>(); };
    EXPECT_EQ(body(TypeItems::hoverbike)->PendingForce(), PanelShowUseItem::kDropForce);
    EXPECT_EQ(body(TypeItems::hoverboard)->PendingForce(), PanelShowUseItem::kDropForce);
    EXPECT_TRUE(body(TypeItems::jetpack)->IsResting());
    EXPECT_TRUE(body(TypeItems::magnet)->IsResting());

    Modules::SetPanelShowItem(TypeItems::sneaker, nullptr);
    EXPECT_EQ(PanelOf(TypeItems::sneaker)->numberSlot, 5) << "the next free slot after the drop";
}

// A closing panel is still on screen and keeps its slot until it is gone, so the next panel has to
// go to slot 1 or the two would overlap.
TEST_F(ItemPanelsTest, ANewPanelDoesNotTakeTheSlotOfAClosingOne) {
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);  // slot 0
    Steps(1);
    PanelOf(TypeItems::magnet)->RemovePanel(true);
    Steps(1);
    ASSERT_TRUE(PanelOf(TypeItems::magnet)->IsClosing());
    Modules::SetPanelShowItem(TypeItems::sneaker, nullptr);
    EXPECT_EQ(PanelOf(TypeItems::sneaker)->numberSlot, 1);
}

// Reopening during the close animation calls the close-out off: otherwise the fresh bar
// would stay on screen while the power-up was taken off underneath it.
TEST_F(ItemPanelsTest, APickupDuringTheCloseAnimationKeepsThePanel) {
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    Steps(1);
    PanelShowUseItem* p = PanelOf(TypeItems::magnet);
    p->RemovePanel(true);
    Steps(1);
    ASSERT_TRUE(p->IsClosing());
    // Part of the way into the close, before the panel would be removed.
    world.RunFrame(0.1f);
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    EXPECT_FALSE(p->IsClosing());
    // Another 0.4 s takes the time past the end of the first close, so a removal that had not been
    // called off would show here.
    world.RunFrame(0.2f);
    world.RunFrame(0.2f);
    // Comparing pointers proves that the old panel survived and was not replaced by a new one for
    // the same item.
    ASSERT_EQ(PanelOf(TypeItems::magnet), p);
    EXPECT_GT(p->runTimeCool, 0);
    EXPECT_GT(Fill(p), 0.9f);
}

// A crash in the frame the board went on removes its panel before the panel's first step;
// the removal must not be lost when the panel starts its clock.
TEST_F(ItemPanelsTest, ARemovalBeforeThePanelsFirstStepStillClosesIt) {
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    PanelShowUseItem* p = PanelOf(TypeItems::magnet);
    ASSERT_NE(p, nullptr);
    p->RemovePanel(true);
    // One frame to start the panel and one physics step to act on the removal asked for earlier.
    Steps(2);
    EXPECT_TRUE(p->IsClosing());
}

// At game over a single step clears the container, with no close animation, and that includes a
// panel whose close had already begun.
TEST_F(ItemPanelsTest, GameOverRemovesEveryPanelAtOnce) {
    for (TypeItems item : {TypeItems::magnet, TypeItems::sneaker, TypeItems::jetpack})
        Modules::SetPanelShowItem(item, nullptr);
    Steps(1);
    PanelOf(TypeItems::sneaker)->RemovePanel(true);
    Steps(1);  // one of them closing
    Modules::statusGame = StatusGame::over;
    Steps(1);
    EXPECT_TRUE(Panels().empty());
    // Stricter than Panels(), which skips children marked for destruction: here they must have
    // left the container too.
    EXPECT_EQ(Modules::containMesItems->ChildCount(), 0u);
}

// The power-ups stay as the crash left them: a revive picks the run up from there.
TEST_F(ItemPanelsTest, GameOverTakesNoPowerUpOffTheRunner) {
    eng::SceneObject* runner = world.CreateObject("Hero");
    runner->AddComponent<HeroController>();
    // With a real runner in place, the flags cannot stay set merely because there was nobody to
    // take the power-ups off.
    Modules::mainCharacter = runner;
    Modules::usePower = Modules::useMagnet = true;
    for (TypeItems item : {TypeItems::magnet, TypeItems::sneaker})
        Modules::SetPanelShowItem(item, nullptr);
    Steps(1);
    PanelOf(TypeItems::sneaker)->RemovePanel(true);  // its close was under way
    Steps(1);
    Modules::statusGame = StatusGame::over;
    // Fifty steps are one second, well past the 0.35 s a close needs, so an effect still due from
    // the sneaker's close would have struck by now.
    Steps(50);
    EXPECT_TRUE(Panels().empty());
    EXPECT_TRUE(Modules::usePower);
    EXPECT_TRUE(Modules::useMagnet);
}

TEST_F(ItemPanelsTest, TheHoverboardPanelShowsTheBoardsLeft) {
    Modules::totalSkis = 4;
    Modules::SetPanelShowItem(TypeItems::hoverboard, nullptr);
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    auto number = [&](TypeItems item) {
        return PanelOf(item)->Object().FindChild("Number")->GetComponent<eng::Text>()->text;
    };
    // The panel shows one board fewer than totalSkis: 4 held gives "3". Other items leave the text
    // empty.
    EXPECT_EQ(number(TypeItems::hoverboard), "3");
    EXPECT_EQ(number(TypeItems::magnet), "");
}

TEST_F(ItemPanelsTest, NothingHappensWithoutTheContainerOrTemplates) {
    // This call has nowhere to put a panel and passes by returning normally. The second has a
    // container but lacks the left template that slot 0 needs, and must leave the container empty.
    Modules::containMesItems.Reset();
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    Modules::containMesItems = world.CreateObject("Other");
    Modules::panelShowEatItemsLeft.Reset();
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    EXPECT_EQ(Modules::containMesItems->ChildCount(), 0u);
}

}  // namespace
}  // namespace zd
