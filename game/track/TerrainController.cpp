/*
 * Keeps a window of pooled pieces in listShowTerrain and slides it past the runner. ResetTerrain,
 * SetNewScene and SetBonusScene hide the old window, choose scene, direction and start position,
 * then call AddNewTerrain once per slot. After that OnLateFrame moves the pieces, and
 * MoveAndRecycle trades the oldest for the next one. runFront carries the direction through all of
 * this: a bonus road runs with -1 until its positions are used up and ReverseBonusRun sets it to
 * 1. Speed, score and status are shared through Modules, and the speed ramps are named delayed
 * calls that schedule themselves again.
 */
#include "game/track/TerrainController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/CurrentLanguage.h"
#include "game/state/Modules.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/GroundNearRunner.h"
#include "game/track/TerrainInformation.h"

namespace zd {

namespace {

bool GuideOn() {
    return Modules::gameGuide == "YES";
}

void ShowIfSet(const ObjectRef& o, bool shown) {
    if (eng::SceneObject* p = o.Get()) p->SetShown(shown);
}

// The score text: rounded to the nearest integer, halves to even, at least 7 digits.
void FormatScore(char (&out)[32], float score) {
    // In the default rounding mode 1234.5 gives "0001234" and 1235.5 gives "0001236".
    std::snprintf(out, sizeof out, "%07lld", static_cast<long long>(std::nearbyint(score)));
}

void SetTextIfChanged(const TextRef& ref, const char* value) {
    if (eng::Text* t = ref.Get(); t && t->text != value) t->text = value;
}

// The track registers itself so that items and the runner need no whole-world search to
// find it, which cost a visible frame at the first flight.
eng::Ref<TerrainController> current;

}  // namespace

// --- Set-up

TerrainController* TerrainController::In(const eng::World& world) {
    // The registered track counts only while it is alive, not waiting to be destroyed and part of
    // the world asked for; otherwise the world is searched.
    if (TerrainController* track = current.Get();
        track && !track->IsDestroyPending() && &track->GetWorld() == &world)
        return track;
    return world.FindComponent<TerrainController>(true);
}

void TerrainController::OnCreate() {
    current = this;
}

void TerrainController::OnStart() {
    EnsureReady();
}

// The three methods that replace the track call this too, so they work before OnStart has run. It
// has to come before they touch the window sizes, because it records the configured sizes as the
// originals. The flag stops a later call from recording the enlarged sizes of a bonus road.
void TerrainController::EnsureReady() {
    if (ready_) return;
    ready_ = true;
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
    numEditSpeed = 35;
    if (!poolTerrains)
        if (eng::SceneObject* pool = Modules::poolTerrains.Get())
            poolTerrains = pool->GetComponent<CreatePoolTerrains>();
    listShowTerrain.reserve(16);
}

TerrainInformation* TerrainController::InfoOf(const eng::Ref<eng::SceneObject>& piece) const {
    eng::SceneObject* o = piece.Get();
    return o ? o->GetComponent<TerrainInformation>() : nullptr;
}

// Returns a pointer into the pool's own list, not a copy, or nullptr when the pool is unset or the
// scene number is out of range.
const std::vector<eng::Ref<eng::SceneObject>>* TerrainController::SceneClones(int scene) const {
    const CreatePoolTerrains* pool = poolTerrains.Get();
    if (!pool || scene < 0 || scene >= static_cast<int>(pool->listUseTerrain.size())) return nullptr;
    return &pool->listUseTerrain[static_cast<size_t>(scene)].listTerrain;
}

bool TerrainController::IsNormalScene(int scene) const {
    return std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), scene) !=
           listIndexScenesNormal.end();
}

void TerrainController::HideAllShown() {
    for (const auto& piece : listShowTerrain)
        ShowIfSet(piece, false);
    listShowTerrain.clear();
}

float TerrainController::LengthOf(const eng::Ref<eng::SceneObject>& piece) const {
    const TerrainInformation* info = InfoOf(piece);
    return info ? info->lengthTerrain : 0.0f;
}

// The depth is that of the piece's centre, which is why the callers add or subtract half lengths.
// A piece that no longer exists reads as 0.
float TerrainController::DepthOf(const eng::Ref<eng::SceneObject>& piece) {
    eng::SceneObject* o = piece.Get();
    return o ? o->Position().z : 0.0f;
}

// --- Laying

void TerrainController::AddNewTerrain(bool handleSafe) {
    const auto* clones = SceneClones(indexScenesNow);
    if (!clones || clones->empty()) {
        eng::Log::Warning("TRACK: scene " + std::to_string(indexScenesNow) +
                          " has no piece clones; nothing laid");
        return;
    }
    const int n = static_cast<int>(clones->size());
    // Only a backward run gets below 0, by stepping past piece 0, so this is the signal to turn
    // round.
    if (runCodeTerrain < 0) {
        ReverseBonusRun(handleSafe);
        return;
    }
    if (runCodeTerrain >= n) {
        if (Modules::useBonus) return;  // the bonus road simply runs out
        runCodeTerrain = 0;
    }
    // With the guide on, the track loops over its first pieces: a window of 4 lays positions 0, 1,
    // 2, 3, 0 and so on.
    if (GuideOn() && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;

    const int k = runCodeTerrain;
    eng::SceneObject* piece = (*clones)[static_cast<size_t>(k)].Get();
    // Backward runs take no substitutes, so their window holds consecutive positions, which
    // ReverseBonusRun relies on.
    if (runFront > 0)
        if (eng::SceneObject* substitute = ChooseSubstitute(*clones, k)) piece = substitute;
    ZD_ASSERT(piece != nullptr, "a track scene lost one of its piece clones");
    TerrainInformation* info = piece->GetComponent<TerrainInformation>();
    ZD_ASSERT(info != nullptr, "a piece clone without TerrainInformation");

    float z = pointCodeTerrain;
    if (!listShowTerrain.empty()) {
        const auto& last = listShowTerrain.back();
        // Centres lie half of each length apart. After a piece of length 20 at z 30, one of length
        // 40 goes to 30 + 10 + 20 = 60 forward, or to 30 - 10 - 20 = 0 backward.
        z = DepthOf(last) + runFront * 0.5f * LengthOf(last) + runFront * 0.5f * info->lengthTerrain;
    }
    piece->SetPosition({0.0f, 0.0f, z});
    piece->SetShown(true);
    info->Restart(handleSafe);
    listShowTerrain.emplace_back(piece);
    runCodeTerrain += runFront;
}

void TerrainController::ReverseBonusRun(bool handleSafe) {
    // The bonus scene's backward positions are used up: go forward again from the piece laid
    // first, at the speed the track had before the bonus road.
    runCodeTerrain = static_cast<int>(listShowTerrain.size());
    // A backward window of pieces 3, 2, 1, 0 becomes 0, 1, 2, 3. The back is then the farthest
    // piece ahead, where AddNewTerrain joins the next one, and the window's size, 4, is that
    // piece's position.
    std::reverse(listShowTerrain.begin(), listShowTerrain.end());
    // A ramp call still pending would go on adding to the speed restored on the next line.
    CancelCall("UpdateSpeedBack");
    Modules::speedGame = oldSpeedGame;
    Modules::startBonusRoad = true;
    runFront = 1;
    // Calls back into AddNewTerrain, which called this. The position is no longer negative, so it
    // cannot come here a second time.
    AddNewTerrain(handleSafe);
    Modules::ShowMessageBonusRoad(2);
}

// Picks a hidden clone to lay in place of piece k, by saved code or by chance. nullptr means that
// the regular piece is laid.
eng::SceneObject* TerrainController::ChooseSubstitute(const std::vector<eng::Ref<eng::SceneObject>>& clones,
                                                      int k) {
    const TerrainInformation* regular = InfoOf(clones[static_cast<size_t>(k)]);
    if (!regular) return nullptr;
    const auto& substitutes = regular->listTerrainRan;
    int choice = -1;
    if (!listCodeTerrain.empty()) {
        // Replaying a saved track: each laid piece consumes one saved code.
        const size_t cut = listCodeTerrain.find(';');
        const std::string code = listCodeTerrain.substr(0, cut);
        // "A01;A02" yields "A01" now and keeps "A02" for the next piece. The code is used up even
        // if it is not among the substitutes or no hidden clone has it, so later codes stay in
        // step with their pieces.
        listCodeTerrain = cut == std::string::npos ? std::string() : listCodeTerrain.substr(cut + 1);
        auto it = std::find(substitutes.begin(), substitutes.end(), code);
        if (it != substitutes.end()) choice = static_cast<int>(it - substitutes.begin());
    } else {
        const int r = eng::Random::Range(0, 100);
        // A percentRan of 30 accepts the draws 0 to 29.
        if (!substitutes.empty() && r < regular->percentRan)
            choice = eng::Random::Range(0, static_cast<int>(substitutes.size()));
    }
    if (choice < 0) return nullptr;
    const std::string& wanted = substitutes[static_cast<size_t>(choice)];
    const int n = static_cast<int>(clones.size());
    // Skip the window just laid (k to k + maxShowTerrainFront - 1): its clones are on show or soon will be.
    auto findHidden = [&](int from, int to) -> eng::SceneObject* {
        for (int p = from; p < to; ++p) {
            eng::SceneObject* o = clones[static_cast<size_t>(p)].Get();
            // A clone on show is passed over: laying it again would pull it out of its place in
            // the window.
            if (!o || o->ShownSelf()) continue;
            if (const auto* info = o->GetComponent<TerrainInformation>(); info && info->codeTerrain == wanted)
                return o;
        }
        return nullptr;
    };
    // With k = 5, a window of 4 and 12 clones, positions 0 to 4 are searched first, then 9 to 11.
    if (eng::SceneObject* found = findHidden(0, k)) return found;
    return findHidden(k + maxShowTerrainFront, n);
}

// --- Whole-track changes

void TerrainController::ResetTerrain() {
    EnsureReady();
    // Both ramps are stopped first, so a restart during a run leaves no old ramp working beside
    // the one scheduled at the end.
    CancelCall("UpdateSpeedBack");
    CancelCall("UpdateSpeedMap");
    // Forgets a scene interrupted by a bonus road; otherwise the next SetNewScene would go back to
    // it.
    oldIndexScenesNow = -1;
    ShowIfSet(Modules::panelFakeCity, true);
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    indexScenesNow = Modules::indexTypeTerrain;
    runCodeTerrain = Modules::indexRunTerrain;
    pointCodeTerrain = Modules::pointRunTerrain;
    listCodeTerrain = Modules::listCodeTerrain;
    runFront = 1;
    // Has to follow the copying of the saved values and precede the laying, since it corrects
    // those fields in place.
    CheckSavedPosition();
    HideAllShown();
    // The first piece is on show on the main page at once; the others get ready over frames.
    for (int i = 0; i < maxShowTerrainFront; ++i)
        AddNewTerrain(i != 0);
    CallAfter("UpdateSpeedMap", timeChangeSpeed, [this] { UpdateSpeedMap(); });
}

void TerrainController::CheckSavedPosition() {
    // The saved position comes from the preference store: a scene the pool does not have, or
    // a negative position (which would read as the reversed bonus run), starts the first scene.
    // A number that now names a bonus road (the scene list changed) would lay that road as the
    // menu's track, and the runner would fall out of the world.
    const CreatePoolTerrains* pool = poolTerrains.Get();
    const auto* clones = SceneClones(indexScenesNow);
    const int fallback = listIndexScenesNormal.empty() ? 0 : listIndexScenesNormal.front();
    // Until the pool is built, a scene without clones proves nothing, so the saved number is not
    // rejected on that ground.
    const bool missing = pool && pool->IsBuilt() && (!clones || clones->empty());
    const bool notNormal = !missing && !listIndexScenesNormal.empty() &&
                           std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(),
                                     indexScenesNow) == listIndexScenesNormal.end();
    if (missing || notNormal) {
        eng::Log::Warning("TRACK: saved scene " + std::to_string(indexScenesNow) +
                          (missing ? " does not exist" : " is not a normal scene") + "; laying scene " +
                          std::to_string(fallback) + " from its start");
        indexScenesNow = fallback;
        runCodeTerrain = 0;
        pointCodeTerrain = 0;
        listCodeTerrain.clear();
    }
    if (runCodeTerrain < 0) {
        eng::Log::Warning("TRACK: saved track position " + std::to_string(runCodeTerrain) +
                          " is negative; laying from the scene's start");
        runCodeTerrain = 0;
    }
    // Each piece is placed from the one before it, so a NaN or infinite start would spread to the
    // whole window.
    if (!std::isfinite(pointCodeTerrain)) pointCodeTerrain = 0;
}

void TerrainController::SetNewScene(int indexScene) {
    EnsureReady();
    ShowIfSet(Modules::panelFakeCity, true);
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    runFront = 1;
    // The window must be empty before laying, or AddNewTerrain would join the new scene to the
    // last old piece instead of starting at pointCodeTerrain.
    HideAllShown();
    int scene = indexScene;
    // An interrupted scene takes precedence over the argument, even over an explicit scene number.
    if (oldIndexScenesNow != -1) {
        scene = oldIndexScenesNow;  // back to the normal scene the bonus road interrupted
        oldIndexScenesNow = -1;
    }
    if (scene < 0) scene = DrawOtherNormalScene(indexScenesNow);
    indexScenesNow = scene;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    // runCodeTerrain stays: the new scene goes on at the same position number.
    for (int i = 0; i < maxShowTerrainFront; ++i)
        AddNewTerrain(true);
}

// Gives previous back when the list is empty or holds no other scene, so the result may equal the
// argument.
int TerrainController::DrawOtherNormalScene(int previous) const {
    const auto& list = listIndexScenesNormal;
    if (list.empty()) return previous;
    // Drawing until it differs never ends when no other scene exists.
    if (std::all_of(list.begin(), list.end(), [previous](int s) { return s == previous; })) return previous;
    int drawn;
    do {
        drawn = list[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
    } while (drawn == previous);
    return drawn;
}

void TerrainController::SetBonusScene() {
    EnsureReady();
    ShowIfSet(Modules::panelFakeCity, false);
    maxShowTerrainFront = originMaxShowFront + 1;
    maxShowTerrainBack = originMaxShowBack + 1;
    // Saved before the speed is zeroed, for ReverseBonusRun to restore. The track then stands
    // still until the first UpdateSpeedBack call, timeShowChest later.
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0;
    runFront = -1;
    HideAllShown();
    // Recorded before a bonus scene replaces it, so that SetNewScene can return to it.
    oldIndexScenesNow = indexScenesNow;
    if (listIndexScenesBonus.empty())
        eng::Log::Warning("TRACK: no bonus-road scene is configured; laying the current scene backwards");
    else
        indexScenesNow = listIndexScenesBonus[static_cast<size_t>(
            eng::Random::Range(0, static_cast<int>(listIndexScenesBonus.size())))];
    const auto* clones = SceneClones(indexScenesNow);
    // Laying counts down from the last piece: 12 clones start at position 11.
    runCodeTerrain = clones ? static_cast<int>(clones->size()) - 1 : 0;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    for (int i = 0; i < maxShowTerrainBack; ++i)
        AddNewTerrain(true);
    CallAfter("UpdateSpeedBack", Modules::timeShowChest, [this] { UpdateSpeedBack(); });
}

// --- Speed ramps

void TerrainController::UpdateSpeedMap() {
    if (Modules::statusGame == StatusGame::play) {
        // The limit is tested before the increase, so the speed can pass it by up to 0.01 until
        // the next call brings it back. Outside play the ramp keeps scheduling itself but adds
        // nothing.
        if (Modules::speedGame > Modules::maxSpeedGame) {
            Modules::speedGame = Modules::maxSpeedGame;
            return;  // the ramp ends until the next ResetTerrain
        }
        Modules::speedGame += 0.01f;
    }
    CallAfter("UpdateSpeedMap", timeChangeSpeed, [this] { UpdateSpeedMap(); });
}

void TerrainController::UpdateSpeedBack() {
    Modules::speedGame += 0.75f;
    // From 0, with nothing else changing the speed, the thirteenth call reaches 9.75 and schedules
    // one more, which ends the ramp at 10.5.
    if (Modules::speedGame < 10) CallAfter("UpdateSpeedBack", 0.25f, [this] { UpdateSpeedBack(); });
}

// --- Every frame, after all other frame updates

void TerrainController::OnLateFrame() {
    const StatusGame status = Modules::statusGame;
    if (status == StatusGame::over && !Modules::runGameOverEffect) DeathSlide();
    if (status != StatusGame::play && status != StatusGame::bonusEffect) return;
    // The track waits while the bonus background is on show, until runAffterDownBonus is set.
    if (const eng::SceneObject* bg = Modules::panelBGEffectBonus.Get();
        bg && bg->IsShown() && !Modules::runAffterDownBonus)
        return;
    if (listShowTerrain.empty()) return;
    // With numEditSpeed 35, both speed factors 1 and a frame of 0.02 s, the step is 0.7.
    const float step = numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * eng::Time::Delta();
    MoveAndRecycle(step);
    distanceRun += step;
    // Tested after MoveAndRecycle, which may have just turned a bonus run forward; that frame's
    // step then already scores. Backward steps add to distanceRun but not to the score.
    if (!GuideOn() && runFront >= 0) CountScore(step);
}

void TerrainController::DeathSlide() {
    if (listShowTerrain.empty()) return;
    if (!Modules::getPointFirst) {
        // Records the starting depth once per slide, as the end is measured from it.
        Modules::getPointFirst = true;
        pointFirst = DepthOf(listShowTerrain.front());
    }
    // A fixed distance per frame, whatever the frame time.
    for (const auto& piece : listShowTerrain)
        if (eng::SceneObject* o = piece.Get()) o->Translate({0.0f, 0.0f, speedEffect});
    // With the default values and a start at 0, twelve frames reach exactly 3, which is not yet
    // past the limit; the thirteenth ends the slide.
    if (DepthOf(listShowTerrain.front()) > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

// Needs a window that is not empty, which OnLateFrame checks. At most one piece is traded per
// call.
void TerrainController::MoveAndRecycle(float step) {
    const eng::Vec3 delta{0.0f, 0.0f, -static_cast<float>(runFront) * step};
    for (const auto& piece : listShowTerrain)
        if (eng::SceneObject* o = piece.Get()) o->Translate(delta);
    const auto& oldest = listShowTerrain.front();
    // Forward, the oldest piece goes once its far edge is destanShowMore behind the runner: with
    // length 20 and 15, at z -25 or less. Backward, the pieces move toward positive z, and the
    // trade waits for the centre of the last one laid to reach -15.
    bool recycle;
    if (runFront == 1)
        recycle = DepthOf(oldest) <= -0.5f * LengthOf(oldest) - destanShowMore;
    else
        recycle = DepthOf(listShowTerrain.back()) >= -destanShowMore;
    if (!recycle) return;
    // oldest refers into the list, so the piece must be hidden before the erase.
    ShowIfSet(oldest, false);
    listShowTerrain.erase(listShowTerrain.begin());
    // May lay nothing when a bonus road runs out; the window then shrinks piece by piece until
    // OnLateFrame finds it empty.
    AddNewTerrain(true);
}

void TerrainController::CountScore(float step) {
    Modules::scorePlayer += step * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
    char text[32];
    FormatScore(text, Modules::scorePlayer);
    SetTextIfChanged(Modules::textScorePlay, text);
    eng::SceneObject* panel = Modules::panelHighScoreNow.Get();
    if (!panel || !panel->IsShown()) return;
    // Once the best score is matched, the avatar is read from the panel and the pop-up made.
    // Hiding the panel then makes later frames return above, so this happens once per showing.
    if (Modules::totalScoreNow <= Modules::scorePlayer) {
        std::shared_ptr<eng::Sprite> avatar;
        if (eng::SceneObject* child = Modules::GetChildGameObject(panel, "Avatar"))
            if (auto* image = child->GetComponent<eng::Image>()) avatar = image->sprite;
        CreateEffectAvatar(avatar, LocalText(AllLanguages::playHighScore));
        panel->SetShown(false);
        return;
    }
    std::snprintf(text, sizeof text, "%lld",
                  static_cast<long long>(std::nearbyint(Modules::totalScoreNow - Modules::scorePlayer)));
    SetTextIfChanged(Modules::textHighScore, text);
}

void TerrainController::CreateEffectAvatar(std::shared_ptr<eng::Sprite> image, std::string_view text) {
    const float now = eng::Time::Now();
    if (now - oldTimeEffect < 0.2f) return;
    // Stamped before the template check, so a call without a template also blocks further ones for
    // 0.2 s.
    oldTimeEffect = now;
    const eng::SceneObject* tmpl = effectAvatar.Get();
    if (!tmpl) return;
    eng::World& world = Object().GetWorld();
    eng::SceneObject* popup = world.Clone(*tmpl, eng::Vec3(0.0f), eng::Quat(1, 0, 0, 0));
    if (eng::SceneObject* parent = containEffectAvatar.Get()) popup->SetParent(parent, false);
    if (eng::SceneObject* avatar = Modules::GetChildGameObject(popup, "Avatar"))
        if (auto* img = avatar->GetComponent<eng::Image>()) img->sprite = std::move(image);
    if (eng::SceneObject* label = Modules::GetChildGameObject(popup, "TextHighScore"))
        if (auto* t = label->GetComponent<eng::Text>()) t->text = std::string(text);
    popup->SetShown(true);
    world.Destroy(popup, 1.0f);
}

// --- Where the track may be resumed

eng::Vec4 TerrainController::GetPointRunTerrain() {
    // On a bonus road the result is all zeros: scene 0, position 0.
    if (!IsNormalScene(indexScenesNow)) return eng::Vec4(0.0f);
    const auto* clones = SceneClones(indexScenesNow);
    const int n = clones ? static_cast<int>(clones->size()) : 0;
    const float x = static_cast<float>(indexScenesNow);
    // Steps back from the next piece to the oldest one shown: 6 - 4 = 2. Below 0 it wraps: next
    // position 1 gives -3, which becomes 9 in a scene of 12, or 1 with the guide on, where only
    // the first 4 repeat.
    int j = runCodeTerrain - maxShowTerrainFront;
    if (j < 0) j += GuideOn() ? maxShowTerrainFront : n;
    float ground = 0;
    if (eng::SceneObject* hero = Modules::mainCharacter.Get())
        if (auto* runner = hero->GetComponent<GroundNearRunner>()) ground = runner->GetGroundNear();
    listCodeTerrain.clear();

    if (listShowTerrain.size() >= 2) {
        const TerrainInformation* p0 = InfoOf(listShowTerrain[0]);
        const TerrainInformation* p1 = InfoOf(listShowTerrain[1]);
        if (p0 && !p0->supportMenu) {
            // The oldest piece cannot carry the menu, so the nearest earlier one that can is
            // sought. If there are no clones, n is 0 and the loop never touches the null list.
            // Both returns here leave listCodeTerrain empty, so no codes are kept for a different
            // starting piece.
            for (int p = std::min(j, n) - 1; p >= 0; --p) {
                const TerrainInformation* info = InfoOf((*clones)[static_cast<size_t>(p)]);
                if (info && info->supportMenu) return {x, static_cast<float>(p), 0.0f, 0.0f};
            }
            return {x, -1.0f, 0.0f, 0.0f};
        }
        if (p1 && !p1->supportMenu &&
            DepthOf(listShowTerrain[1]) < 0.5f * p1->lengthTerrain + destanShowMore) {
            // The second piece cannot carry the menu and its near edge is less than destanShowMore
            // ahead, so depth 0 is returned instead of the real one, which sets the oldest piece's
            // centre at the runner.
            GetListCodeTerrainNow();
            return {x, static_cast<float>(j), 0.0f, 0.0f};
        }
    }
    if (listShowTerrain.empty()) return {x, static_cast<float>(j), 0.0f, ground};
    GetListCodeTerrainNow();
    return {x, static_cast<float>(j), DepthOf(listShowTerrain.front()), ground};
}

// Appends to listCodeTerrain, so callers clear it first. The result, such as "A00;A01;A02", has
// the form that ChooseSubstitute takes apart.
void TerrainController::GetListCodeTerrainNow() {
    for (const auto& piece : listShowTerrain) {
        const TerrainInformation* info = InfoOf(piece);
        if (!info) continue;
        if (!listCodeTerrain.empty()) listCodeTerrain += ';';
        listCodeTerrain += info->codeTerrain;
    }
}

}  // namespace zd
