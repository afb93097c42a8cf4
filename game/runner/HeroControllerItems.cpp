// Power-ups on the runner: the one entry point for every item, the hoverboard, the removals,
// flights, the balloon ride and the bonus road.

#include <string>

#include "engine/anim/StateMachine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/CurrentLanguage.h"
#include "game/runner/CameraController.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/track/ChangeHeightFog.h"
#include "game/track/HighItemsController.h"
#include "game/track/ShadowFixed.h"
#include "game/track/TerrainController.h"

namespace zd {

namespace {

bool IsStatus(StatusGame s) {
    return Modules::statusGame == s;
}

// Icons are found by position: 0 hoverboard, 1 sneakers, 2 magnet, 3 jetpack, 4 multiplier, 5
// hoverbike. A list shorter than that gives null instead of a read past its end.
SpritePtr IconItem(size_t index) {
    return index < Modules::listIconItem.size() ? Modules::listIconItem[index] : nullptr;
}

void SetText(const TextRef& text, std::string value) {
    if (text) text->text = std::move(value);
}

void SetGuideText(const LanguageTable& table) {
    // Each step of the lookup may come up empty: no panel, no TextGuide child or no text component
    // leaves the guide as it is.
    eng::SceneObject* panel = Modules::panelGameGuide.Get();
    eng::SceneObject* textGuide = panel ? panel->FindChild("TextGuide") : nullptr;
    if (!textGuide) return;
    if (auto* t = textGuide->GetComponent<eng::Text>()) t->text = LocalText(table);
}

void PlayEffect(const ObjectRef& holder, bool play) {
    if (!holder) return;
    auto* effect = holder->GetComponent<eng::ParticleEffect>();
    if (!effect) return;
    if (play)
        effect->Play();
    else
        effect->Stop();
}

// Whether the bonus-road cover has closed over the screen. Without the cover in the scene
// there is nothing to wait for.
bool BonusCoverShown() {
    eng::SceneObject* panel = Modules::panelBGEffectBonus.Get();
    auto* machine = panel ? panel->GetComponent<eng::StateMachine>() : nullptr;
    return !machine || machine->IsInState("BGEffectBonusRoadShow");
}

void FireBonusCover(std::string_view trigger) {
    // Without the panel or its state machine the trigger is dropped. BonusCoverShown answers true
    // in the same case, so the bonus road goes on without a cover.
    eng::SceneObject* panel = Modules::panelBGEffectBonus.Get();
    if (!panel) return;
    if (auto* machine = panel->GetComponent<eng::StateMachine>()) machine->SetTrigger(trigger);
}

TerrainController* Track(const eng::World& world) {
    return TerrainController::In(world);
}

HighItemsController* HighItems() {
    eng::SceneObject* pool = Modules::poolOthers.Get();
    return pool ? pool->GetComponent<HighItemsController>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The item table

void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    // pointXItems matters only to the items that pull the runner into a lane (flights, trampoline,
    // balloon, bonus road), and useBuy only to the score booster.
    switch (codeItem) {
        case TypeItems::coin:
            Modules::coinPlayer += 1;
            SetText(Modules::textCoinPlay, std::to_string(Modules::coinPlayer));
            break;
        case TypeItems::key:
            // Owned from now on, like any other key: saved at once, not at the run's end.
            Modules::totalKey += 1;
            Modules::SaveKey();
            break;
        case TypeItems::sneaker:
            // usePower is tested before it is set, so picking up sneakers while wearing some does
            // not attach a second pair; the panel call below still runs for each pickup.
            if (!Modules::usePower) {
                AttachItem(Modules::itemShoeLeft, "ShoeLeft");
                AttachItem(Modules::itemShoeRight, "ShoeRight");
            }
            Modules::usePower = true;
            Modules::SetPanelShowItem(TypeItems::sneaker, IconItem(1));
            break;
        case TypeItems::magnet:
            if (!Modules::useMagnet) AttachItem(Modules::itemMagnet, "Magnet");
            Modules::useMagnet = true;
            Modules::SetPanelShowItem(TypeItems::magnet, IconItem(2));
            // Works from the current running mode, so a second magnet finds a magnet mode already
            // set and does not restart the clip.
            SetAniAddMagnet();
            break;
        case TypeItems::jetpack:
            if (!Modules::useRocket) AttachItem(Modules::itemRocket, "Rocket");
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useRocket = true;
            Modules::SetPanelShowItem(TypeItems::jetpack, IconItem(3));
            // This may come before SetAniAddRocket because that method ends a hoverbike flight by
            // clearing the flag and model itself. Going through RemoveCableItem there would call
            // RemoveEffectItemFly and cancel the effect started here.
            CreateEffectItemFly(1);
            SetAniAddRocket();
            JumpHero();
            break;
        case TypeItems::trampoline:
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useJumper = true;
            // The running mode first: it ends a jetpack or hoverbike flight, whose undo
            // would otherwise take back the trampoline's own flight effect.
            SetAniAddJumper();
            CreateEffectItemFly(0.75f);
            JumpHero();
            break;
        case TypeItems::xpoint:
            // A second multiplier while one is on only restarts its time.
            if (!Modules::useXPoint) {
                // The amount added is remembered so that exactly that much can be taken back. With
                // 3 points, numberXpoint becomes 3 and the total 6; a booster bought meanwhile
                // makes it 7, and the removal leaves 4.
                Modules::numberXpoint = Modules::xPointPlayer;
                Modules::xPointPlayer += Modules::numberXpoint;
                ShowPointEffect(Modules::numberXpoint);
                // The label waits 0.3 seconds, the same figure ShowPointEffect hands to its panel.
                // UpdateXPoint reads the total when it runs, so a change made in between is shown
                // too.
                CallAfter("UpdateXPoint", 0.3f, [this] { UpdateXPoint(); });
            }
            Modules::useXPoint = true;
            Modules::SetPanelShowItem(TypeItems::xpoint, IconItem(4));
            break;
        case TypeItems::hoverboard:
            // At the cap a further pickup adds nothing: with a maximum of 10, a count of 9 becomes
            // 10 and a count of 10 stays there.
            Modules::totalSkis = std::min(Modules::totalSkis + 1, Modules::maxHoverboard);
            Modules::SaveSkis();
            break;
        case TypeItems::scoreBooster:
            // A bought booster raises the multiplier at once and leaves numberXpoint alone, so it
            // outlasts RemoveXPointItem. Otherwise the booster goes into the saved stock, up to
            // its maximum.
            if (useBuy) {
                Modules::xPointPlayer += 1;
                ShowPointEffect(1);
                CallAfter("UpdateXPoint", 0.3f, [this] { UpdateXPoint(); });
            } else {
                Modules::totalScoreBooster =
                    std::min(Modules::totalScoreBooster + 1, Modules::maxScorebooster);
                Modules::SaveScoreBooster();
            }
            break;
        case TypeItems::headStart:
            Modules::totalHeadStart = std::min(Modules::totalHeadStart + 1, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            break;
        case TypeItems::mysteryBox:
            Modules::totalMysteryBox += 1;
            break;
        case TypeItems::hoverbike:
            if (!Modules::useCable) AttachItem(Modules::itemCable, "Cable");
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useCable = true;
            Modules::SetPanelShowItem(TypeItems::hoverbike, IconItem(5));
            // As with the jetpack, SetAniAddCable ends the other flight without RemoveRocketItem,
            // so the effect started here survives it.
            CreateEffectItemFly(1);
            SetAniAddCable();
            JumpHero();
            break;
        case TypeItems::balloon:
            StartBalloonRide(pointXItems);
            break;
        case TypeItems::missions:
            Modules::CollectItemMissions();
            break;
        case TypeItems::challenge: {
            // Growth of the collected list is the sign that this pickup counted; the panel's hide
            // timer is touched only then.
            const size_t before = Modules::listTextColect.size();
            Modules::CollectItemChallenge(valueChallenge, indexChallenge);
            const bool counted = Modules::listTextColect.size() > before;
            if (counted && !Modules::dataChallengeUse.empty()) {
                // An earlier hide that is still pending would close the panel too soon, so it is
                // cancelled and the two seconds start again.
                CancelCall("AudoHideChallenge");
                CallAfter("AudoHideChallenge", 2.0f, [this] { AudoHideChallenge(); });
            }
            break;
        }
        case TypeItems::roadBonus:
            StartBonusRoad(pointXItems);
            break;
        case TypeItems::boxBonus:
            // The box has an effect only on the bonus road, because taking it starts the way back
            // to the normal track.
            if (Modules::useBonus) TakeBonusBox();
            break;
        default:
            break;
    }
}

void HeroController::AttachItem(const ObjectRef& model, const char* name) {
    // A model missing from the scene is skipped. The callers set their use flags regardless, so
    // the item still counts as in use.
    if (model) Modules::SetModelUseItem(&Object(), codeBody, model.Get(), name, true);
}

void HeroController::ShowPointEffect(int points) {
    Modules::ShowPanelEffectAddPoint(points, eng::Vec3(0.0f), Modules::containEffectAddPoint.Get(), 0.3f);
}

void HeroController::UpdateXPoint() {
    SetText(Modules::textXPointPlay, "x" + std::to_string(Modules::xPointPlayer));
}

void HeroController::AudoHideChallenge() {
    if (Modules::panelChallenge) Modules::panelChallenge->SetShown(false);
}

void HeroController::SetLaneFollowItem(float pointItems) {
    // Rounds first and then compares with 2, so an item at 1.6 becomes 2 and gives lane 1, while
    // 1.4 becomes 1 and stays in the middle lane 0. The left side mirrors this.
    const float nearest = std::nearbyint(pointItems);
    const int lane = nearest <= -2.0f ? -1 : nearest >= 2.0f ? 1 : 0;
    // Old and new lane are made equal, and oldPointBefore follows below, so no half-made lane
    // change is left over from before the pickup.
    numberLaneOld = numberLaneNew = lane;
    const eng::Vec3 p{static_cast<float>(lane) * moveLeftRight, Object().Position().y, 0.0f};
    Object().SetPosition(p);
    oldPointBefore = p;
}

void HeroController::CreateEffectItemFly(float speedMore) {
    // speedMore scales the flight bonus: the jetpack and hoverbike pass 1, the trampoline 0.75.
    // With speedAddUseRocket at 2, that gives 2 and 1.5.
    Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
    PlayEffect(Modules::parSpeedFly, true);
    SetColliderWidth(2.0f);
}

void HeroController::RemoveEffectItemFly() {
    // Resets without asking which flight set the values, so when one flight replaces another this
    // has to run before CreateEffectItemFly, not after. The neutral speed factor is 1, not 0.
    Modules::speedAddMoreUse = 1;
    PlayEffect(Modules::parSpeedFly, false);
    SetColliderWidth(1.0f);
}

// ---------------------------------------------------------------------------------------------
// The hoverboard

void HeroController::UseSkis() {
    // A board is refused outside normal play, on the bonus road, while the current animation does
    // not allow it, or with none in stock. Nothing has been spent or changed at this point.
    if (!IsStatus(StatusGame::play) || Modules::useBonus || !CheckAniAllowSkis() || Modules::totalSkis < 1)
        return;
    if (Modules::gameGuide == "YES") {
        // While the guide is on, the board works only at steps 4 and 5; at any other step the call
        // has no effect.
        if (Modules::stepGuide != 4 && Modules::stepGuide != 5) return;
        if (Modules::stepGuide == 4) {
            Modules::stepGuide = 5;
            // Without a head start in stock there is nothing more to teach: the guide is saved as
            // finished and its panel goes a second later. Otherwise gameGuide stays YES and the
            // guide moves on to the hoverbike.
            if (Modules::totalHeadStart < 1) {
                SetGuideText(AllLanguages::playBeginMove);
                Modules::gameGuide = "NO";
                Modules::SaveGameGuide();
                CallAfter("RemoveGuide", 1.0f, [this] { RemoveGuide(); });
            } else {
                Modules::SetAllowHoverbike(true);
                SetGuideText(AllLanguages::playUseHoverbike);
                eng::SceneObject* panel = Modules::panelGameGuide.Get();
                eng::SceneObject* icon = panel ? panel->FindChild("IconItemBuy") : nullptr;
                if (auto* image = icon ? icon->GetComponent<eng::Image>() : nullptr) image->SetEnabled(true);
            }
        }
    }
    Modules::PlayAudioClipFree(Modules::audioUpSkis);
    Modules::SetPanelShowItem(TypeItems::hoverboard, IconItem(0));
    Modules::useSkis = true;
    // The board is paid for and saved at the moment of use. The check at the top guarantees at
    // least one, so the stock cannot fall below zero here.
    Modules::totalSkis -= 1;
    Modules::SaveSkis();
    skisNow = mySkis ? Modules::SetModelUseItem(&Object(), codeBody, mySkis.Get(), "Skis", true) : nullptr;
    // Only the plain and the magnet mode have a board counterpart here; other modes stay as they
    // are. The two tests cannot both match, since the first one yields runSkis.
    if (typeAniRun == TypeAniRun::runNormal) typeAniRun = TypeAniRun::runSkis;
    if (typeAniRun == TypeAniRun::runMagnet) typeAniRun = TypeAniRun::runSkisMagnet;
    // With a clip for calling the board, that clip plays. Without one, the run clip of the mode
    // chosen above starts directly, after RemoveSpeedSlow.
    if (!aniCallSkis.empty()) {
        CallAniNew(aniCallSkis, TypeAniRun::callSkis, false, 1, 0, -1);
    } else {
        RemoveSpeedSlow();
        StartRunClipOfMode(false, 1, 0, -1);
    }
    ResetDown(false, false);
}

void HeroController::RemoveGuide() {
    if (Modules::panelGameGuide) Modules::panelGameGuide->SetShown(false);
    // Missions and challenge are brought up to date before their panels appear, and empty data
    // keeps a panel closed. Only the challenge panel is given a timer here to hide it again.
    if (!Modules::dataMissionsUse.empty()) {
        Modules::UpdateValueMissions();
        if (Modules::panelMissions) Modules::panelMissions->SetShown(true);
    }
    if (!Modules::dataChallengeUse.empty()) {
        Modules::UpdateValueChallenge();
        if (Modules::panelChallenge) Modules::panelChallenge->SetShown(true);
        CallAfter("AudoHideChallenge", 2.0f, [this] { AudoHideChallenge(); });
    }
}

// ---------------------------------------------------------------------------------------------
// Running modes

void HeroController::StartRunClipOfMode(bool loop, float speedMore, float speedAdd, float maxSpeed) {
    // Both the clip and the mode are taken from typeAniRun, so callers must set it before calling
    // this.
    CallAniNew(RunClipOf(typeAniRun), typeAniRun, loop, speedMore, speedAdd, maxSpeed);
}

void HeroController::SetAniAddMagnet() {
    // The old mode is kept to see whether anything changed; without the comparison a repeated
    // magnet would restart the clip.
    const TypeAniRun before = typeAniRun;
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            typeAniRun = TypeAniRun::runMagnet;
            break;
        case TypeAniRun::runSkis:
            typeAniRun = TypeAniRun::runSkisMagnet;
            break;
        case TypeAniRun::runRocket:
            typeAniRun = TypeAniRun::runRocketMagnet;
            break;
        case TypeAniRun::runCable:
            typeAniRun = TypeAniRun::runCableMagnet;
            break;
        // A mode without a magnet variant here, such as the trampoline's runJumper, is left alone.
        // The magnet flag is still set, and SetAniAfterFall takes it into account after the fall.
        default:
            break;
    }
    if (typeAniRun != before) StartRunClipOfMode(true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
    ResetDown(false, false);
}

void HeroController::SetAniRemoveMagnet() {
    // Reverse of SetAniAddMagnet: each magnet mode goes back to its plain partner, and a mode
    // outside the four pairs keeps its clip running.
    const TypeAniRun before = typeAniRun;
    switch (typeAniRun) {
        case TypeAniRun::runMagnet:
            typeAniRun = TypeAniRun::runNormal;
            break;
        case TypeAniRun::runSkisMagnet:
            typeAniRun = TypeAniRun::runSkis;
            break;
        case TypeAniRun::runRocketMagnet:
            typeAniRun = TypeAniRun::runRocket;
            break;
        case TypeAniRun::runCableMagnet:
            typeAniRun = TypeAniRun::runCable;
            break;
        default:
            break;
    }
    if (typeAniRun != before) StartRunClipOfMode(true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
    ResetDown(false, false);
}

void HeroController::HideSkisForFlight() {
    // The board is hidden, not removed, and useSkis stays set. That is why SetAniAfterFall can
    // return to a board mode after the flight; skisHide keeps hold of the hidden model.
    eng::SceneObject* hidden = Modules::HideModelUseItem(&Object(), "Skis");
    skisHide = hidden;
}

void HeroController::SetAniAddRocket() {
    // A hoverbike's progress, flag and model go before the rocket mode is set, so the two flights
    // are not active together.
    RemoveProgress(TypeItems::hoverbike);
    HideSkisForFlight();
    if (Modules::useCable) {
        Modules::useCable = false;
        Modules::RemoveModelUseItem(&Object(), "Cable");
    }
    Modules::useJumper = false;
    // The magnet variant is chosen from the flag, so a magnet picked up before the flight carries
    // over without a call to SetAniAddMagnet.
    typeAniRun = Modules::useMagnet ? TypeAniRun::runRocketMagnet : TypeAniRun::runRocket;
    StartRunClipOfMode(true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void HeroController::SetAniAddCable() {
    RemoveProgress(TypeItems::jetpack);
    HideSkisForFlight();
    if (Modules::useRocket) {
        Modules::useRocket = false;
        Modules::RemoveModelUseItem(&Object(), "Rocket");
    }
    Modules::useJumper = false;
    typeAniRun = Modules::useMagnet ? TypeAniRun::runCableMagnet : TypeAniRun::runCable;
    StartRunClipOfMode(true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void HeroController::SetAniAddJumper() {
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    HideSkisForFlight();
    // These removals pass false so that no fall clip starts just before the trampoline's own. They
    // also reset the flight effect, so the caller has to create the new effect afterwards.
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    typeAniRun = TypeAniRun::runJumper;
    StartRunClipOfMode(false, 1, 0, -1);
    ResetDown(false, false);
}

void HeroController::SetAniAddBalloon() {
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    HideSkisForFlight();
    // Flags and models are cleared directly, with no fall clips. StartBalloonRide has already
    // reset the flight effect by then.
    Modules::useCable = false;
    Modules::useRocket = false;
    Modules::useJumper = false;
    Modules::RemoveModelUseItem(&Object(), "Cable");
    Modules::RemoveModelUseItem(&Object(), "Rocket");
    // With the flights cleared, this picks the ground mode from the board and magnet flags before
    // the balloon clip starts.
    SetAniAfterFall();
    CallAniNew(aniMoveUp, TypeAniRun::balloonUp, false, 1, 0, -1);
}

void HeroController::SetAniAddBonus() {
    for (TypeItems code : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                           TypeItems::jetpack, TypeItems::hoverbike})
        RemoveProgress(code);
    // Passing false leaves out each item's own clip change, since the mode and the bonus clip are
    // set right after. The multiplier also gives back its points here.
    if (Modules::useSkis) RemoveSkisItem(false);
    if (Modules::usePower) RemovePowerItem();
    if (Modules::useMagnet) RemoveMagnetItem(false);
    if (Modules::useXPoint) RemoveXPointItem();
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    typeAniRun = TypeAniRun::runNormal;
    CallAniNew(aniRunBonus, TypeAniRun::runBonus, false, 1, 0, -1);
}

void HeroController::SetAniAfterFall() {
    // The combined mode is tested first; either single test placed before it would hide it. The
    // flight flags are not read, so callers may use this before or after clearing them.
    if (Modules::useSkis && Modules::useMagnet)
        typeAniRun = TypeAniRun::runSkisMagnet;
    else if (Modules::useSkis)
        typeAniRun = TypeAniRun::runSkis;
    else if (Modules::useMagnet)
        typeAniRun = TypeAniRun::runMagnet;
    else
        typeAniRun = TypeAniRun::runNormal;
}

void HeroController::SetAniRemoveJumperRocketCable() {
    const bool rocket = typeAniRun == TypeAniRun::runRocket || typeAniRun == TypeAniRun::runRocketMagnet;
    const bool cable = typeAniRun == TypeAniRun::runCable || typeAniRun == TypeAniRun::runCableMagnet;
    // The fall clip follows the mode being left. If the rocket has no fall clip, neither of the
    // other branches matches and only the running mode changes.
    if (rocket && !aniFallRocket.empty())
        CallAniNew(aniFallRocket, TypeAniRun::fallRocket, false, 1, 0, -1);
    else if (typeAniRun == TypeAniRun::runJumper)
        CallAniNew(aniFallJumper, TypeAniRun::fallJumper, false, 1, 0, -1);
    else if (cable)
        CallAniNew(aniFallCable, TypeAniRun::fallCable, false, 1, 0, -1);
    // Has to come last, because it overwrites typeAniRun, from which the fall clip was chosen
    // above.
    SetAniAfterFall();
}

// ---------------------------------------------------------------------------------------------
// Removals

void HeroController::RemoveSkisItem(bool setAni) {
    Modules::useSkis = false;
    Modules::RemoveModelUseItem(&Object(), "Skis");
    // Callers that start their own clip straight after pass false; the flag and the model are gone
    // either way.
    if (!setAni) return;
    if (typeAniRun == TypeAniRun::runSkisMagnet) {
        typeAniRun = TypeAniRun::runMagnet;
    } else if (typeAniRun == TypeAniRun::runSkis) {
        typeAniRun = TypeAniRun::runNormal;
        StartRunClipOfMode(true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
    }
    ResetDown(false, false);
}

void HeroController::RemovePowerItem() {
    Modules::usePower = false;
    Modules::RemoveModelUseItem(&Object(), "ShoeLeft");
    Modules::RemoveModelUseItem(&Object(), "ShoeRight");
}

void HeroController::RemoveMagnetItem(bool setAni) {
    Modules::useMagnet = false;
    Modules::RemoveModelUseItem(&Object(), "Magnet");
    // Runs after the flag is cleared; SetAniRemoveMagnet itself goes by the running mode, not by
    // the flag.
    if (setAni) SetAniRemoveMagnet();
}

void HeroController::RemoveXPointItem() {
    // Without this check a second call would subtract the same points again. With 6 points, 3 of
    // them from the item, the first call leaves 3 and a second one changes nothing.
    if (!Modules::useXPoint) return;
    Modules::xPointPlayer -= Modules::numberXpoint;
    UpdateXPoint();
    Modules::useXPoint = false;
}

void HeroController::RemoveRocketItem(bool setAni) {
    Modules::useRocket = false;
    Modules::RemoveModelUseItem(&Object(), "Rocket");
    // With setAni the runner goes into the fall clip and back to a ground mode. Callers that
    // replace the flight at once pass false, but the flight effect is reset in both cases.
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveJumperItem(bool setAni) {
    // The trampoline attaches no model when it is picked up, so unlike the jetpack and hoverbike
    // there is nothing to detach here.
    Modules::useJumper = false;
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveCableItem(bool setAni) {
    Modules::useCable = false;
    Modules::RemoveModelUseItem(&Object(), "Cable");
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::ResetItemUse() {
    // Takes the models off by name, with no clip change and no change to the flight effect.
    for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable"})
        Modules::RemoveModelUseItem(&Object(), name);
    if (!Modules::useXPoint) return;
    Modules::xPointPlayer -= Modules::numberXpoint;
    UpdateXPoint();
}

// ---------------------------------------------------------------------------------------------
// Balloon ride

void HeroController::StartBalloonRide(float pointXItems) {
    SetLaneFollowItem(pointXItems);
    // Has to happen here, because SetAniAddBalloon clears the jetpack and hoverbike flags without
    // resetting their speed, particles and collider width.
    RemoveEffectItemFly();
    // Pending moves are dropped and marked as done, so a lane change or jump begun before the
    // pickup does not carry on during the ride.
    mesStartMove = mesStartJump = mesStartBack = false;
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
    Modules::distanceEnemy = 2;
    Modules::SetStatusGame(StatusGame::flyScene, "HeroController::StartBalloonRide");
    SetAniAddBalloon();
    if (CameraController* cam = FollowCamera()) cam->UpdateDeltaPoint({0.0f, 3.0f, 0.0f});
    if (HighItemsController* items = HighItems()) items->ResetAllItems();
}

void HeroController::FlyBalloon() {
    checkFalling = false;
    ResetCamera();
    // The climbing speed is fixed once at the start of the flight; RunFlyBalloon only multiplies
    // it by the frame time.
    speedFlying = numSpeedAct * speedBalloonFly;
    if (eng::Body* body = MyBody()) {
        // RunFlyBalloon sets the position itself, so the body is made kinematic and gravity is
        // off; otherwise physics would pull against the climb.
        body->isKinematic = true;
        body->useGravity = false;
        body->interpolate = false;
    }
    mesFlyBalloon = true;
    CameraController* cam = FollowCamera();
    if (auto* fog = cam ? cam->GetComponent<ChangeHeightFog>() : nullptr) fog->SetEnabled(true);
}

void HeroController::RunFlyBalloon() {
    if (!mesFlyBalloon) return;
    const eng::Vec3 p = Object().Position();
    // MoveTowards does not pass its target, so the last step ends exactly at balloonHeight. At a
    // speed of 5 and a frame of 0.02 seconds, one step is at most 0.1.
    const eng::Vec3 moved = eng::MoveTowards(p, {p.x, balloonHeight, 0.0f}, speedFlying * eng::Time::Delta());
    Object().SetPosition(moved);
    if (moved.y < balloonHeight) {
        LowerCameraPitch();
        return;
    }
    // The new scene is asked for at the top of the climb, before the fall begins, so the runner
    // comes down onto it.
    if (TerrainController* track = Track(GetWorld())) track->SetNewScene(-1);
    SetFallBalloon();
}

void HeroController::SetFallBalloon() {
    RemoveSpeedSlow();
    checkFalling = true;
    // Stops RunFlyBalloon from setting the position, so it does not fight the fall that starts
    // here.
    mesFlyBalloon = false;
    SetRigibodyNormal();
    if (CameraController* cam = FollowCamera()) cam->ResetDeltaPoint();
}

void HeroController::LandBalloon(eng::SceneObject& ground) {
    HandleOnTerrain();
    CallAniNew(aniMoveDown, TypeAniRun::balloonDown, false, 1, 0, -1);
    if (myHotAirBalloon) {
        // As a child of the ground piece the balloon stays with that piece, not with the runner,
        // during the three seconds before it is destroyed.
        myHotAirBalloon->SetParent(&ground, true);
        // The copy that landed goes, not one a newer balloon ride may be carrying by then.
        eng::Ref<eng::SceneObject> landed = myHotAirBalloon;
        CallAfter("DestroyBalloon", 3.0f, [this, landed] {
            // If it is still the current balloon, DestroyBalloon also clears the member. If a
            // newer one has taken its place, only the old object goes; if the old one no longer
            // exists, neither branch destroys anything.
            if (landed == myHotAirBalloon.Get()) {
                DestroyBalloon();
            } else if (landed) {
                GetWorld().Destroy(landed.Get());
            }
        });
    }
    CameraController* cam = FollowCamera();
    if (auto* fog = cam ? cam->GetComponent<ChangeHeightFog>() : nullptr) {
        // Counterpart to FlyBalloon, which switches the fog component on; its value is reset
        // before it is switched off.
        fog->ResetValue();
        fog->SetEnabled(false);
    }
}

void HeroController::DestroyBalloon() {
    // Calling this with no balloon is harmless: nothing is destroyed and the reference is simply
    // cleared again.
    if (myHotAirBalloon) GetWorld().Destroy(myHotAirBalloon.Get());
    myHotAirBalloon.Reset();
}

// ---------------------------------------------------------------------------------------------
// Bonus road

void HeroController::StartBonusRoad(float pointXItems) {
    SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = 2;
    // While this is set UseSkis refuses a board and bonus boxes take effect. CheckEffectBonusDone
    // clears it on the way back.
    Modules::useBonus = true;
    Modules::SetAllowHoverbike(false);
    Modules::SetStatusGame(StatusGame::bonusEffect, "HeroController::StartBonusRoad");
    Modules::runAffterDownBonus = false;
    SetAniAddBonus();
    JumpHero();
}

void HeroController::ShowRunnerChildren(bool shown) {
    // Only the children are hidden, so the runner object itself can still be moved while out of
    // sight.
    for (eng::SceneObject* child : Object().Children())
        child->SetShown(shown);
}

void HeroController::HoldOnBonusRoad() {
    eng::Vec3 p = Object().Position();
    // The height is set again on each call, which holds the runner up until the road is ready.
    p.y = jumpBonusHeight;
    Object().SetPosition(p);
    auto* shadow = GetComponent<ShadowFixed>();
    // The swap waits for the cover, so the player does not see the runner jump to the middle lane
    // or the track change. hideMeshBonus makes it happen once per visit.
    if (!hideMeshBonus && BonusCoverShown()) {
        hideMeshBonus = true;
        if (shadow) shadow->SetActiveShadow(false);
        ShowRunnerChildren(false);
        numberLaneOld = numberLaneNew = 0;
        Object().SetPosition({0.0f, p.y, 0.0f});
        oldPointBefore = Object().Position();
        if (EnemyController* police = PoliceChaser()) police->HideMesh();
        if (TerrainController* track = Track(GetWorld())) track->SetBonusScene();
        if (CameraController* cam = FollowCamera()) {
            cam->SetPointAngle({0.0f, 19.5f, -5.5f}, {25.0f, 0.0f, 0.0f}, Modules::timeShowChest, 1.0f);
            Modules::PlayAudioClipLoop(Modules::audioRoadBonus, &cam->Object());
        }
        FireBonusCover("TriClose");
    }
    // Second half of the wait: the swap must be done and startBonusRoad must have been raised.
    // Until then the method only holds the height.
    if (!hideMeshBonus || !Modules::startBonusRoad) return;
    Modules::SetStatusGame(StatusGame::play, "HeroController::HoldOnBonusRoad");
    // The signal is used up here, and hideMeshBonus is cleared below, so the next bonus road
    // starts again from its first half.
    Modules::startBonusRoad = false;
    mesStartMove = mesStartBack = false;
    doneMoveLeftRight = doneBackHero = true;
    hideMeshBonus = false;
    if (shadow) shadow->SetActiveShadow(true);
    ShowRunnerChildren(true);
    SetAniFalling();
    ResetCamera();
}

void HeroController::SetDownBonusRoad(int typeAni) {
    // The status doubles as a lock: a second ending, such as a hit just after taking the box, is
    // ignored while the cover effect is running.
    if (IsStatus(StatusGame::bonusEffect)) return;
    overBonusRoad = true;
    Modules::SetStatusGame(StatusGame::bonusEffect, "HeroController::SetDownBonusRoad");
    // 0 means falling off, 1 a crash, and any other value an idle pose; TakeBonusBox passes 2.
    switch (typeAni) {
        case 0:
            SetAniFalling();
            break;
        case 1:
            CallAniNew(aniDieBack, TypeAniRun::dieBack, false, 1, 0, -1);
            break;
        default:
            CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, 1);
            break;
    }
    if (Modules::panelBGEffectBonus) Modules::panelBGEffectBonus->SetShown(true);
    FireBonusCover("TriOpen");
    CallAfter("CheckEffectBonusDone", 0.1f, [this] { CheckEffectBonusDone(); });
}

void HeroController::CheckEffectBonusDone() {
    // Asks again every 0.1 seconds until the cover has closed. A cover that needs 0.35 seconds is
    // noticed at the fourth check, about 0.4 seconds after the start.
    if (!BonusCoverShown()) {
        CallAfter("CheckEffectBonusDone", 0.1f, [this] { CheckEffectBonusDone(); });
        return;
    }
    RemoveSpeedSlow();
    Modules::useBonus = false;
    Modules::SetAllowHoverbike(true);
    numberLaneOld = numberLaneNew = 0;
    // The runner is put high above the middle lane while the cover is closed, so the return to the
    // track is a drop from the air.
    Object().SetPosition({0.0f, jumpCableHeight, 0.0f});
    oldPointBefore = Object().Position();
    mesStartMove = mesStartBack = false;
    doneMoveLeftRight = doneBackHero = true;
    mesStartJump = false;
    // The jump is left marked as unfinished and checkFalling is on, because the runner is in the
    // air here and has yet to land.
    doneJumpHero = false;
    checkFalling = true;
    SetAniFalling();
    SetRigibodyNormal();
    AddForceHero(7);
    // StartBonusRoad sets this distance to 2, so the chaser reappears only if it was lowered
    // during the bonus road.
    if (Modules::distanceEnemy < 2) {
        if (EnemyController* police = PoliceChaser()) police->ShowMesh();
        CallAfter("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy), [this] { UpdateFarEnemy(); });
    }
    ResetCamera();
    if (TerrainController* track = Track(GetWorld())) track->SetNewScene(-1);
    Modules::runAffterDownBonus = true;
    if (CameraController* cam = FollowCamera())
        Modules::PlayAudioClipLoop(Modules::audioBackgrond, &cam->Object());
    // The cover is released only after the runner, camera and track are in place; any earlier and
    // the change would be visible.
    FireBonusCover("TriClose");
    Modules::SetStatusGame(StatusGame::play, "HeroController::CheckEffectBonusDone");
    overBonusRoad = false;
}

void HeroController::TakeBonusBox() {
    Modules::PlayAudioClipFree(Modules::audioEatBonusBox);
    static constexpr int kAmounts[] = {15, 15, 10, 7};
    // r has to lie between 1 and 4, since r - 1 indexes the four amounts: 1 and 2 give 15, 3 gives
    // 10 and 4 gives 7.
    const int r = eng::Random::Range(1, 5);
    Modules::BonusMissionsChallenge(r, "", kAmounts[r - 1], eng::Vec3(0.0f));
    SetDownBonusRoad(2);
}

}  // namespace zd
