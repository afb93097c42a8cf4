#pragma once
// The main page: between runs the menu (the runner standing where the last run ended, the
// officer idle beside it, the parked police car, the counters and the buttons to the other
// pages and dialogs); on a tap the short intro in which the runner turns and the officer
// gives chase; then the switch to play with the in-run display. The page also turns the
// pointer events of the run's touch area into runner commands.
//
// Lives on the main camera object beside the track controller and runs first in every frame
// (order::kPageMainGame), so a swipe read in a frame moves the runner in that frame.
//
// Scene bindings reach it by message: buttons and pointer areas send the name of the
// operation ("ClickPlayGame" with true, "ButtonPauseGameClick", "InputButtonDown", ...), and
// the page's "TriPlay" animation sends "StartMainGame" when it has played.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/runner/RunHost.h"
#include "game/state/Modules.h"

namespace zd {

class EnemyController;
class HeroController;

class PageMainGame : public eng::Behaviour<PageMainGame>, public RunHost {
public:
    // Intro moves: units per second toward the intro's end points.
    static constexpr float kIntroSpeed = 7.5f;
    // The runner stands this far above the ground on the menu.
    static constexpr float kMenuHeroLift = 0.3f;
    static constexpr float kCounterEffectSeconds = 0.3f;
    static constexpr float kCounterInterval = 2.0f;
    static constexpr float kHideCarSeconds = 5.0f;
    static constexpr float kDoubleTapSeconds = 0.25f;
    // Touch thresholds are given on this screen and scaled to the real one.
    static constexpr float kReferenceWidth = 480.0f;
    static constexpr float kReferenceHeight = 800.0f;
    static constexpr float kDoubleTapRadius = 10.0f;
    static constexpr float kSecondBuyButtonHeight = 120.0f;
    static constexpr float kColumnFloorHeight = 20.0f;
    static constexpr eng::Vec2 kNoTap{-1000.0f, -1000.0f};
    // The mission and challenge lists sit side by side on the page's object and each has an
    // UpdateLanguage; a menu button refreshes only its own list, so the message carries the
    // class's name ("Class.Operation", see content/scene/README.md).
    static constexpr std::string_view kMissionsUpdateLanguage = "MissionsController.UpdateLanguage";
    static constexpr std::string_view kChallengeUpdateLanguage = "ChallengeController.UpdateLanguage";

    // --- Page containers
    ObjectRef containMainGame, containHeroConstruct, containAchievement, containShopItem, containHighScore,
        containOpenBox;
    ObjectRef containUIMenu;  // menu controls
    ObjectRef containUIPlay;  // in-run display

    // --- Counters
    TextRef textTotalSkis, textTotalKeys;    // menu totals
    TextRef textSkis, textKey;               // refreshed totals
    TextRef textNeedKeys, textTotalKeySave;  // key dialog texts
    ObjectRef parentSkis, parentKey;         // anchors of the "+n" effects

    // --- In-run display
    TextRef textCoinPlay, textScorePlay, textXPointPlay, textHighScore;
    ObjectRef containMesItems, containButtonBuy, containEffectAddPoint;
    ObjectRef panelShowEatItemsLeft, panelShowEatItemsRight;
    ObjectRef panelShowBuyItems;  // template of a head-start or score-booster button
    ObjectRef panelEffectAddPoint, panelHighScoreNow, panelViewEnemy, panelGameGuide, panelMissions,
        panelChallenge, panelBonus, panelCrackGlass, panelFakeCity, panelBGEffectBonus, panelTextEffectBonus,
        panelTextEffectWinLose, parentResultOnline;
    ObjectRef buttonPause;

    // --- Dialogs
    ObjectRef mesSaveMeBox, mesPauseGame, mesCountTime, mesNotEnoughKey, mesSetting, getSkisBox, getKeysBox,
        missionsBox, challengeBox, listLanguageBox, rateBox, shareFBBox, inviteFBBox, networkBox, roomBox,
        bonusFirstBox, findOpponentsBox, resultOnlineBox;

    // --- Effects
    ObjectRef parSpeedFly, parReborn, parSkisCollider;

    // --- Models worn by the runner during power-ups
    ObjectRef itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable;

    // --- Menu scene
    ObjectRef parentCam;                  // camera rig
    ObjectRef enemyLeft;                  // police officer template
    eng::Vec3 pointStartEnemyLeft{0.0f};  // its start, above the ground height
    ObjectRef policeCar;                  // police car template
    eng::Vec3 pointPoliceCar{0.0f};       // its place, above the ground height

    // --- Other
    ObjectRef _InGameGuiScript;  // the advertising display (tagged "ingamegui")
    ObjectRef butShareVideo;
    TextRef textTapToPlay, textNoteGetFree;

    // --- Run time
    ObjectRef createEnemyLeft;  // the officer made for the menu and the run
    ObjectRef carPolice;        // the parked police car
    bool mesAniStart = false;
    float timeAniStart = 1;
    float runTimeAniStart = 0;
    eng::Vec3 pointHeroTarget{0.0f};
    eng::Vec3 pointEnemyLeftTarget{0.0f};
    int oldValueSkis = 0, oldValueKeys = 0;
    int maxTime = 5;  // how many times the best-score panel waits for the opponents' scores
    int Runtime = 0;

    // --- Touch
    eng::Vec2 startPos{0.0f};
    eng::Vec2 oldTap = kNoTap;
    float minSwipeDistX = 50, minSwipeDistY = 50;
    float originSwipeDistX = 50, originSwipeDistY = 50;
    bool firstSwipe = false;
    std::string oldSwipe;  // "left", "right", "up", "down" or ""

    // The page of the current scene (also while its object is hidden), or nullptr.
    static PageMainGame* Current();

    // --- Run start
    void ResetGame();
    void CheckTapNow();
    void ClickPlayGame(bool playAudio);
    void StartMainGame();
    void ReCreateButtonItemBuys();
    void ShowMissionsChallenge();
    void UpdateKeys();
    void UpdateNeedKeys(int total);
    void ChangeAllLanguage() {}

    // --- Menu buttons
    void ButtonPauseGameClick();
    // The player looked away (the window lost its focus) during the resume countdown: the
    // countdown stops and the pause dialog comes back, the clock still standing. False when
    // no countdown was running.
    bool StopResumeCountdown();
    void ButtonRankingClick();
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonOnlineClick();
    void ButtonSettingClick();
    void ButtonSkisMenuClick();
    void ButtonKeyMenuClick();
    void ButtonMissionsClick();
    void ButtonChallengeClick();
    void ButtonRateClick();
    // The rating prompt, shown only on the bare menu.
    void ShowRateBox();
    // No dialog of the page is shown.
    bool CheckNoMessageShow() const;

    // --- Touch
    void InputButtonDown();
    void InputButtonStay();
    void InputButtonUp();
    void ResetDoubleTap();

    // Hides the challenge panel again in a moment (AudoHideChallenge).
    void ScheduleHideChallenge();
    void AudoHideChallenge();

    // --- In-run display
    void CheckAvatarEnemy();
    void UpdateAvatarEnemy();

    // --- Online race (PageMainGameRace.cpp). The opponent's record is the score to beat:
    // reaching it wins; a crash loses. The banner is seen for kRaceBannerSeconds, then the
    // opponent view hands over to the race result.
    static constexpr float kRaceBannerSeconds = 2.0f;
    struct RaceOpponent {
        std::string name;
        std::string avatar;  // address, or "Null"
        float score = 0;
        SpritePtr picture;  // nullptr: the no-picture icon
    };
    // From the menu: a run against that opponent.
    void StartRace(const RaceOpponent& opponent);
    eng::SceneObject* RunPolice() const override { return createEnemyLeft.Get(); }
    void RaceLost() override;
    bool RaceDecided() const { return raceDecided; }

    int Order() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void CheckRaceScore();
    void FinishRace(bool win);
    void EndRaceDisplay();
    bool raceViewReady = false, raceDecided = false;

    void RegisterIntoModules() const;
    void CreateCharacters();
    void PlaceHero(float ground);
    void PlacePoliceCar(float ground);
    void PlacePoliceOfficer(float ground);
    void ClearStartArea();
    void SetupCharacterStart();
    void RunIntro();
    void BeginRun();
    void SetupCharacterPlay();
    void StartGuideOrPanels();
    void CreateButtonItemBuys();
    void CallColumnFloor();
    void CallButtonItemBuy(float pointX, float pointY, const SpritePtr& icon, int totalTime,
                           std::string_view codeItem);
    void EffectAddSkisKeys();
    void UpdateNewTotalSkis();
    void UpdateNewTotalKey();
    void HideCarPolice();
    void OpenDialog(const ObjectRef& dialog) const;
    void OpenPage(const ObjectRef& page) const;
    void ResetTouch();
    void Swipe(const char* direction);
    eng::SceneObject* AdvertisingDisplay() const;
    HeroController* Hero() const;
    EnemyController* Officer() const;
};

}  // namespace zd
