/*
 * Steers the runner by giving swipes and double taps to a Finger, deciding anew each frame from
 * the state held in zd::Modules. BeforeFrame chooses between the menu, the guide, a flight and the
 * planned run. In the planned run, Play reads the track into map_, has planner_ search it, and
 * makes the plan's first move only when it is due; until then the plan is kept with its frame and
 * starting state so it can be reused. After a swipe, quietFrames_ holds back the next decision
 * until the runner's flags can show the move.
 */
#include "app/sim/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/sim/Finger.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"
#include "game/tools/ReplayRecorder.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainController.h"
#include "game/ui/main/PageMainGame.h"

namespace app::sim {

namespace {

// The autopilot's flick: 120 reference pixels in one move, taken as a swipe in the frame
// after the finger goes down; the finger is free again two frames later.
constexpr float kFlickPixels = 120;
constexpr int kFlickMoves = 1;
// Its double tap: the second press in the frame after the first.
constexpr int kDoubleTapGap = 0;
// A move planned from this frame on is made now (see RunPlanner::Abilities::latency).
constexpr int kLatency = 1;
// Safety margins of the lane map: the usual one, and the narrow one tried when no way fits.
constexpr float kMargin = 1.0f;
// Against kMargin this shortens the stretch an upright box blocks by 0.75 units at each end.
constexpr float kNarrowMargin = 0.25f;
// Plans are made afresh at least this often, and in every frame from this many frames before
// their move is due.
constexpr int64_t kReplanFrames = 4;
// Together with kLatency this makes 3: a move planned 5 frames ahead is left alone at age 1 (4 to
// go) and planned again at age 2 (3 to go).
constexpr int kReplanLead = 2;
// Frames a lane change in a flight is left to finish before the coins are weighed again.
constexpr int kFlightSteerPause = 12;

const char* MoveName(RunPlanner::Move m) {
    switch (m) {
        case RunPlanner::Move::left:
            return "left";
        case RunPlanner::Move::right:
            return "right";
        case RunPlanner::Move::up:
            return "up";
        case RunPlanner::Move::down:
            return "down";
        case RunPlanner::Move::none:
            break;
    }
    return "none";
}

bool PressShown(std::string_view name) {
    return zd::ReplayRecorder::PressNamed(name);
}

zd::HeroController* Runner() {
    eng::SceneObject* o = zd::Modules::mainCharacter.Get();
    return o ? o->GetComponent<zd::HeroController>() : nullptr;
}

// Counts the bonus road as a flight too, which keeps Play from planning there; Fly then returns
// without a move.
bool Flying() {
    using zd::Modules;
    return Modules::useRocket || Modules::useCable || Modules::useJumper || Modules::useBonus;
}

// How far ahead the coins of a flight are weighed, and how fast their weight falls off.
constexpr float kAirCoinsAhead = 60.0f;
// A coin level with the runner weighs 1, one 20 units ahead 0.5 and one 60 units ahead 0.25.
constexpr float kAirCoinsFalloff = 20.0f;

// The lane (-1, 0, 1) whose air coins ahead weigh most, nearer ones more; `lane` when none.
int RichestAirLane(int lane) {
    eng::SceneObject* pool = zd::Modules::poolOthers.Get();
    auto* items = pool ? pool->GetComponent<zd::HighItemsController>() : nullptr;
    if (!items) return lane;
    float weight[3] = {0, 0, 0};
    for (const auto& ref : items->listCoins) {
        const eng::SceneObject* coin = ref.Get();
        if (!coin || !coin->IsShown()) continue;
        const eng::Vec3 p = coin->Position();
        if (p.z < 0 || p.z > kAirCoinsAhead) continue;
        // Rounds to the nearest lane, so a coin slightly off its lane's centre still counts for
        // it.
        const int l = static_cast<int>(std::nearbyint(p.x / LaneMap::kLaneSpacing));
        if (l >= -1 && l <= 1) weight[l + 1] += 1.0f / (1.0f + p.z / kAirCoinsFalloff);
    }
    // Starting from the current lane and replacing it only on a strictly greater weight keeps the
    // runner in place on a tie. The lane must be within -1..1, as lane + 1 indexes weight.
    int best = lane;
    for (int l = -1; l <= 1; ++l)
        if (weight[l + 1] > weight[best + 1]) best = l;
    return best;
}

}  // namespace

// frame_ and counts_ run on across worlds. Putting lastPlanFrame_ at -1000 makes the last plan's
// age at least 1000, far over kReplanFrames, so the next Play reads the new track.
void Autopilot::Forget() {
    lastPlan_ = {};
    piecesWithTokens_.clear();
    lastPlanFrame_ = -1000;
    quietFrames_ = 0;
    rollStartFrame_ = -1;
    tappedToPlay_ = false;
}

void Autopilot::BeforeFrame(Finger& finger) {
    // Counted before any early return, so plan ages and roll times are in real frames even while
    // the finger is busy.
    ++frame_;
    // Leaving play allows the guide's button to be pressed again in the next run.
    if (zd::Modules::statusGame != zd::StatusGame::play) tappedGuideButton_ = false;
    if (zd::Modules::statusGame == zd::StatusGame::menu) {
        // The press comes last in the condition, so it is tried only with the finger idle, and
        // again each frame until it returns true.
        if (tapToPlay && !tappedToPlay_ && !finger.Busy() && PressShown("ClickPlayGame"))
            tappedToPlay_ = true;
        return;
    }
    if (zd::Modules::statusGame != zd::StatusGame::play || finger.Busy()) return;
    // Reached only in play with the finger idle, so the wait starts after the gesture has run out
    // of events.
    if (quietFrames_ > 0) {
        --quietFrames_;
        return;
    }
    zd::HeroController* hero = Runner();
    if (!hero) return;
    if (zd::Modules::gameGuide == "YES") {
        FollowGuide(*hero, finger);
        return;
    }
    if (Flying()) {
        Fly(*hero, finger);
        return;
    }
    Play(*hero, finger);
}

// Leaves isDown out, so Play can plan a move out of a roll; FollowGuide tests isDown itself.
bool Autopilot::Free(const zd::HeroController& hero) {
    return hero.doneMoveLeftRight && !hero.mesStartMove && !hero.mesStartJump && !hero.checkFalling &&
           hero.doneBackHero && hero.handleJumpSkisWall == 0;
}

void Autopilot::FollowGuide(zd::HeroController& hero, Finger& finger) {
    // The guide asks for a swipe of each kind, then the hoverboard, then a head start.
    if (!Free(hero) || hero.isDown) return;
    switch (zd::Modules::stepGuide) {
        case 0:
            Act(RunPlanner::Move::left, finger);
            break;
        case 1:
            Act(RunPlanner::Move::right, finger);
            break;
        case 2:
            Act(RunPlanner::Move::up, finger);
            break;
        case 3:
            Act(RunPlanner::Move::down, finger);
            break;
        case 4:
            if (zd::Modules::totalSkis >= 1 && !zd::Modules::useSkis) PutOnBoard(finger);
            break;
        default:
            // The flag is set only when the press succeeds, so a button that is not there yet is
            // tried again after the pause.
            if (!tappedGuideButton_ && PressShown("ClickButton")) tappedGuideButton_ = true;
            break;
    }
    // Replaces the shorter wait set by Act, and applies even when the step made no gesture. If
    // stepGuide has not moved on after the 20 frames, the same gesture is made again.
    quietFrames_ = 20;
}

// Nothing stands in the way up there (the bonus road has its own ground): only the coins
// decide, one lane at a time.
void Autopilot::Fly(const zd::HeroController& hero, Finger& finger) {
    if (zd::Modules::useBonus || !hero.doneMoveLeftRight || hero.mesStartMove) return;
    const int lane = hero.numberLaneOld;
    const int target = RichestAirLane(lane);
    if (target == lane) return;
    // Moves one lane even when the target is two away: from -1 towards 1 it swipes right once, and
    // the coins are weighed again after the pause.
    Act(target < lane ? RunPlanner::Move::left : RunPlanner::Move::right, finger);
    // Must follow Act, which sets its own wait of 1.
    quietFrames_ = kFlightSteerPause;
}

void Autopilot::PutOnBoard(Finger& finger) {
    finger.DoubleTap(kDoubleTapGap, true);
    ++counts_.boards;
    if (trace) std::fprintf(stderr, "autopilot %.2f: hoverboard\n", static_cast<double>(eng::Time::Now()));
}

void Autopilot::Play(zd::HeroController& hero, Finger& finger) {
    if (!Free(hero)) return;
    zd::PageMainGame* page = zd::PageMainGame::Current();
    const zd::TerrainController* track =
        page ? page->Object().GetComponent<zd::TerrainController>() : nullptr;
    if (!track) return;

    LaneMap::Settings settings;
    settings.gameSpeed = zd::Modules::speedGame;
    settings.trackSpeed = track->numEditSpeed * zd::Modules::speedGame;
    settings.rangeRunObj = zd::Modules::rangeRunObj;
    settings.marginUnits = kMargin;
    settings.avoidRides = !takeRides;

    RunPlanner::Runner start;
    start.lane = hero.numberLaneOld;
    start.floor = hero.Object().Position().y;
    if (hero.isDown) {
        if (rollStartFrame_ < 0) rollStartFrame_ = frame_;
        // Counts from the recorded start: 10 frames into a roll, kRollFrames - 10 are left. The
        // floor of 1 keeps the planner treating the runner as rolling for as long as isDown holds,
        // even past kRollFrames.
        start.rollLeft = std::max(1, RunPlanner::kRollFrames - static_cast<int>(frame_ - rollStartFrame_));
    } else {
        rollStartFrame_ = -1;
    }
    RunPlanner::Abilities abilities;
    abilities.gameSpeed = zd::Modules::speedGame;
    abilities.sneakers = zd::Modules::usePower;
    abilities.latency = kLatency;
    // Fills in the goal lane and frame, so it has to run before either call to Find.
    FindGoal(*track, settings.trackSpeed, abilities);

    // A plan made a moment ago from the same place still holds until its move draws near;
    // the track ahead is read again every few frames all the same.
    const int64_t age = frame_ - lastPlanFrame_;
    // A change of lane, of floor height by 0.05 or more, or between rolling and not makes the kept
    // plan void, since it was searched from another start.
    const bool samePlace = start.lane == lastStart_.lane &&
                           std::abs(start.floor - lastStart_.floor) < 0.05f &&
                           (start.rollLeft > 0) == (lastStart_.rollLeft > 0);
    const bool moveNear =
        lastPlan_.first != RunPlanner::Move::none && lastPlan_.firstFrame - age <= kLatency + kReplanLead;
    // Only a plan that found a way is reused; after a failed one the track is searched again the
    // next time Play gets here.
    if (lastPlan_.way && samePlace && age < kReplanFrames && !moveNear) return;

    map_.Read(*track, settings);
    RunPlanner::Plan plan = planner_.Find(map_, start, abilities);
    if (!plan.way) {
        settings.marginUnits = kNarrowMargin;
        // Works from the colliders the Read above collected, so it must stay behind that call in
        // the same frame.
        map_.ReadAgain(settings);
        plan = planner_.Find(map_, start, abilities);
    }
    if (!plan.way) {
        ++counts_.plansWithoutWay;
        if (trace) TraceMap(start, plan);
        // A board is the last resort, after both margins failed. With none to put on, the plan
        // without a way is still followed as far as its first move.
        if (!zd::Modules::useSkis && zd::Modules::totalSkis >= 1 && hero.CheckAniAllowSkis()) {
            PutOnBoard(finger);
            return;
        }
    }
    lastPlan_ = plan;
    lastPlanFrame_ = frame_;
    lastStart_ = start;
    // A first move at frame 0 or 1 is made now; one at frame 4 waits for a later call.
    if (plan.first == RunPlanner::Move::none || plan.firstFrame > kLatency) return;
    if (trace)
        std::fprintf(stderr, "autopilot %.2f: lane %d floor %.2f speed %.2f -> %s (%s, %d moves, reach %d)\n",
                     static_cast<double>(eng::Time::Now()), start.lane, static_cast<double>(start.floor),
                     static_cast<double>(settings.trackSpeed), MoveName(plan.first),
                     plan.way ? "way" : "no way", plan.moves, plan.reach);
    // Play does not run again until the finger is free and the quiet frame is over. Noting the
    // start here lets the roll be timed from the swipe instead of from when isDown is first seen.
    if (plan.first == RunPlanner::Move::down) rollStartFrame_ = frame_ + 1;
    lastPlan_ = {};  // the runner's next state is a new start
    Act(plan.first, finger);
}

// The answer is kept by piece name until Forget, so pieces sharing a name must lay the same kinds
// of items. A first look overwrites items_, which FindGoal uses as well.
bool Autopilot::LaysTokens(const eng::SceneObject& piece) {
    auto known = piecesWithTokens_.find(piece.name);
    if (known != piecesWithTokens_.end()) return known->second;
    items_.clear();
    piece.GetComponentsInChildren(items_, true);
    const bool lays = std::any_of(items_.begin(), items_.end(), [](const zd::ItemInformation* item) {
        return item->typeItem == zd::TypeItems::missions || item->typeItem == zd::TypeItems::challenge;
    });
    piecesWithTokens_.emplace(piece.name, lays);
    return lays;
}

void Autopilot::FindGoal(const zd::TerrainController& track, float trackSpeed,
                         RunPlanner::Abilities& abilities) {
    using zd::Modules;
    const bool mission = !Modules::dataMissionsUse.empty();
    // The number of letters collected is also the index of the next one: with two collected, the
    // item with indexText 2 is wanted, provided more than two are required.
    const size_t nextLetter = Modules::listTextColect.size();
    const bool letter = !Modules::dataChallengeUse.empty() && nextLetter < Modules::listTextRequire.size();
    // Returning here leaves abilities without a goal; the speed test also protects the division by
    // trackSpeed below.
    if ((!mission && !letter) || trackSpeed <= 0) return;
    // Starts as the distance the track covers within the map's kFrames, then shrinks to each
    // closer item found, so goalFrame stays inside the map.
    float nearest = trackSpeed * static_cast<float>(LaneMap::kFrames) / LaneMap::kFramesPerSecond;
    for (const auto& piece : track.listShowTerrain) {
        const eng::SceneObject* p = piece.Get();
        if (!p || !p->IsShown() || !LaysTokens(*p)) continue;
        // Cleared again because LaysTokens may have left its own search in the list.
        items_.clear();
        p->GetComponentsInChildren(items_);
        for (const zd::ItemInformation* item : items_) {
            if (!item->startNow || item->heightItem) continue;
            const bool wanted = (mission && item->typeItem == zd::TypeItems::missions) ||
                                (letter && item->typeItem == zd::TypeItems::challenge &&
                                 item->indexText == static_cast<int>(nextLetter));
            if (!wanted) continue;
            const eng::Vec3 at = item->Object().Position();
            const int lane = static_cast<int>(std::nearbyint(at.x / LaneMap::kLaneSpacing));
            if (at.z <= 0 || at.z >= nearest || lane < -1 || lane > 1) continue;
            nearest = at.z;
            abilities.goalLane = lane;
            // Distance over speed gives seconds: 20 units at speed 10 is 2 seconds, or 2 *
            // kFramesPerSecond frames.
            abilities.goalFrame = static_cast<int>(at.z / trackSpeed * LaneMap::kFramesPerSecond);
        }
    }
    if (trace && abilities.goalLane != RunPlanner::kNoGoal)
        std::fprintf(stderr, "autopilot %.2f: goal in lane %d at frame %d\n",
                     static_cast<double>(eng::Time::Now()), abilities.goalLane, abilities.goalFrame);
}

void Autopilot::TraceMap(const RunPlanner::Runner& start, const RunPlanner::Plan& plan) const {
    std::fprintf(stderr, "autopilot %.2f: no way from lane %d floor %.2f (reach %d, first %s at %d)\n",
                 static_cast<double>(eng::Time::Now()), start.lane, static_cast<double>(start.floor),
                 plan.reach, MoveName(plan.first), plan.firstFrame);
    for (int c = 0; c < LaneMap::kColumns; ++c) {
        std::fprintf(stderr, "  column %d:", c);
        // Prints every second frame to keep the rows short.
        for (int f = 0; f < LaneMap::kFrames; f += 2) {
            int solids = 0;
            for (int i = 0; i < map_.SpanCount(c, f); ++i) {
                const LaneMap::Span s = map_.SpanAt(c, f, i);
                // A top up to 0.05 above the runner's floor counts as ground. Frames with nothing
                // higher are skipped, but where something is higher all spans are printed, ground
                // included.
                if (s.hi > start.floor + 0.05f) ++solids;
            }
            if (solids == 0) continue;
            std::fprintf(stderr, " [%d", f);
            for (int i = 0; i < map_.SpanCount(c, f); ++i) {
                const LaneMap::Span s = map_.SpanAt(c, f, i);
                std::fprintf(stderr, " %.1f..%.1f", static_cast<double>(s.lo), static_cast<double>(s.hi));
            }
            std::fputc(']', stderr);
        }
        std::fputc('\n', stderr);
    }
}

// Turns a planned move into a flick and sets the wait that follows it; a caller wanting a longer
// wait must set quietFrames_ after this call.
void Autopilot::Act(RunPlanner::Move move, Finger& finger) {
    Finger::Direction d = Finger::Direction::up;
    switch (move) {
        case RunPlanner::Move::left:
            d = Finger::Direction::left;
            break;
        case RunPlanner::Move::right:
            d = Finger::Direction::right;
            break;
        case RunPlanner::Move::up:
            d = Finger::Direction::up;
            break;
        case RunPlanner::Move::down:
            d = Finger::Direction::down;
            break;
        // No gesture, so neither the swipe count nor the wait changes.
        case RunPlanner::Move::none:
            return;
    }
    finger.Swipe(d, kFlickPixels, kFlickMoves, true);
    ++counts_.swipes;
    // The move shows in the runner's flags once the swipe is taken; until then it is not free.
    quietFrames_ = 1;
}

}  // namespace app::sim
