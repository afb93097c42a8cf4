// The main scene as a whole: the objects tests and scripts find by name, a scene made again,
// saved progress in the data folder, and a new player's first run from the tap through the
// guide to the crash and the save-me box.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/runner/SkisController.h"
#include "game/state/SaveStore.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/ui/main/ButtonItemBuy.h"
#include "tests/support/ScratchDir.h"

namespace zd::test {

using MainScene = MainSceneFixture;

namespace {

// Counts the named messages its object is sent (a dialog's animation events).
class EventCounter : public eng::Behaviour<EventCounter> {
public:
    int opened = 0, closed = 0;
    // Counts by name and returns true for the two counted messages; any other message gets false
    // and leaves both counters alone.
    bool OnMessage(std::string_view name, const eng::MessageValue&) override {
        if (name == "PlayAudioShow") ++opened;
        if (name == "DeactiveBox") ++closed;
        return name == "PlayAudioShow" || name == "DeactiveBox";
    }
};

}  // namespace

TEST_F(MainScene, ObjectsAreFoundByTheirNames) {
    // The names content/scene/README.md lists for tests and scripts.
    const char* names[] = {
        "LanguageManager",
        "LoadGame",
        "AudioSource",
        "ListResources",
        "PoolTerrains",
        "PoolOthers",
        "TrackTemplates",
        "CurvedWorld",
        "ContainMainGame",
        "ParentCam",
        "MainCamera",
        "PanelFakeCity",
        "MenuScene",
        "PointShowHero",
        "ParentResultOnline",
        "ParReborn",
        "ParSkisCollider",
        "ParSpeedFly",
        "CanvasMainGame",
        "ContainUIMenu",
        "ClickPlayGame",
        "TextTapToPlay",
        "ButtonSkisMenuClick",
        "TextSkis",
        "ParentSkis",
        "ButtonKeyMenuClick",
        "TextKey",
        "ParentKey",
        "ButtonSettingClick",
        "ButtonMissionsClick",
        "ButtonChallengeClick",
        "ButtonOnlineClick",
        "ButtonRateClick",
        "ButtonRankingClick",
        "ButtonHeroClick",
        "ButtonShopClick",
        "ContainUIPlay",
        "InputTouch",
        "TextScorePlay",
        "TextCoinPlay",
        "TextXPointPlay",
        "PanelHighScoreNow",
        "Avatar",
        "TextHighScore",
        "PanelViewEnemy",
        "ContainMesItems",
        "ContainButtonBuy",
        "ContainEffectAddPoint",
        "ContainEffectAvatar",
        "PanelGameGuide",
        "TextGuide",
        "ArrowGuide",
        "IconItemBuy",
        "PanelMissions",
        "IconMissions",
        "TextMissions",
        "PanelChallenge",
        "Content",
        "PanelBonus",
        "PanelCrackGlass",
        "PanelBGEffectBonus",
        "PanelTextEffectBonus",
        "PanelTextEffectWinLose",
        "ButtonPauseGameClick",
        "Templates",
        "PanelShowEatItemsLeft",
        "PanelShowEatItemsRight",
        "ClickButton",
        "PanelEffectAddPoint",
        "EffectAvatar",
        "ListHeroUse",
        "ListSkisUse",
        "EnemyLeft",
        "PoliceCar",
        "ShoeLeft",
        "ShoeRight",
        "Magnet",
        "Jetpack",
        "Cable",
        "ContainHeroConstruct",
        "ContainAchievement",
        "ContainShopItem",
        "ContainHighScore",
        "ContainOpenBox",
        "TapToContinue",
        "TapScene",
        "ButtonPlayClick",
        "ButtonGoHomeClick",
        "CanvasDialogs",
        "MesSaveMeBox",
        "ButtonSaveMeClick",
        "PanelOutsideClick",
        "GoHome",
        "Show_VidPanelNotEnough_Keys",
        "MesPauseGame",
        "ButtonCloseClick",
        "ButtonHomeClick",
        "EffectCount",
        "MesCountTime",
        "TextStartIn",
        "MesNotEnoughKey",
        "TextNeedKeys",
        "TextTotalKeySave",
        "MesSetting",
        "SliderSensitivity",
        "GetSkisBox",
        "GetKeysBox",
        "MissionsBox",
        "ChallengeBox",
        "ListLanguageBox",
        "RateBox",
        "ShareFBBox",
        "InviteFBBox",
        "NetworkBox",
        "RoomBox",
        "FindOpponentsBox",
        "BonusFirstBox",
        "ButtonCloseBox",
        "ResultOnlineBox",
        "ButtonOkayClick",
        "InGameGui",
    };
    // Named also finds hidden objects, so dialogs that have not been opened count as present.
    // EXPECT keeps the loop going, and one run reports every missing name.
    for (const char* name : names)
        EXPECT_NE(Named(name), nullptr) << name;
    // A tag and a name must lead to the same object. The tag "ingamegui" is lower case while the
    // object's name is not, so the two can't be swapped.
    EXPECT_EQ(world->FindWithTag("ingamegui"), Named("InGameGui"));
    EXPECT_EQ(world->FindWithTag("MainCamera"), Named("MainCamera"));
}

TEST_F(MainScene, CharactersAndHoverboardsOfTheCatalogue) {
    // The sizes are asserted because the loops below index both lists up to these counts.
    ASSERT_EQ(Modules::listHeroUse.size(), 7u);
    ASSERT_EQ(Modules::listSkisUse.size(), 10u);
    for (size_t i = 0; i < 7; ++i) {
        auto* hero = Modules::listHeroUse[i]->GetComponent<HeroController>();
        ASSERT_NE(hero, nullptr);
        // Ids count from one and noteHero from zero: i = 0 is "001" with note 0, i = 6 is "007"
        // with note 6.
        EXPECT_EQ(hero->idHero, "00" + std::to_string(i + 1));
        EXPECT_EQ(hero->noteHero, static_cast<int>(i));
        EXPECT_EQ(hero->costHero == 0, i == 0) << hero->idHero;  // only the first comes free
    }
    for (size_t i = 0; i < 10; ++i) {
        auto* board = Modules::listSkisUse[i]->GetComponent<SkisController>();
        ASSERT_NE(board, nullptr);
        // The padding keeps three digits: i = 8 gives "00" + "9" = "009", i = 9 gives "0" + "10" =
        // "010".
        EXPECT_EQ(board->idSkis, (i < 9 ? "00" : "0") + std::to_string(i + 1));
    }
    EXPECT_EQ(Modules::codeSkisReward, "002");  // the first-play gift: "Razuzivo DA"
    // rfind with position 0 can match only at the very start, so this is a prefix test and the
    // rest of the description is free to change.
    EXPECT_EQ(AllLanguages::heroInfoHoverboard[1][0].rfind("Razuzivo DA", 0), 0u);
}

TEST_F(MainScene, EveryButtonOfTheMainPageIsBound) {
    // The main page's own buttons call it; the pages' and dialogs' wait for their components.
    for (const char* name :
         {"ClickPlayGame", "ButtonSkisMenuClick", "ButtonKeyMenuClick", "ButtonSettingClick",
          "ButtonMissionsClick", "ButtonChallengeClick", "ButtonOnlineClick", "ButtonRateClick",
          "ButtonRankingClick", "ButtonHeroClick", "ButtonShopClick", "ButtonPauseGameClick"}) {
        auto* button = Named(name)->GetComponent<eng::Button>();
        ASSERT_NE(button, nullptr) << name;
        // Exactly one binding: a second would answer the same press again, and an empty list would
        // make the onClick[0] reads below invalid.
        ASSERT_EQ(button->onClick.size(), 1u) << name;
        EXPECT_EQ(button->onClick[0].target.Get(), page) << name;
        EXPECT_EQ(button->onClick[0].message, name) << name;
    }
}

TEST_F(MainScene, ADialogOpensOnceAndItsClosingHidesIt) {
    eng::SceneObject* settings = Named("MesSetting");
    // The counter joins the dialog before its first opening, so the count of that opening starts
    // from zero.
    auto* events = settings->AddComponent<EventCounter>();
    ASSERT_TRUE(Press("ButtonSettingClick"));
    Seconds(0.5f);
    EXPECT_EQ(events->opened, 1);
    EXPECT_TRUE(settings->ShownSelf());
    // Full scale half a second after the press shows that the opening has run to its end, not just
    // that the box was switched on.
    EXPECT_EQ(settings->LocalScale(), eng::Vec3(1.0f));
    // Closes through the state machine's trigger instead of a button, so what is tested is the
    // closing itself: one DeactiveBox message and a hidden box.
    settings->GetComponent<eng::StateMachine>()->SetTrigger("TriClose");
    Seconds(0.5f);
    EXPECT_FALSE(settings->ShownSelf());
    EXPECT_EQ(events->closed, 1);
    // Opened again, it opens from the start.
    ASSERT_TRUE(Press("ButtonSettingClick"));
    Seconds(0.5f);
    // The counters are never reset, so 2 means the second opening sent its message once more.
    EXPECT_EQ(events->opened, 2);
    EXPECT_EQ(settings->LocalScale(), eng::Vec3(1.0f));
}

TEST_F(MainScene, TheTrackPoolIsCompleteBeforeTheMenuLaysItsFirstPiece) {
    auto* pool = Named("PoolTerrains")->GetComponent<CreatePoolTerrains>();
    EXPECT_TRUE(pool->IsBuilt());
    EXPECT_EQ(Modules::poolTerrains.Get(), Named("PoolTerrains"));
    // Build has run a single frame by now, and the track in front must already hold its full
    // number of pieces.
    EXPECT_EQ(Track()->listShowTerrain.size(), static_cast<size_t>(Track()->maxShowTerrainFront));
}

TEST_F(MainScene, ASceneMadeAgainTakesThePoolsAlong) {
    // Kept to compare identity after the reload: an equal pool built anew would have another
    // address.
    eng::SceneObject* pool = Named("PoolTerrains");
    // Loads into the existing world. Build would destroy that world first, and the pools with it,
    // so nothing could be carried over.
    world->LoadScene([](eng::World& w) { BuildMainScene(w, {DefaultContentDir(), {}, true}); });
    Frames(1);
    // The fixture's page pointer still refers to the first scene's page. Track() reads through it,
    // so it must be renewed before the checks below.
    page = PageMainGame::Current();
    EXPECT_EQ(Named("PoolTerrains"), pool);
    // Named stops at the first match and would hide a duplicate, so the roots are counted; each
    // comparison adds 1 or 0.
    int pools = 0;
    for (eng::SceneObject* root : world->Roots())
        pools += root->name == "PoolTerrains";
    EXPECT_EQ(pools, 1);
    // The remade scene must refill this list, not append to it: appending would give 14.
    EXPECT_EQ(Modules::listHeroUse.size(), 7u);
    EXPECT_FALSE(Track()->listShowTerrain.empty());
    StartRun();
}

// A plain TEST without the fixture, so it has to clear the store and the game state itself, both
// before the first scene and after the last.
TEST(MainSceneData, ProgressIsKeptInTheDataFolder) {
    const testsupport::ScratchDir scratch{"zandeck-scene"};
    const std::filesystem::path dir = scratch.Path();
    eng::Preferences::Use(nullptr);
    Modules::ResetToInitialValues();
    {
        // The inner scope ends this world before the store is closed and the state reset below, so
        // no object of the first start lives on into the second.
        eng::World world;
        world.LoadScene([&](eng::World& w) { BuildMainScene(w, {DefaultContentDir(), dir, true}); });
        world.RunFrame(1.0f / 60.0f);
        // The cast tells the store kept in a file from the one in memory; with the wrong kind the
        // rest of the test would say nothing about the folder.
        auto* store = dynamic_cast<eng::SqlitePreferenceStore*>(&eng::Preferences::Store());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->File().parent_path(), dir);
        Modules::totalCoin = 4321;
        Modules::SaveCoin();
    }
    // Memory goes, the folder stays: a new program start reads it back.
    eng::Preferences::Use(nullptr);
    // Without this reset the last check could pass on the 4321 still held in memory instead of the
    // value read from the folder.
    Modules::ResetToInitialValues();
    {
        eng::World world;
        world.LoadScene([&](eng::World& w) { BuildMainScene(w, {DefaultContentDir(), dir, true}); });
        world.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(Modules::totalCoin, 4321);
    }
    // The store is closed before the test returns, because the scratch folder declared at the top
    // goes away then and its file must no longer be in use.
    eng::Preferences::Use(nullptr);
    Modules::ResetToInitialValues();
}

// A new player: tap to play, the guide's six steps, the run going on, the crash, the offer to
// be saved.
TEST_F(MainScene, ANewPlayersFirstRunFromTheTapToTheSaveMeBox) {
    ASSERT_EQ(Modules::gameGuide, "YES");
    ASSERT_GE(Modules::totalHeadStart, 1);
    StartRun();
    ASSERT_TRUE(Shown("PanelGameGuide"));

    const eng::Vec2 mid{240, 400};
    // Each pointer call runs one frame, so a swipe takes four. With d = {-150, 0} the pointer goes
    // from x 240 to 165 to 90; y grows upwards, so a positive y swipes up.
    auto swipe = [&](eng::Vec2 d) {
        Down(mid);
        MoveTo(mid + d * 0.5f);
        MoveTo(mid + d);
        Up(mid + d);
    };
    // Checks the guide's step and text, performs the gesture and waits up to a second for the
    // number to rise by one. The half seconds around it let movements settle. A failed ASSERT in
    // here leaves only this lambda, not the whole test.
    auto step = [&](int expected, const std::string& text, const std::function<void()>& act) {
        ASSERT_EQ(Modules::stepGuide, expected);
        EXPECT_EQ(TextOf("TextGuide"), text);
        Seconds(0.5f);
        act();
        ASSERT_TRUE(RunUntil([&] { return Modules::stepGuide == expected + 1; }, 1.0f))
            << "step " << expected;
        Seconds(0.5f);
    };
    step(0, AllLanguages::playSwipeLeft[0], [&] { swipe({-150, 0}); });
    // Read between the two sideways swipes, since the next step brings the hero back from the
    // left.
    EXPECT_FLOAT_EQ(Hero()->Object().Position().x, -5.0f);
    step(1, AllLanguages::playSwipeRight[0], [&] { swipe({150, 0}); });
    step(2, AllLanguages::playSwipeUp[0], [&] { swipe({0, 150}); });
    step(3, AllLanguages::playSwipeDown[0], [&] { swipe({0, -150}); });
    // Two taps, each pressed and released within one frame, so they fall on consecutive frames and
    // count as a double tap.
    step(4, AllLanguages::playUseHoverboard[0], [&] {
        Tap(mid);
        Tap(mid);
    });
    EXPECT_TRUE(Modules::useSkis);
    step(5, AllLanguages::playUseHoverbike[0], [&] { ASSERT_TRUE(Press("ClickButton")); });
    EXPECT_TRUE(Modules::useCable);
    EXPECT_EQ(Modules::gameGuide, "NO");
    // The finished guide must reach the store as well as the variable, or the next start would
    // read nothing of it.
    EXPECT_EQ(eng::Preferences::GetString("SaveGameGuide"), "NO");
    Seconds(1.0f);
    EXPECT_FALSE(Shown("PanelGameGuide"));

    // Running on, straight ahead, until an obstacle stops the run.
    const float scoreAtGuideEnd = Modules::scorePlayer;
    // The limit is about 7200 frames, and the wait ends as soon as the run is over. Build seeds
    // the random generator with a fixed number, so the draws start the same way on every test run.
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::over; }, 120.0f));
    EXPECT_GT(Modules::scorePlayer, scoreAtGuideEnd);
    // The box comes some time after the crash, so it gets its own wait; the offer leaves the
    // status at over.
    ASSERT_TRUE(RunUntil([&] { return Shown("MesSaveMeBox"); }, 5.0f));
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

}  // namespace zd::test
