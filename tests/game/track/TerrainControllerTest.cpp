// Laying, moving and recycling the track, the scene changes and the score.

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "tests/game/track/TrackFixture.h"

namespace zd::test {
namespace {

// Builds small pools of coded pieces and checks how the controller lays, moves and recycles them,
// swaps in substitutes, enters and leaves the bonus road, and derives the score, the speed and the
// resume point. The pool has to be built before the controller, whose first step takes it over.
// Start values such as indexRunTerrain go into Modules before ResetTerrain, which lays the first
// four pieces from them. Frames then move the track while the runner's place stays at z 0, and the
// codes of the shown pieces tell what was laid and in which order.
class TerrainControllerTest : public TrackWorld {
protected:
    // The number in a code is its position in the scene: "N" with 3 gives N0, N1, N2.
    std::vector<std::string> SceneOf(const std::string& prefix, int n) {
        std::vector<std::string> s;
        for (int i = 0; i < n; ++i)
            s.push_back(prefix + std::to_string(i));
        return s;
    }
    std::vector<PieceDef> PiecesOf(const std::vector<std::string>& codes, float length = 60) {
        std::vector<PieceDef> p;
        for (const auto& c : codes)
            p.push_back({c, length});
        return p;
    }
    // Eight pieces "N0".."N7" in scene 0 and "B0".."B7" in bonus scene 1.
    TerrainController* Standard() {
        auto normal = SceneOf("N", 8), bonus = SceneOf("B", 8);
        auto pieces = PiecesOf(normal);
        for (auto& p : PiecesOf(bonus))
            pieces.push_back(p);
        // The order of the scenes gives them their numbers, so the normal scene is 0 and the bonus
        // scene 1, as the controller's lists name them.
        pool_ = Pool(pieces, {normal, bonus});
        return Controller({0}, {1});
    }
    CreatePoolTerrains* pool_ = nullptr;
};

TEST_F(TerrainControllerTest, PiecesOfFortyAndSixtyTouchEndToEndBothWays) {
    pool_ = Pool({{"A40", 40}, {"B60", 60}},
                 {{"A40", "B60", "A40", "B60", "A40", "B60"}, {"A40", "B60", "A40", "B60", "A40", "B60"}});
    auto* c = Controller({0}, {1});
    c->ResetTerrain();
    ASSERT_EQ(c->listShowTerrain.size(), 4u);
    // Positions are the centres of the pieces, so neighbours are half of each length apart: 20 +
    // 30 = 50, whichever of the two comes first.
    EXPECT_FLOAT_EQ(Z(c->listShowTerrain[0]), 0);
    EXPECT_FLOAT_EQ(Z(c->listShowTerrain[1]), 50);
    EXPECT_FLOAT_EQ(Z(c->listShowTerrain[2]), 100);

    c->SetBonusScene();  // from the scene's last code (60 long) backwards
    ASSERT_EQ(c->listShowTerrain.size(), 5u);
    EXPECT_EQ(Code(c->listShowTerrain[0]), "B60");
    EXPECT_FLOAT_EQ(Z(c->listShowTerrain[0]), 0);
    EXPECT_FLOAT_EQ(Z(c->listShowTerrain[1]), -50);
    EXPECT_FLOAT_EQ(Z(c->listShowTerrain[2]), -100);
}

TEST_F(TerrainControllerTest, GuideCyclesTheFirstFourPositionsAndCountsNoScore) {
    auto* c = Standard();
    Modules::gameGuide = "YES";
    c->ResetTerrain();
    EXPECT_EQ(Codes(*c), (std::vector<std::string>{"N0", "N1", "N2", "N3"}));
    Modules::statusGame = StatusGame::play;
    std::vector<std::string> laid;
    for (int i = 0; i < 2000 && laid.size() < 5; ++i) {
        // Neighbours in the cycle have different codes, so a changed last code means that a piece
        // was laid. The frame limit ends the loop should nothing be laid any more.
        const std::string newest = Code(c->listShowTerrain.back());
        Frames(1);
        if (Code(c->listShowTerrain.back()) != newest || c->listShowTerrain.size() != 4)
            laid.push_back(Code(c->listShowTerrain.back()));
    }
    EXPECT_EQ(laid, (std::vector<std::string>{"N0", "N1", "N2", "N3", "N0"}));
    EXPECT_EQ(Modules::scorePlayer, 0);
}

TEST_F(TerrainControllerTest, ScoreGrowsWithDistanceOutsideTheGuide) {
    auto* c = Standard();
    c->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1;
    Modules::xPointPlayer = 2;
    Frames(60);
    // One second at 35 units per second, doubled.
    EXPECT_NEAR(Modules::scorePlayer, 70, 0.5);
    // The multiplier acts on the score alone; the track still moves 35 units.
    EXPECT_NEAR(Z(c->listShowTerrain[0]), -35, 0.01);
}

TEST_F(TerrainControllerTest, RecyclesOnePieceFifteenBehindAndLaysTheNext) {
    auto* c = Standard();
    c->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    // A plain pointer will do, since a recycled piece is hidden and kept for reuse, not destroyed.
    const eng::SceneObject* first = c->listShowTerrain[0].Get();
    while (c->listShowTerrain[0].Get() == first)
        Frames(1);
    EXPECT_FALSE(first->ShownSelf());
    // A piece goes once its far end is 15 behind the runner: half of 60 plus 15 puts its centre at
    // -45 or below.
    EXPECT_LE(first->Position().z, -0.5f * 60 - 15);
    EXPECT_EQ(Codes(*c), (std::vector<std::string>{"N1", "N2", "N3", "N4"}));
    // The new piece is placed from where the last one stands now, so no gap opens however far the
    // track has moved.
    EXPECT_FLOAT_EQ(Z(c->listShowTerrain[3]) - Z(c->listShowTerrain[2]), 60);
}

// --- Substitutes

TEST_F(TerrainControllerTest, SubstituteChanceZeroNeverStandsInUnlessASavedListNamesIt) {
    pool_ = Pool({{"A00", 60, true, {"S00"}, 0}, {"X00", 60}, {"S00", 60}},
                 {{"A00", "X00", "X00", "X00", "X00", "S00", "X00", "X00"},
                  {"X00", "X00", "X00", "X00", "X00", "X00"}});
    auto* c = Controller({0}, {1});
    // The substitute is drawn by chance, so one run would prove little.
    for (int run = 0; run < 20; ++run) {
        c->ResetTerrain();
        EXPECT_EQ(Code(c->listShowTerrain[0]), "A00");
    }
    // Saved codes come before the scene's own: position 0 holds A00, yet S00 is laid, and its
    // chance of zero does not matter.
    Modules::listCodeTerrain = "S00;X00";
    c->ResetTerrain();
    EXPECT_EQ(Code(c->listShowTerrain[0]), "S00");
    EXPECT_TRUE(c->listCodeTerrain.empty());  // each laid piece used up one saved code
}

TEST_F(TerrainControllerTest, SubstituteChanceHundredAlwaysStandsInWhenAHiddenCloneIsOutsideTheWindow) {
    pool_ = Pool({{"A00", 60, true, {"S00"}, 100}, {"X00", 60}, {"S00", 60}},
                 {{"A00", "X00", "X00", "X00", "X00", "S00", "X00", "X00"},
                  {"X00", "X00", "X00", "X00", "X00", "X00"}});
    auto* c = Controller({0}, {1});
    // Repeating the reset also shows that the clone is given back each time, as it could not stand
    // in again while still shown.
    for (int run = 0; run < 10; ++run) {
        c->ResetTerrain();
        EXPECT_EQ(Code(c->listShowTerrain[0]), "S00");
    }
}

TEST_F(TerrainControllerTest, SubstituteIsNotUsedWhenItsClonesAreShownOrInTheSkippedWindow) {
    // The only S00 is inside the window just laid (positions 0 to 3).
    pool_ = Pool({{"A00", 60, true, {"S00"}, 100}, {"X00", 60}, {"S00", 60}},
                 {{"A00", "S00", "X00", "X00", "X00", "X00"}, {"X00", "X00", "X00", "X00", "X00", "X00"}});
    // With a chance of 100, only the lack of a usable clone can keep A00 in its place.
    auto* c = Controller({0}, {1});
    c->ResetTerrain();
    EXPECT_EQ(Code(c->listShowTerrain[0]), "A00");
}

TEST_F(TerrainControllerTest, SubstituteOnShowIsNotLaidTwice) {
    pool_ = Pool({{"A00", 60, true, {"S00"}, 100}, {"X00", 60}, {"S00", 60}},
                 {{"A00", "X00", "X00", "X00", "X00", "S00", "X00", "X00"},
                  {"X00", "X00", "X00", "X00", "X00", "X00"}});
    auto* c = Controller({0}, {1});
    Modules::indexRunTerrain = 5;
    c->ResetTerrain();  // positions 5, 6, 7, then 0
    // A00 comes last here, when the only S00 is already on show from position 5, so A00 is laid
    // itself.
    EXPECT_EQ(Codes(*c), (std::vector<std::string>{"S00", "X00", "X00", "A00"}));
}

// --- Bonus road

TEST_F(TerrainControllerTest, ReversalRestoresTheSpeedAndLaysAheadOfTheFirstLaidPiece) {
    auto* c = Standard();
    c->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    Modules::useBonus = true;
    // An uncommon speed, so that its return after the reversal cannot be mistaken for a default.
    Modules::speedGame = 1.2f;
    c->SetBonusScene();
    EXPECT_EQ(Modules::speedGame, 0);
    EXPECT_EQ(c->runFront, -1);
    // Backwards laying starts at the scene's last code and puts down five pieces, one more than a
    // normal reset.
    EXPECT_EQ(Codes(*c), (std::vector<std::string>{"B7", "B6", "B5", "B4", "B3"}));
    // Standing still while the chest is shown.
    Frames(60);
    EXPECT_FLOAT_EQ(Z(c->listShowTerrain[0]), 0);
    // Counts frames only to end the loop if the reversal never comes.
    int frames = 0;
    while (c->runFront == -1 && frames++ < 5000)
        Frames(1);
    ASSERT_EQ(c->runFront, 1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
    EXPECT_TRUE(Modules::startBonusRoad);
    EXPECT_FALSE(c->IsCallPending("UpdateSpeedBack"));
    // The oldest of those laid backwards is first now; the new piece is ahead of the newest.
    EXPECT_EQ(Codes(*c), (std::vector<std::string>{"B0", "B1", "B2", "B3", "B4"}));
    // The last two pieces are the newest laid backwards and the one added at the reversal; they
    // must touch like any others.
    const size_t n = c->listShowTerrain.size();
    EXPECT_FLOAT_EQ(Z(c->listShowTerrain[n - 1]) - Z(c->listShowTerrain[n - 2]), 60);
    const float before = Z(c->listShowTerrain[0]);
    Frames(1);
    EXPECT_LT(Z(c->listShowTerrain[0]), before);  // toward -z again
}

TEST_F(TerrainControllerTest, ForwardBonusRoadRunsOutThenReturnsToTheInterruptedScene) {
    auto* c = Standard();
    Modules::indexRunTerrain = 2;
    c->ResetTerrain();
    Modules::useBonus = true;
    c->SetBonusScene();
    // The state after a reversal is set by hand: the road runs forward and the counter stands at
    // 8, just past the last of the eight codes.
    c->runFront = 1;
    c->runCodeTerrain = 8;
    const size_t shown = c->listShowTerrain.size();
    // Unlike a normal scene, the forward bonus road does not wrap to its beginning.
    c->AddNewTerrain(true);
    EXPECT_EQ(c->listShowTerrain.size(), shown);  // nothing laid past the end
    Modules::useBonus = false;                    // the bonus road has ended
    c->SetNewScene(-1);
    EXPECT_EQ(c->indexScenesNow, 0);
    // The number kept for the way back is cleared to -1 once the normal scene is laid again.
    EXPECT_EQ(c->oldIndexScenesNow, -1);
    ASSERT_EQ(c->listShowTerrain.size(), 4u);
    EXPECT_EQ(Code(c->listShowTerrain[0]), "N0");  // position 8 wraps to 0
}

TEST_F(TerrainControllerTest, SpeedBackRisesByThreeQuartersToAtLeastTen) {
    auto* c = Standard();
    c->ResetTerrain();
    c->SetBonusScene();
    Frames(90);  // 1.5 s: the first rise is due
    Frames(5 * 60);
    // Fourteen rises of 0.75 make 10.5; thirteen give 9.75, which is still below ten. The speed is
    // not cut back to ten.
    EXPECT_FLOAT_EQ(Modules::speedGame, 10.5f);
    EXPECT_FALSE(c->IsCallPending("UpdateSpeedBack"));
}

TEST_F(TerrainControllerTest, SpeedRampTicksSeventyFourTimesFromTheRunSpeed) {
    auto* c = Standard();
    c->ResetTerrain();
    // The call left waiting by the controller is dropped, so that only the calls made here count.
    c->CancelCall("UpdateSpeedMap");
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 0.78f;
    for (int tick = 1; tick <= 73; ++tick) {
        // Each tick asks for the next one, so the waiting call is cancelled before the tick is
        // made by hand.
        c->CancelCall("UpdateSpeedMap");
        c->UpdateSpeedMap();
    }
    EXPECT_GT(Modules::speedGame, 1.5f);
    // 0.78 plus 73 ticks of 0.01 is 1.51. The ramp goes past the limit first, and the next tick
    // sets exactly 1.5 and asks for no further call.
    EXPECT_NEAR(Modules::speedGame, 1.51f, 0.001f);
    c->CancelCall("UpdateSpeedMap");
    c->UpdateSpeedMap();
    EXPECT_EQ(Modules::speedGame, 1.5f);
    EXPECT_FALSE(c->IsCallPending("UpdateSpeedMap"));

    Modules::statusGame = StatusGame::menu;  // outside play it only waits
    Modules::speedGame = 0.78f;
    c->UpdateSpeedMap();
    EXPECT_EQ(Modules::speedGame, 0.78f);
    EXPECT_TRUE(c->IsCallPending("UpdateSpeedMap"));
}

// --- Death slide, score text, pop-up

TEST_F(TerrainControllerTest, DeathSlideMovesAQuarterPerFrameForThirteenFrames) {
    auto* c = Standard();
    c->ResetTerrain();
    Modules::statusGame = StatusGame::over;
    const float start = Z(c->listShowTerrain[0]);
    // Uneven frame times show that the slide counts frames, not seconds.
    const float frameTimes[] = {1.0f / 30, 1.0f / 120, 1.0f / 60};
    for (int frame = 1; frame <= 20; ++frame) {
        world_.RunFrame(frameTimes[frame % 3]);
        // After 13 frames the track has moved 13 times 0.25, that is 3.25, and stays there; the
        // effect flag turns on in that same frame.
        const int moved = std::min(frame, 13);
        EXPECT_FLOAT_EQ(Z(c->listShowTerrain[0]) - start, 0.25f * static_cast<float>(moved)) << frame;
        EXPECT_EQ(Modules::runGameOverEffect, frame >= 13) << frame;
    }
}

// One score and the text it must give. A half goes to the even neighbour: 1234.5 gives 1234,
// 1235.5 gives 1236.
struct ScoreCase {
    float score;
    const char* text;
};

// Joins the track fixture to the parameters, so that the cases can use Standard() and the world.
class ScoreText : public TerrainControllerTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreText, IsRoundedHalfToEvenAndPaddedToSevenDigits) {
    auto* c = Standard();
    c->ResetTerrain();
    eng::SceneObject* label = world_.CreateObject("TextScore");
    Modules::textScorePlay = label->AddComponent<eng::Text>();
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 0;  // the score stays where it is put
    Modules::scorePlayer = GetParam().score;
    Frames(1);
    EXPECT_EQ(Modules::textScorePlay->text, GetParam().text);
}

// Seven digits are a least width: a score of eight digits is shown whole. The scores are all below
// 2^24, where a float still holds every whole number exactly. The text becomes part of the test's
// name, so no two cases may share it.
INSTANTIATE_TEST_SUITE_P(Cases, ScoreText,
                         ::testing::Values(ScoreCase{1234.5f, "0001234"}, ScoreCase{1235.5f, "0001236"},
                                           ScoreCase{0.4f, "0000000"}, ScoreCase{9999999.0f, "9999999"},
                                           ScoreCase{12345678.0f, "12345678"}),
                         [](const auto& test) { return "Shows" + std::string(test.param.text); });

TEST_F(TerrainControllerTest, BestScorePopUpAtMostOncePerFifthOfASecond) {
    auto* c = Standard();
    eng::SceneObject* tmpl = world_.CreateObject("EffectAvatar");
    tmpl->SetShown(false);
    // The children are found by name in the copies, so the names matter.
    world_.CreateObject("Avatar", tmpl)->AddComponent<eng::Image>();
    world_.CreateObject("TextHighScore", tmpl)->AddComponent<eng::Text>();
    eng::SceneObject* container = world_.CreateObject("ContainEffectAvatar");
    c->effectAvatar = tmpl;
    c->containEffectAvatar = container;
    Frames(30);
    c->CreateEffectAvatar(nullptr, "Best!");
    c->CreateEffectAvatar(nullptr, "Best!");
    // Two calls in the same moment make one pop-up.
    EXPECT_EQ(container->ChildCount(), 1u);
    Frames(6);  // 0.1 s
    c->CreateEffectAvatar(nullptr, "Best!");
    EXPECT_EQ(container->ChildCount(), 1u);
    // Thirteen frames since the first pop-up are about 0.217 s, just over the limit; twelve would
    // fall right on it.
    Frames(7);
    c->CreateEffectAvatar(nullptr, "Best!");
    EXPECT_EQ(container->ChildCount(), 2u);
    EXPECT_EQ(container->Child(0)->FindChild("TextHighScore")->GetComponent<eng::Text>()->text, "Best!");
    // The template is hidden, so the copy has to be shown by itself.
    EXPECT_TRUE(container->Child(0)->ShownSelf());
    Frames(61);  // each lives one second
    EXPECT_EQ(container->ChildCount(), 0u);
}

TEST_F(TerrainControllerTest, PassingTheBestScoreShowsThePopUpAndHidesThePanel) {
    auto* c = Standard();
    c->ResetTerrain();
    eng::SceneObject* tmpl = world_.CreateObject("EffectAvatar");
    tmpl->SetShown(false);
    // This template has no Avatar child; the pop-up appears with its text alone.
    world_.CreateObject("TextHighScore", tmpl)->AddComponent<eng::Text>();
    eng::SceneObject* container = world_.CreateObject("ContainEffectAvatar");
    c->effectAvatar = tmpl;
    c->containEffectAvatar = container;
    eng::SceneObject* panel = world_.CreateObject("PanelHighScoreNow");
    Modules::panelHighScoreNow = panel;
    Modules::textHighScore = world_.CreateObject("TextHighScore")->AddComponent<eng::Text>();
    AllLanguages::playHighScore[0] = "New best!";
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1;
    Modules::totalScoreNow = 100;
    Frames(60);  // about 35 points
    // The panel shows what is still missing to the best score, rounded: with about 35 of 100
    // points, about 65.
    EXPECT_EQ(Modules::textHighScore->text,
              std::to_string(static_cast<int>(std::nearbyint(100 - Modules::scorePlayer))));
    EXPECT_TRUE(panel->ShownSelf());
    // Three seconds in all make about 105 points. The best score falls shortly before the end, so
    // the pop-up, which lives one second, is still there to be counted.
    Frames(120);
    EXPECT_FALSE(panel->ShownSelf());
    ASSERT_EQ(container->ChildCount(), 1u);
    EXPECT_EQ(container->Child(0)->FindChild("TextHighScore")->GetComponent<eng::Text>()->text, "New best!");
}

// --- Resume point

TEST_F(TerrainControllerTest, SavingDuringABonusSceneGivesZeros) {
    auto* c = Standard();
    c->ResetTerrain();
    c->SetBonusScene();
    // A marker that shows whether the call writes to the list; in a bonus scene it must leave it
    // alone.
    c->listCodeTerrain = "kept";
    EXPECT_EQ(c->GetPointRunTerrain(), eng::Vec4(0.0f));
    EXPECT_EQ(c->listCodeTerrain, "kept");
}

TEST_F(TerrainControllerTest, ResumePointIsTheOldestShownPieceWithTheShownCodes) {
    auto* c = Standard();
    Modules::indexRunTerrain = 3;
    Modules::pointRunTerrain = -12;
    c->ResetTerrain();
    const eng::Vec4 p = c->GetPointRunTerrain();
    // The parts are the scene, the position in it and the depth of the oldest piece; the last
    // stays 0.
    EXPECT_EQ(p, eng::Vec4(0, 3, -12, 0));
    // Oldest first and joined by semicolons, the same form in which saved codes are read back.
    EXPECT_EQ(c->listCodeTerrain, "N3;N4;N5;N6");
}

TEST_F(TerrainControllerTest, ResumePositionWrapsBelowZeroByTheSceneLengthOrByFourInTheGuide) {
    auto* c = Standard();
    Modules::indexRunTerrain = 6;  // 6, 7, 0, 1: the next to lay is 2
    c->ResetTerrain();
    EXPECT_EQ(c->GetPointRunTerrain().y, 6);  // 2 - 4 + 8
    // Only the length to wrap by changes, as the guide cycles through four positions.
    Modules::gameGuide = "YES";
    EXPECT_EQ(c->GetPointRunTerrain().y, 2);  // 2 - 4 + 4
}

TEST_F(TerrainControllerTest, ResumeSkipsBackToTheNearestPieceThatSupportsIt) {
    pool_ = Pool({{"Y00", 60}, {"N00", 60, false}}, {{"Y00", "Y00", "N00", "N00", "N00", "N00", "Y00", "Y00"},
                                                     {"Y00", "Y00", "Y00", "Y00", "Y00", "Y00"}});
    auto* c = Controller({0}, {1});
    Modules::indexRunTerrain = 3;
    c->ResetTerrain();
    // Positions 3 and 2 do not support a resume, so it falls back to 1. That piece is not on show,
    // so neither a depth nor the shown codes would fit it.
    EXPECT_EQ(c->GetPointRunTerrain(), eng::Vec4(0, 1, 0, 0));
    EXPECT_TRUE(c->listCodeTerrain.empty());

    pool_->listUseTerrain[0].listTerrain[0]->GetComponent<TerrainInformation>()->supportMenu = false;
    pool_->listUseTerrain[0].listTerrain[1]->GetComponent<TerrainInformation>()->supportMenu = false;
    // Positions 6 and 7 still support a resume, so -1 also shows that the search ends at 0 and
    // does not wrap round.
    EXPECT_EQ(c->GetPointRunTerrain().y, -1);  // none: nothing is saved
}

TEST_F(TerrainControllerTest, ResumeBeforeAnUnsupportedPieceCloseAheadKeepsTheCodesButNoDepth) {
    pool_ = Pool({{"Y00", 60}, {"N00", 60, false}}, {{"Y00", "N00", "Y00", "Y00", "Y00", "Y00", "Y00", "Y00"},
                                                     {"Y00", "Y00", "Y00", "Y00", "Y00", "Y00"}});
    auto* c = Controller({0}, {1});
    c->ResetTerrain();
    // P1 (z 60) begins 30 ahead: not close.
    EXPECT_EQ(c->GetPointRunTerrain(), eng::Vec4(0, 0, 0, 0));
    EXPECT_EQ(c->listCodeTerrain, "Y00;N00;Y00;Y00");
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1;
    Frames(30);  // 17.5 units: P1 now begins 12.5 ahead
    // The oldest piece stands at -17.5 by now, but the depth is given as 0 because the unsupported
    // piece begins so close ahead.
    const eng::Vec4 p = c->GetPointRunTerrain();
    EXPECT_EQ(p, eng::Vec4(0, 0, 0, 0));
    EXPECT_EQ(c->listCodeTerrain, "Y00;N00;Y00;Y00");
}

TEST_F(TerrainControllerTest, ASavedSceneThatDoesNotExistLaysTheFirstNormalScene) {
    auto* c = Standard();
    std::vector<std::string> lines;
    // The sink holds a reference to the local list, so it is taken off again before the checks,
    // where a failed ASSERT would leave the test early.
    eng::Log::SetSink([&](eng::LogLevel, std::string_view l) { lines.emplace_back(l); });
    Modules::indexTypeTerrain = 9;
    Modules::indexRunTerrain = 3;
    c->ResetTerrain();
    eng::Log::SetSink(nullptr);
    EXPECT_EQ(c->indexScenesNow, 0);
    // The saved position 3 is dropped together with the scene, since it meant nothing in another
    // one.
    EXPECT_EQ(Code(c->listShowTerrain[0]), "N0");
    ASSERT_EQ(lines.size(), 1u);
    // Looking for the text at position 0 only makes this a test of how the line begins.
    EXPECT_EQ(lines[0].rfind("TRACK: saved scene 9", 0), 0u) << lines[0];
}

// After the scene list changed, a saved number may name a bonus road: laid as the menu's
// track it would drop the runner out of the world.
TEST_F(TerrainControllerTest, ASavedSceneThatIsNotANormalSceneLaysTheFirstNormalScene) {
    auto a = SceneOf("A", 6), bonus = SceneOf("B", 6), b = SceneOf("C", 6);
    auto pieces = PiecesOf(a);
    for (auto& p : PiecesOf(bonus))
        pieces.push_back(p);
    for (auto& p : PiecesOf(b))
        pieces.push_back(p);
    pool_ = Pool(pieces, {a, bonus, b});
    // The first normal scene is the first entry of the list, here 2, not the lowest number; this
    // is why C0 is expected below.
    auto* c = Controller({2, 0}, {1});
    std::vector<std::string> lines;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view l) { lines.emplace_back(l); });
    Modules::indexTypeTerrain = 1;
    Modules::indexRunTerrain = 3;
    c->ResetTerrain();
    eng::Log::SetSink(nullptr);
    EXPECT_EQ(c->indexScenesNow, 2);
    EXPECT_EQ(Code(c->listShowTerrain[0]), "C0");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("TRACK: saved scene 1 is not a normal scene", 0), 0u) << lines[0];
}

TEST_F(TerrainControllerTest, NewSceneIsADifferentNormalSceneAndKeepsThePosition) {
    auto a = SceneOf("A", 6), b = SceneOf("C", 6), bonus = SceneOf("B", 6);
    auto pieces = PiecesOf(a);
    for (auto& p : PiecesOf(b))
        pieces.push_back(p);
    for (auto& p : PiecesOf(bonus))
        pieces.push_back(p);
    pool_ = Pool(pieces, {a, b, bonus});
    auto* c = Controller({0, 1}, {2});
    c->ResetTerrain();
    // The counter goes through 4, 2 and 6 in turn, so the changes cover a wrap in the middle of
    // laying as well as one at its start.
    for (int i = 0; i < 10; ++i) {
        const int before = c->indexScenesNow;
        int position = c->runCodeTerrain;
        for (int laid = 0; laid < 4; ++laid)
            position = (position >= 6 ? 0 : position) + 1;
        c->SetNewScene(-1);
        EXPECT_NE(c->indexScenesNow, before);
        EXPECT_EQ(c->runCodeTerrain, position);
        EXPECT_FLOAT_EQ(Z(c->listShowTerrain[0]), 0);
    }
}

}  // namespace
}  // namespace zd::test
