// The main page's set-up, the menu characters, the tap to play, the intro and the switch to
// play. Menu buttons, touch input and the in-run display are in the PageMainGame*.cpp files
// beside this one.

#include "game/ui/main/PageMainGame.h"

#include <vector>

#include "engine/anim/StateMachine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/runner/CameraController.h"
#include "game/runner/EnemyController.h"
#include "game/runner/ExecutionOrder.h"
#include "game/runner/HeroController.h"
#include "game/runner/SkisController.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/ChangeHeightFog.h"
#include "game/track/ItemInformation.h"
#include "game/track/ShadowFixed.h"
#include "game/track/TerrainController.h"
#include "game/ui/main/LocalText.h"

namespace zd {

namespace {

// The page created last. Current() searches the world instead when this is empty or its page is
// about to be destroyed.
eng::Ref<PageMainGame> current;

void Show(const ObjectRef& o, bool shown) {
    if (eng::SceneObject* p = o.Get()) p->SetShown(shown);
}

// An empty reference is skipped, and a text that already reads the same is not written again.
void SetText(const TextRef& ref, std::string_view value) {
    if (eng::Text* t = ref.Get(); t && t->text != value) t->text = std::string(value);
}

// The first template of the list whose catalogue code matches; the first usable one when none
// does, so a saved code of a character that no longer exists still gives the menu a runner.
template <class Catalogue, class Code>
eng::SceneObject* FindTemplate(const std::vector<ObjectRef>& list, const std::string& wanted, Code code,
                               const char* what) {
    // Empty references and objects without the component are passed over. With the list {empty, A,
    // B} and a code that neither has, the result is A and a warning; with no usable entry it is
    // nullptr, which callers must expect.
    eng::SceneObject* fallback = nullptr;
    for (const ObjectRef& ref : list) {
        eng::SceneObject* o = ref.Get();
        auto* c = o ? o->GetComponent<Catalogue>() : nullptr;
        if (!c) continue;
        if (code(*c) == wanted) return o;
        if (!fallback) fallback = o;
    }
    if (fallback)
        eng::Log::Warning(std::string("SAVE: no ") + what + " has code \"" + wanted +
                          "\"; using the first one");
    return fallback;
}

}  // namespace

// A page waiting for destruction is passed over, so a caller is not handed an object that is about
// to go away.
PageMainGame* PageMainGame::Current() {
    if (PageMainGame* page = current.Get(); page && !page->IsDestroyPending()) return page;
    eng::World* world = eng::World::CurrentOrNull();
    return world ? world->FindComponent<PageMainGame>(true) : nullptr;
}

int PageMainGame::Order() const {
    return order::kPageMainGame;
}

// Looked up afresh on each call, because PlaceHero replaces the runner whenever the menu is set
// up. It is nullptr when no runner could be made, so callers test it.
HeroController* PageMainGame::Hero() const {
    eng::SceneObject* o = Modules::mainCharacter.Get();
    return o ? o->GetComponent<HeroController>() : nullptr;
}

EnemyController* PageMainGame::Officer() const {
    eng::SceneObject* o = createEnemyLeft.Get();
    return o ? o->GetComponent<EnemyController>() : nullptr;
}

// --- Creation

void PageMainGame::OnCreate() {
    current = this;
    // The swipe distances given by the scene are kept before UpdateValueSensitivity runs, so the
    // originals stay at hand whatever happens to the working values.
    originSwipeDistX = minSwipeDistX;
    originSwipeDistY = minSwipeDistY;
    Modules::UpdateValueSensitivity();
    RegisterIntoModules();
}

// Copies the page's references into Modules, where code without a pointer to the page can reach
// them. This happens once, in OnCreate, so assigning one of these fields later does not change the
// copy in Modules.
void PageMainGame::RegisterIntoModules() const {
    Modules::containMainGame = containMainGame;
    Modules::containHeroConstruct = containHeroConstruct;
    Modules::containAchievement = containAchievement;
    Modules::containShopItem = containShopItem;
    Modules::containHighScore = containHighScore;
    Modules::containOpenBox = containOpenBox;
    Modules::textCoinPlay = textCoinPlay;
    Modules::textScorePlay = textScorePlay;
    Modules::textXPointPlay = textXPointPlay;
    Modules::textHighScore = textHighScore;
    Modules::containMesItems = containMesItems;
    Modules::containButtonBuy = containButtonBuy;
    Modules::containEffectAddPoint = containEffectAddPoint;
    Modules::panelShowEatItemsLeft = panelShowEatItemsLeft;
    Modules::panelShowEatItemsRight = panelShowEatItemsRight;
    Modules::panelEffectAddPoint = panelEffectAddPoint;
    Modules::panelHighScoreNow = panelHighScoreNow;
    Modules::panelViewEnemy = panelViewEnemy;
    Modules::panelGameGuide = panelGameGuide;
    Modules::panelMissions = panelMissions;
    Modules::panelChallenge = panelChallenge;
    Modules::panelBonus = panelBonus;
    Modules::panelCrackGlass = panelCrackGlass;
    Modules::panelBGEffectBonus = panelBGEffectBonus;
    Modules::panelTextEffectBonus = panelTextEffectBonus;
    Modules::panelTextEffectWinLose = panelTextEffectWinLose;
    Modules::parSpeedFly = parSpeedFly;
    Modules::parReborn = parReborn;
    Modules::parSkisCollider = parSkisCollider;
    Modules::mesSaveMeBox = mesSaveMeBox;
    Modules::mesNotEnoughKey = mesNotEnoughKey;
    Modules::itemShoeLeft = itemShoeLeft;
    Modules::itemShoeRight = itemShoeRight;
    Modules::itemMagnet = itemMagnet;
    Modules::itemRocket = itemRocket;
    Modules::itemCable = itemCable;
    Modules::bonusFirstBox = bonusFirstBox;
    Modules::resultOnlineBox = resultOnlineBox;
    Modules::parentResultOnline = parentResultOnline;
    Modules::panelFakeCity = panelFakeCity;
}

void PageMainGame::OnStart() {
    // The first call comes after one full interval, 2 seconds, not at once.
    CallRepeating("EffectAddSkisKeys", kCounterInterval, kCounterInterval, [this] { EffectAddSkisKeys(); });
    ResetGame();
}

// --- Setting up the main page

void PageMainGame::ResetGame() {
    // Sets the page up for the menu, from OnStart and on the "ResetGame" message. It has to undo
    // what a finished run left behind, so it sets each display explicitly instead of relying on
    // the state it finds.
    if (eng::SceneObject* fx = parSpeedFly.Get())
        if (auto* particles = fx->GetComponent<eng::ParticleEffect>()) particles->Stop();
    Show(rateBox, false);
    Show(containUIMenu, true);
    Show(containUIPlay, false);
    SetText(textCoinPlay, "0");

    Modules::PlayAudioClipLoop(Modules::audioBackgrond, &Object());

    if (auto* machine = GetComponent<eng::StateMachine>()) {
        machine->SetTrigger("TriReset");
        machine->SetEnabled(true);
    }

    Show(containMainGame, true);
    for (const ObjectRef* page :
         {&containHeroConstruct, &containAchievement, &containShopItem, &containHighScore, &containOpenBox})
        Show(*page, false);

    // The mission and challenge dialogs refresh what they show, without reloading languages.
    Object().SendMessage("StartShowMessage", false);

    SetText(textTotalSkis, std::to_string(Modules::totalSkis));
    SetText(textTotalKeys, std::to_string(Modules::totalKey));

    // The shared run state is reset first, then the track, and the characters come last:
    // PlacePoliceCar hangs the car on the first piece of the track's list, which must be the newly
    // laid one.
    Modules::ResetGame();
    if (auto* track = GetComponent<TerrainController>()) track->ResetTerrain();
    if (auto* camera = GetComponent<CameraController>()) camera->CallStart();
    if (auto* fog = GetComponent<ChangeHeightFog>()) {
        fog->ResetValue();
        fog->SetEnabled(false);
    }

    CreateCharacters();
    // Has to be last, since it may start a run at once, and that needs the runner made just above.
    CheckTapNow();
}

// --- The menu characters

void PageMainGame::CreateCharacters() {
    // One ground height is read here and passed to all three placements, so runner, car and
    // officer stand on the same level.
    const float ground = Modules::pointHeroTerrain;
    if (eng::SceneObject* rig = parentCam.Get()) rig->SetPosition({0.0f, ground, 0.0f});
    PlaceHero(ground);

    HeroController* hero = Hero();
    if (hero) {
        // This stores the template from the list, not a clone. It is nullptr when no usable
        // hoverboard exists, which is why it is tested again before the model is attached.
        hero->mySkis = FindTemplate<SkisController>(
            Modules::listSkisUse, Modules::codeSkisUse, [](const SkisController& s) { return s.idSkis; },
            "hoverboard");
    }

    // A run sets this call for 5 seconds after its intro starts. If the menu returns after 2
    // seconds, the call would come 3 seconds later and hide the new car, because HideCarPolice
    // acts on whatever carPolice then refers to.
    CancelCall("HideCarPolice");
    PlacePoliceCar(ground);

    // Attached under the name "Skis", the same name SetupCharacterStart uses to take the board off
    // again.
    if (hero && hero->mySkis)
        Modules::SetModelUseItem(&hero->Object(), hero->codeBody, hero->mySkis.Get(), "Skis", true);

    PlacePoliceOfficer(ground);
}

void PageMainGame::PlaceHero(float ground) {
    eng::World& world = GetWorld();
    if (eng::SceneObject* old = Modules::mainCharacter.Get()) {
        // Has to come before Destroy, while the old runner and its shadow component can still be
        // reached.
        if (auto* shadow = old->GetComponentInChildren<ShadowFixed>(true)) shadow->RemoveShadow();
        world.Destroy(old);
    }
    // Emptied before the search, so that without a template Hero() gives nullptr and not the
    // runner just destroyed.
    Modules::mainCharacter.Reset();
    eng::SceneObject* tmpl = FindTemplate<HeroController>(
        Modules::listHeroUse, Modules::codeHeroUse, [](const HeroController& h) { return h.idHero; },
        "character");
    if (!tmpl) return;
    eng::SceneObject* runner = world.Clone(*tmpl, containMainGame.Get(), false);
    runner->SetShown(true);
    Modules::mainCharacter = runner;
    // With the ground at 2 the runner stands at 2.3 on the menu. SetupCharacterStart saves this
    // spot as the point the intro ends at.
    runner->SetPosition({0.0f, ground + kMenuHeroLift, 0.0f});
    if (auto* hero = runner->GetComponent<HeroController>()) hero->CallAniMenu(hero->aniActionMenu, 1, true);
}

void PageMainGame::PlacePoliceCar(float ground) {
    const eng::SceneObject* tmpl = policeCar.Get();
    if (!tmpl) return;
    eng::World& world = GetWorld();
    if (eng::SceneObject* old = carPolice.Get()) world.Destroy(old);
    // On the oldest piece on show, so that the track carries it away once the run begins.
    eng::SceneObject* piece = nullptr;
    // Without a track, or with no piece laid, piece stays nullptr and the car is cloned without a
    // parent.
    if (auto* track = GetComponent<TerrainController>(); track && !track->listShowTerrain.empty())
        piece = track->listShowTerrain.front().Get();
    eng::SceneObject* car = world.Clone(*tmpl, piece, false);
    car->SetShown(true);
    // A world position set after parenting, so where the piece lies does not shift the car. Only
    // the height is relative: 1 in the scene over a ground of 2 gives 3.
    car->SetPosition({pointPoliceCar.x, pointPoliceCar.y + ground, pointPoliceCar.z});
    carPolice = car;
}

void PageMainGame::PlacePoliceOfficer(float ground) {
    eng::World& world = GetWorld();
    if (eng::SceneObject* old = createEnemyLeft.Get()) world.Destroy(old);
    // Emptied before the template test, so that Officer() gives nullptr when there is nothing to
    // clone.
    createEnemyLeft.Reset();
    const eng::SceneObject* tmpl = enemyLeft.Get();
    if (!tmpl) return;
    const eng::Vec3 at{pointStartEnemyLeft.x, pointStartEnemyLeft.y + ground, pointStartEnemyLeft.z};
    eng::SceneObject* officer = world.Clone(*tmpl, at, eng::Quat(1, 0, 0, 0));
    officer->SetParent(containMainGame.Get(), true);
    officer->SetShown(true);
    createEnemyLeft = officer;
    if (auto* police = officer->GetComponent<EnemyController>()) police->CallAniMenu(police->aniIdleStart, 1);
}

// --- Starting a run

void PageMainGame::CheckTapNow() {
    // Lets a run begin without a tap when autoTapPlay was set beforehand. The flag is cleared
    // before the start, so one request gives one run and the next return to the menu waits for a
    // tap; passing false leaves out the tap sound.
    if (!Modules::autoTapPlay) return;
    Modules::autoTapPlay = false;
    ClickPlayGame(false);
}

// The reference set in the scene wins; the search by tag is the fallback and may also find
// nothing.
eng::SceneObject* PageMainGame::AdvertisingDisplay() const {
    if (eng::SceneObject* gui = _InGameGuiScript.Get()) return gui;
    return GetWorld().FindWithTag("ingamegui");
}

// This only leaves the menu: the run state does not change here. "TriPlay" starts the animation
// whose "StartMainGame" message carries on, so without a working state machine the run would not
// get past this point.
void PageMainGame::ClickPlayGame(bool playAudio) {
    if (eng::SceneObject* gui = AdvertisingDisplay()) gui->SendMessage("Hide_Banner");
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioTapPlay);
    Modules::PlayAudioClipFree(Modules::audioPoStart);
    if (auto* machine = GetComponent<eng::StateMachine>()) machine->SetTrigger("TriPlay");
    Show(rateBox, false);
    Show(containUIMenu, false);
    // Done while the runner still stands at its menu place, before SetupCharacterStart moves it.
    ClearStartArea();
}

void PageMainGame::ClearStartArea() {
    if (eng::SceneObject* runner = Modules::mainCharacter.Get())
        Modules::ClearAroundRunner(runner->Position());
}

void PageMainGame::StartMainGame() {
    // The intro runs under the status start; BeginRun changes it to play.
    Modules::SetStatusGame(StatusGame::start, "PageMainGame::StartMainGame");
    SetupCharacterStart();
}

void PageMainGame::SetupCharacterStart() {
    Modules::PlayAudioClipFree(Modules::audioSurprise);
    HeroController* hero = Hero();
    if (hero) {
        eng::SceneObject& runner = hero->Object();
        Modules::RemoveModelUseItem(&runner, "Skis");
        // Saved before the runner is moved to pointShowHero below. The intro then carries it back
        // here, so swapping the two steps would leave it no distance to cover.
        pointHeroTarget = runner.Position();
        if (eng::SceneObject* point = hero->pointShowHero.Get()) {
            const eng::Vec3 p = point->Position();
            runner.SetPosition({p.x, Modules::pointHeroTerrain, p.z});
        }
        for (const auto& ref : hero->listObjectHide)
            Show(ref, false);
        // The value returned by CallAniMenu is used as the length of the intro in seconds. Without
        // a runner it is 0, so the first frame that reaches RunIntro begins the run.
        timeAniStart = hero->CallAniMenu(hero->aniOhNoMenu, 1, false);
    } else {
        timeAniStart = 0;
    }
    runTimeAniStart = 0;
    mesAniStart = true;

    if (EnemyController* police = Officer()) {
        police->CallAniMenu(police->aniRun, 1);
        // The officer keeps its present height and moves only across and along the track.
        pointEnemyLeftTarget = {police->pointX, police->Object().Position().y, police->pointZNear};
    }
    CallAfter("HideCarPolice", kHideCarSeconds, [this] { HideCarPolice(); });
}

void PageMainGame::HideCarPolice() {
    Show(carPolice, false);
}

// --- Every frame

void PageMainGame::OnFrame() {
    // While the clock stands, a touch in progress is dropped so that it cannot carry on as a swipe
    // after the pause; the intro and the race score wait as well.
    if (eng::Time::Scale() == 0.0f) {
        ResetTouch();
        return;
    }
    if (mesAniStart) RunIntro();
    CheckRaceScore();
}

void PageMainGame::RunIntro() {
    // Time ends the intro, not arrival. At 0.02 seconds a frame each character moves up to 0.15
    // units, and MoveTowards stops at the target, so a short way leaves the runner waiting there
    // until the animation time is over.
    if (runTimeAniStart < timeAniStart) {
        const float step = kIntroSpeed * eng::Time::Delta();
        if (HeroController* hero = Hero())
            hero->Object().SetPosition(eng::MoveTowards(hero->Object().Position(), pointHeroTarget, step));
        if (EnemyController* police = Officer())
            police->Object().SetPosition(
                eng::MoveTowards(police->Object().Position(), pointEnemyLeftTarget, step));
        runTimeAniStart += eng::Time::Delta();
        return;
    }
    BeginRun();
}

void PageMainGame::BeginRun() {
    // Cleared first, so that OnFrame does not enter the intro again and begin the run twice.
    mesAniStart = false;
    // Covers the case where the time ran out before the runner arrived: play starts from the exact
    // spot. The officer is not snapped in this way.
    if (HeroController* hero = Hero()) hero->Object().SetPosition(pointHeroTarget);
    Modules::SetStatusGame(StatusGame::play, "PageMainGame::BeginRun");
    Show(containUIPlay, true);

    // No pause during an online race: the opponent's record runs on regardless.
    if (eng::SceneObject* pause = buttonPause.Get()) {
        const bool allowed = !Modules::startViewOnline;
        // Written for both cases, so a button disabled for a race is enabled again by the next
        // ordinary run.
        if (auto* button = pause->GetComponent<eng::Button>()) button->interactable = allowed;
        pause->SendMessage(allowed ? "Enable" : "Disable");
    }

    CreateButtonItemBuys();
    SetupCharacterPlay();
    CallAfter("CheckAvatarEnemy", 1.0f, [this] { CheckAvatarEnemy(); });
    // Both panels start out hidden; StartGuideOrPanels then decides whether ShowMissionsChallenge
    // is called.
    Show(panelMissions, false);
    Show(panelChallenge, false);
    StartGuideOrPanels();
}

void PageMainGame::SetupCharacterPlay() {
    if (HeroController* hero = Hero()) {
        hero->SetupShowMenu(0);
        hero->ReStart();
    }
    if (EnemyController* police = Officer()) police->ReStart(false);
}

void PageMainGame::StartGuideOrPanels() {
    // Three outcomes: without the guide the mission and challenge step runs; in a race with the
    // guide still due, neither does; otherwise the guide opens on its first prompt.
    if (Modules::gameGuide != "YES") {
        ShowMissionsChallenge();
        return;
    }
    if (Modules::startViewOnline) {
        // No guide in online races.
        Modules::gameGuide = "NO";
        return;
    }
    // The hoverbike is barred before the first prompt appears, so it cannot be used while the
    // swipes are being taught.
    Modules::SetAllowHoverbike(false);
    if (eng::SceneObject* guide = panelGameGuide.Get()) {
        guide->SetShown(true);
        if (eng::SceneObject* o = guide->FindChild("TextGuide"))
            if (auto* text = o->GetComponent<eng::Text>())
                text->text = LocalText(AllLanguages::playSwipeLeft);
    }
    Modules::distanceEnemy = 2;
}

// --- Scene bindings

bool PageMainGame::OnMessage(std::string_view name, const eng::MessageValue& value) {
    using Op = void (PageMainGame::*)();
    // Maps message names to methods that take no argument. An operation that reads the message's
    // value does not fit this type and is handled separately before the table is searched.
    static constexpr struct {
        std::string_view name;
        Op op;
    } kOps[] = {
        {"ResetGame", &PageMainGame::ResetGame},
        {"CheckTapNow", &PageMainGame::CheckTapNow},
        {"StartMainGame", &PageMainGame::StartMainGame},
        {"ReCreateButtonItemBuys", &PageMainGame::ReCreateButtonItemBuys},
        {"ShowMissionsChallenge", &PageMainGame::ShowMissionsChallenge},
        {"UpdateKeys", &PageMainGame::UpdateKeys},
        {"ChangeAllLanguage", &PageMainGame::ChangeAllLanguage},
        {"ButtonPauseGameClick", &PageMainGame::ButtonPauseGameClick},
        {"ButtonRankingClick", &PageMainGame::ButtonRankingClick},
        {"ButtonHeroClick", &PageMainGame::ButtonHeroClick},
        {"ButtonShopClick", &PageMainGame::ButtonShopClick},
        {"ButtonOnlineClick", &PageMainGame::ButtonOnlineClick},
        {"ButtonSettingClick", &PageMainGame::ButtonSettingClick},
        {"ButtonSkisMenuClick", &PageMainGame::ButtonSkisMenuClick},
        {"ButtonKeyMenuClick", &PageMainGame::ButtonKeyMenuClick},
        {"ButtonMissionsClick", &PageMainGame::ButtonMissionsClick},
        {"ButtonChallengeClick", &PageMainGame::ButtonChallengeClick},
        {"ButtonRateClick", &PageMainGame::ButtonRateClick},
        {"ShowRateBox", &PageMainGame::ShowRateBox},
        {"InputButtonDown", &PageMainGame::InputButtonDown},
        {"InputButtonStay", &PageMainGame::InputButtonStay},
        {"InputButtonUp", &PageMainGame::InputButtonUp},
    };
    if (name == "ClickPlayGame") {
        const bool* playAudio = std::get_if<bool>(&value);
        // A message without a value, or with one that is not a bool, counts as true and plays the
        // tap sound.
        ClickPlayGame(playAudio == nullptr || *playAudio);
        return true;
    }
    if (name == "UpdateNeedKeys") {
        const int* total = std::get_if<int>(&value);
        // A missing or non-integer total is taken as 0.
        UpdateNeedKeys(total ? *total : 0);
        return true;
    }
    for (const auto& entry : kOps) {
        // Names must match exactly, including case. One that is not listed falls through to the
        // false below, which reports the message as not handled here.
        if (entry.name != name) continue;
        (this->*entry.op)();
        return true;
    }
    return false;
}

}  // namespace zd
