// The run lifecycle: the reset before a run, revives, the end of a run and what follows it.

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/StateMachine.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/state/LevelStartCount.h"
#include "game/state/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/CheckActiveMain.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"
#include "game/ui/main/PageMainGame.h"

namespace zd {
namespace {

void Hide(const ObjectRef& o) {
    if (eng::SceneObject* p = o.Get()) p->SetShown(false);
}

void DestroyChildren(const ObjectRef& parent) {
    eng::SceneObject* p = parent.Get();
    if (!p) return;
    for (eng::SceneObject* child : p->Children())
        p->GetWorld().Destroy(child);
}

HeroController* Runner() {
    eng::SceneObject* o = Modules::mainCharacter.Get();
    return o ? o->GetComponent<HeroController>() : nullptr;
}

eng::World* CurrentWorld() {
    return eng::World::CurrentOrNull();
}

// The police officer of this run, kept by the main page; without the page, the world's first.
EnemyController* PoliceChaser() {
    if (PageMainGame* page = PageMainGame::Current())
        if (eng::SceneObject* officer = page->createEnemyLeft.Get())
            return officer->GetComponent<EnemyController>();
    eng::World* w = CurrentWorld();
    return w ? w->FindComponent<EnemyController>(true) : nullptr;
}

// Prefers the controller on the tagged camera; if the camera or its component is missing, the
// whole world is searched.
TerrainController* TrackController() {
    eng::World* w = CurrentWorld();
    if (!w) return nullptr;
    if (eng::SceneObject* camera = w->FindWithTag("MainCamera"))
        if (auto* t = camera->GetComponent<TerrainController>()) return t;
    return w->FindComponent<TerrainController>(true);
}

// Every second finished run fetches more promotion pictures; after each run the interface
// asks for a full-screen advertisement and brings the banner back. Both objects are looked up
// now, as they may have come or gone since the run began.
void TellAdvertisingRunEnded() {
    eng::World* w = CurrentWorld();
    if (!w) return;
    if (eng::SceneObject* ads = w->FindWithTag("ads_obj")) {
        // The count rises only when the tagged object exists, so runs ended without it do not
        // shift the every-second-run rhythm.
        ++LevelStartCount::value;
        if (LevelStartCount::value % 2 == 0) {
            ads->SendMessage("check_more_inst_images");
            ads->SendMessage("check_more_native_images");
        }
    }
    if (eng::SceneObject* gui = w->FindWithTag("ingamegui")) {
        gui->SendMessage("show_ads");
        gui->SendMessage("Show_Banner");
    }
}

// Puts the tutorial back at its first step. The step is reset even when the panel is missing, and
// the IconItemBuy object stays shown with only its image switched off, since the loop shows every
// child.
void ShowGuide() {
    eng::SceneObject* guide = Modules::panelGameGuide.Get();
    Modules::stepGuide = 0;
    if (!guide) return;
    for (eng::SceneObject* child : guide->Children())
        child->SetShown(true);
    if (eng::SceneObject* t = guide->FindChild("TextGuide"))
        if (auto* text = t->GetComponent<eng::Text>()) text->text = "Swipe left";
    if (eng::SceneObject* arrow = guide->FindChild("ArrowGuide")) arrow->SetLocalEuler({0, 0, 0});
    if (eng::SceneObject* icon = guide->FindChild("IconItemBuy"))
        if (auto* image = icon->GetComponent<eng::Image>()) image->SetEnabled(false);
}

// The kinds that ClearAroundRunner leaves standing while it removes other items near the runner.
bool IsTrackMarker(TypeItems kind) {
    return kind == TypeItems::nextGate || kind == TypeItems::startTunner || kind == TypeItems::endTunner;
}

}  // namespace

// Resets and hides obstacles and items within a sphere, so that a revived runner has free track
// ahead. The radius grows with speed: rangeReborn 10 at speedGame 1.5 clears 15 units. Objects are
// hidden, not destroyed.
void Modules::ClearAroundRunner(eng::Vec3 center) {
    // A piece still restoring its obstacles a few a frame would bring them back after the
    // clearing.
    if (TerrainController* track = TrackController())
        for (const auto& ref : track->listShowTerrain)
            if (eng::SceneObject* piece = ref.Get())
                if (auto* info = piece->GetComponent<TerrainInformation>()) info->FinishRestart();
    std::vector<eng::Collider*> hits;
    eng::Physics::OverlapSphere(center, Modules::rangeReborn * Modules::speedGame, hits);
    for (eng::Collider* hit : hits) {
        eng::SceneObject& o = hit->Object();
        // The collider belongs to a part of the barrier, so the parent is what gets reset and
        // hidden. Several parts of one barrier may be hit, which just repeats the same two steps.
        // Barriers marked neverDestroy stay in place.
        if (auto* barrier = o.GetComponent<BarrierInformation>()) {
            eng::SceneObject* parent = barrier->parentBarrier.Get();
            if (parent && !barrier->neverDestroy) {
                if (auto* controller = parent->GetComponent<BarrierController>()) controller->ResetBarrier();
                parent->SetShown(false);
            }
        }
        if (auto* item = o.GetComponent<ItemInformation>(); item && !IsTrackMarker(item->typeItem)) {
            item->ResetItem();
            o.SetShown(false);
        }
    }
}

namespace {

// Shared by the paid and the video revive, and charges nothing itself. ResetItemUse runs while the
// power-up flags still hold the run's values, before RebornGame clears them. The clearing comes
// after ReStart, so the sphere is centred on where the runner stands then, and the hero is set
// running last.
void Revive() {
    HeroController* hero = Runner();
    if (hero) hero->ResetItemUse();
    Modules::RebornGame();
    if (hero) hero->ReStart();

    if (eng::SceneObject* effect = Modules::parReborn.Get())
        if (auto* particles = effect->GetComponent<eng::ParticleEffect>()) particles->Play();
    Modules::PlayAudioClipFree(Modules::audioParReborn);

    if (hero) Modules::ClearAroundRunner(hero->Object().Position());
    if (EnemyController* police = PoliceChaser()) police->ReStart(false);
    if (hero) hero->statusHero = StatusHero::run;
}

// A page lives under its container; its component on the container's child "MainCamera" is
// started by name, as the scene's buttons start pages.
void OpenPage(const ObjectRef& container) {
    eng::SceneObject* page = container.Get();
    if (!page) return;
    page->SetShown(true);
    // Hidden only once the page is known to exist, so a missing page leaves the game view on
    // screen.
    Hide(Modules::containMainGame);
    if (eng::SceneObject* camera = page->FindChild("MainCamera")) camera->SendMessage("CallStart");
}

// The price doubles with each revive: 1, 2, 4 and 8 keys after 0, 1, 2 and 3 earlier ones.
// Shifting 1 by 31 does not fit a positive int, so from there on the price is INT_MAX. A negative
// count costs 1.
int ReviveCost(int revivesSoFar) {
    if (revivesSoFar < 0) return 1;
    return revivesSoFar >= 31 ? INT_MAX : 1 << revivesSoFar;
}

// The ends are rounded before the cast, which alone would turn 2.9999 into 2.
int DrawWhole(eng::Vec2 range) {
    return eng::Random::Range(static_cast<int>(std::nearbyint(range.x)),
                              static_cast<int>(std::nearbyint(range.y)));
}

}  // namespace

// Brings state and screen back to the point before a run. ResetRunValues comes before
// ResetMissions and ResetChallenge, so it cannot wipe what they read from the accepted records,
// and the multiplier label further down is built from the value that holds after the reset.
void Modules::ResetGame() {
    SetStatusGame(StatusGame::menu, "Modules::ResetGame");
    // The speeds, the run's counters and the power-up flags: the registry's table marks them.
    ResetRunValues();

    ResetMissions();
    ResetChallenge();

    for (const ObjectRef* panel :
         {&panelCrackGlass, &panelHighScoreNow, &panelViewEnemy, &panelBonus, &panelBGEffectBonus,
          &panelTextEffectBonus, &panelTextEffectWinLose, &parentResultOnline})
        Hide(*panel);

    // The setting is compared as exact text, so "yes" would not open the guide.
    if (gameGuide == "YES") ShowGuide();

    DestroyChildren(containButtonBuy);
    DestroyChildren(containMesItems);

    if (eng::Text* text = textXPointPlay.Get()) {
        std::string shown = "x";
        shown += std::to_string(xPointPlayer);
        text->text = std::move(shown);
    }

    if (eng::SceneObject* pool = poolOthers.Get())
        if (auto* high = pool->GetComponent<HighItemsController>()) high->ResetAllItems();
}

// Continues the same run: power-ups end and the crash state is lifted, while score and coins are
// not touched here. Raising timeSaveMe makes the next paid revive dearer; from 0 it becomes 1, and
// HandleReborn then asks for 2 keys.
void Modules::RebornGame() {
    SetStatusGame(StatusGame::play, "Modules::RebornGame");
    speedAddMoreUse = 1;
    useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus = false;
    distanceEnemy = 2;
    timeSaveMe += 1;
    // The revived run ends again at its own crash.
    runEndHandled = false;
    Hide(panelCrackGlass);
    runGameOverEffect = false;
    getPointFirst = false;
}

// The price is taken before Revive, because RebornGame raises timeSaveMe. With two earlier revives
// it is 4 keys, so a player with 3 gets false and nothing changes. The reduced key count is saved
// before the run continues.
bool Modules::HandleReborn() {
    int cost = ReviveCost(timeSaveMe);
    if (totalKey < cost) return false;
    totalKey -= cost;
    SaveKey();
    Revive();
    return true;
}

// Takes no keys, but still counts as a revive, so a later paid one costs double.
void Modules::ReBornGameAfterVid() {
    Revive();
}

// Pays on each call: bonusFirst is set and saved here but not tested, so the caller must decide
// whether the bonus is due. The search keeps the reward skis from being listed twice as unlocked.
void Modules::ShowBonusFirst() {
    totalCoin += 5000;
    SaveCoin();
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) == listSkisUnlock.end()) {
        listSkisUnlock.push_back(codeSkisReward);
        SaveListSkisUnlock();
    }
    bonusFirst = 1;
    SaveBonusWinFirst();
    if (eng::SceneObject* box = bonusFirstBox.Get()) {
        box->SetShown(true);
        if (auto* machine = box->GetComponent<eng::StateMachine>()) machine->SetTrigger("TriOpen");
    }
}

// Order of the end: report the level, tell the advertising objects, store the track position,
// credit the coins, then open one page. RebornGame clears the guard for a revived run.
void Modules::HandleGameOver() {
    // Several ways lead here at the end of a run (the save-me dialog, a fall out of the world);
    // the run's totals are credited once.
    if (runEndHandled) return;
    runEndHandled = true;

    // The results object gets the number before it is raised: a stored 4 is reported as 4 and
    // saved as 5. The very first run reports 0.
    int level = eng::Preferences::GetInt("level_number", 0);
    if (eng::SceneObject* results = containAchievement.Get())
        results->SendMessage("push_level_complete_data", level);
    eng::Preferences::SetInt("level_number", level + 1);
    eng::Preferences::Save();
    TellAdvertisingRunEnded();

    UpdateIndexRunTerrain();

    showScorePlay = true;
    totalCoin += coinPlayer;
    SaveCoin();

    // Exactly one branch is taken, and a new record goes before waiting boxes. An equal score is
    // no record: 500 against a best of 500 with two boxes opens the box page, and nextPageOpenBox
    // then names the results page as the one to follow.
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        SaveScore();
        OpenPage(containHighScore);
    } else if (totalMysteryBox >= 1) {
        nextPageOpenBox = "ShowAchievement";
        OpenPage(containOpenBox);
    } else {
        OpenPage(containAchievement);
    }

    // Runs whichever page was chosen, and also when its container was missing.
    if (eng::SceneObject* main = containMainGame.Get())
        if (auto* active = main->GetComponent<CheckActiveMain>()) Hide(active->GamePlayPanel);
}

// The text in itemBonusViewAds picks the reward, and other text grants nothing. Skis are capped
// and keys are not: 98 skis plus a draw of 5 under a cap of 99 leaves 99.
void Modules::RewardKeysSkis() {
    if (itemBonusViewAds == "Skis") {
        totalSkis = std::min(totalSkis + DrawWhole(numberSkisBonus), maxHoverboard);
        SaveSkis();
    } else if (itemBonusViewAds == "Key") {
        totalKey += DrawWhole(numberKeyBonus);
        SaveKey();
    }
}

// The controller packs four values into one vector: x is the terrain type, y the piece index, z
// the piece's point and w the hero's point. A negative index means there is no position to store,
// so the earlier save stays.
void Modules::UpdateIndexRunTerrain() {
    TerrainController* track = TrackController();
    if (!track) return;
    eng::Vec4 point = track->GetPointRunTerrain();
    if (std::nearbyint(point.y) < 0) return;
    // The indices travel as floats, so they are rounded to the nearest whole number and not cut
    // off.
    indexTypeTerrain = static_cast<int>(std::nearbyint(point.x));
    indexRunTerrain = static_cast<int>(std::nearbyint(point.y));
    pointRunTerrain = point.z;
    pointHeroTerrain = point.w;
    // The code list is stored together with the indices, so that both describe the same track when
    // they are read back.
    listCodeTerrain = track->listCodeTerrain;
    SaveIndexTypeTerrain();
    SaveIndexRunTerrain();
    SavePointRunTerrain();
    SavePointHeroTerrain();
    SaveCodeRunTerrain();
}

}  // namespace zd
