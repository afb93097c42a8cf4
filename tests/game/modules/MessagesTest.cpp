/*
 * Tests the short messages shown over the run: floating points, the bonus-road and win-or-lose
 * banners, and a number that counts up. The fixture installs a preference store in memory and
 * fixed words for the messages. Tests then build the scene objects, hand them to Modules or attach
 * EffectUpScore, and read back text, colour and visibility. Timed effects move only when a test
 * runs a frame, so the frame lengths are part of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/StateMachine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/fx/Gradient.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/EffectUpScore.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Preferences::Use(std::make_unique<eng::MemoryPreferenceStore>());
        // The expected strings below rest on entry 0 of these tables being the one in use.
        AllLanguages::playBonus[0] = "BONUS";
        AllLanguages::playRoad[0] = "ROAD";
        AllLanguages::playYouWin[0] = "YOU WIN";
        AllLanguages::playYouLose[0] = "YOU LOSE";
        AllLanguages::playCoins[0] = "coins";
    }
    // A banner or message: its second child groups the text lines, each with a gradient.
    eng::SceneObject* Message(const char* name, int lines) {
        eng::SceneObject* m = world.CreateObject(name);
        m->AddComponent<eng::StateMachine>();
        // Has to be created before the group: Line() reaches the lines through the second child.
        world.CreateObject("Background", m);
        eng::SceneObject* group = world.CreateObject("Lines", m);
        for (int i = 0; i < lines; ++i) {
            eng::SceneObject* line = world.CreateObject("Line" + std::to_string(i), group);
            line->AddComponent<eng::Text>();
            line->AddComponent<Gradient>();
        }
        m->SetShown(false);
        return m;
    }
    static eng::SceneObject* Line(eng::SceneObject* m, size_t i) { return m->Child(1)->Child(i); }
    static std::string TextOf(eng::SceneObject* m, size_t i) {
        return Line(m, i)->GetComponent<eng::Text>()->text;
    }
    static eng::Color EndColorOf(eng::SceneObject* m, size_t i) {
        return Line(m, i)->GetComponent<Gradient>()->EndColor;
    }

    // Declared before guard, so the world outlives it at the end of a test.
    eng::World world;
    GameStateGuard guard;
};

TEST_F(MessagesTest, FloatingPointsShowAPlusSignAndGoAway) {
    eng::SceneObject* templ = world.CreateObject("EffectAddPoint");
    world.CreateObject("TextXPoint", templ)->AddComponent<eng::Text>();
    Modules::panelEffectAddPoint = templ;
    eng::SceneObject* parent = world.CreateObject("ContainEffectAddPoint");

    struct Case {
        int points;
        const char* text;
    };
    // The plus sign is put in front whatever the number is, so -5 comes out as "+-5".
    for (const Case& c : {Case{0, "+0"}, Case{25, "+25"}, Case{-5, "+-5"}}) {
        Modules::ShowPanelEffectAddPoint(c.points, {10, 20, 0}, parent, 1.0f);
        // The newest copy is the last child of the parent.
        eng::SceneObject* made = parent->Children().back();
        EXPECT_EQ(made->FindChild("TextXPoint")->GetComponent<eng::Text>()->text, c.text);
        EXPECT_EQ(made->LocalPosition(), eng::Vec3(10, 20, 0));
    }
    // The copies were given 1.0 s. Four frames make 0.8 s, when the three are still there; the
    // 0.25 s after that brings 1.05 s and removes them.
    for (int i = 0; i < 4; ++i)
        world.RunFrame(0.2f);
    EXPECT_EQ(parent->ChildCount(), 3u);
    world.RunFrame(0.25f);
    EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST_F(MessagesTest, BonusRoadBannerIsOrange) {
    eng::SceneObject* banner = Message("TextEffectBonus", 2);
    Modules::panelTextEffectBonus = banner;
    Modules::ShowMessageBonusRoad(2);
    EXPECT_TRUE(banner->ShownSelf());
    EXPECT_EQ(TextOf(banner, 0), "BONUS");
    EXPECT_EQ(TextOf(banner, 1), "ROAD");
    EXPECT_EQ(EndColorOf(banner, 1), (eng::Color{1, 0.59f, 0, 1}));
    EXPECT_EQ(Modules::oldTypeMessage, 2);
}

TEST_F(MessagesTest, WinOrLosePaysOnlyWithATitleAndABonus) {
    struct Case {
        int type;
        std::string title;
        int bonus;
        std::string first;
        eng::Color color;
        bool paid;
    };
    // Type 1 is a loss and type 0 a win. A title or a bonus alone pays nothing and keeps the lower
    // two lines hidden; together they turn 1000 coins into 1300.
    const Case cases[] = {
        {1, "", 0, "YOU LOSE", {1, 0, 0, 1}, false},
        {0, "Beat Kim", 0, "YOU WIN", {0, 1, 0, 1}, false},
        {0, "", 300, "YOU WIN", {0, 1, 0, 1}, false},
        {0, "Beat Kim", 300, "YOU WIN", {0, 1, 0, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + "/" + std::to_string(c.bonus));
        eng::SceneObject* m = Message("TextEffectWinLose", 3);
        Modules::panelTextEffectWinLose = m;
        // Set afresh for each case, since a paid bonus would carry over into the next one.
        Modules::totalCoin = 1000;
        Modules::ShowMessageWinLose(c.type, c.title, c.bonus);
        EXPECT_EQ(TextOf(m, 0), c.first);
        EXPECT_EQ(EndColorOf(m, 0), c.color);
        EXPECT_EQ(Line(m, 1)->ShownSelf(), c.paid);
        EXPECT_EQ(Line(m, 2)->ShownSelf(), c.paid);
        EXPECT_EQ(Modules::totalCoin, c.paid ? 1300 : 1000);
        if (c.paid) {
            EXPECT_EQ(TextOf(m, 1), "Beat Kim");
            EXPECT_EQ(TextOf(m, 2), "+300 coins");
            // The payout must also reach the store, not just the total in memory.
            EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "1300");
        }
    }
}

TEST_F(MessagesTest, CountUpGrowsTurnsShrinksAndLandsOnTheTarget) {
    eng::SceneObject* o = world.CreateObject("TextCoins");
    auto* text = o->AddConfigured<eng::Text>([](eng::Text& t) {
        t.fontSize = 20;
        t.color = {1, 1, 1, 1};
    });
    auto* effect = o->AddComponent<EffectUpScore>();
    world.RunFrame(0);  // start
    effect->StartEffect(1000);

    // The size grows by one for five steps, holds at 25 while the effect turns round, shrinks back
    // to 20 by step 11 and stays there for the last step.
    const int sizes[] = {21, 22, 23, 24, 25, 25, 24, 23, 22, 21, 20, 20};
    // Each step adds a tenth of the target. Step 11 overshoots to 1100, and step 12 puts the exact
    // target in its place and ends the effect.
    const char* shown[] = {"100", "200", "300", "400",  "500",  "600",
                           "700", "800", "900", "1000", "1100", "1000"};
    for (int step = 0; step < 12; ++step) {
        ASSERT_TRUE(effect->mesEffect) << step;
        world.RunFrame(eng::Time::kFixedDelta);
        EXPECT_EQ(text->fontSize, sizes[step]) << "step " << step + 1;
        EXPECT_EQ(text->text, shown[step]) << "step " << step + 1;
    }
    EXPECT_FALSE(effect->mesEffect);
    // The tint used on the way is gone: the text has the colour it started with.
    EXPECT_EQ(text->color, (eng::Color{1, 1, 1, 1}));
}

TEST_F(MessagesTest, CountUpPeaksAtItsColourAndRestartsFromZero) {
    eng::SceneObject* o = world.CreateObject("TextKeys");
    auto* text = o->AddConfigured<eng::Text>([](eng::Text& t) { t.color = {1, 1, 1, 1}; });
    auto* effect = o->AddComponent<EffectUpScore>();
    effect->StartEffect(5);  // before the component's own start: reads the text then
    for (int i = 0; i < 5; ++i)
        world.RunFrame(eng::Time::kFixedDelta);
    // Five steps in, at the turn, the white text has reached its strongest tint; red stays at 1 in
    // both colours, so green and blue tell the story.
    EXPECT_NEAR(text->color.g, 0.92f, 1e-5f);
    EXPECT_NEAR(text->color.b, 0.016f, 1e-5f);
    EXPECT_EQ(text->text, "2");  // 2.5 rounds to even
    // Restarting halfway drops the 2.5 reached so far. Had it been kept, the next step would show
    // 3.
    effect->StartEffect(5);
    world.RunFrame(eng::Time::kFixedDelta);
    EXPECT_EQ(text->text, "0");  // 0.5 rounds to even
}

}  // namespace
}  // namespace zd
