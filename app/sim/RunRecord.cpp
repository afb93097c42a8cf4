/*
 * Condenses the game's global status, sampled once after a frame, into a summary of one run.
 * AfterFrame compares the status now with the one kept from the call before, so it acts on
 * changes: start to play opens a fresh summary, and entering over takes the cause of the crash.
 * From there the run hangs between a revive, which wipes the cause, and a sign that it is
 * finished, which keeps it. Interrupt closes a run from outside, while Final only fills in a copy.
 */
#include "app/sim/RunRecord.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/runner/HeroController.h"
#include "game/track/BarrierController.h"

namespace app::sim {

namespace {

// The obstacle the runner is up against: the nearest shown obstacle root within a few
// units of it, by name ("" when none is that close).
std::string ObstacleNear(const eng::World& world, eng::Vec3 at) {
    std::vector<zd::BarrierController*> all;
    for (eng::SceneObject* root : world.Roots())
        root->GetComponentsInChildren(all);
    std::string best;
    // The starting distance is also the cut-off: an obstacle 6 or more units away is never named.
    float bestDistance = 6.0f;
    for (const zd::BarrierController* b : all) {
        const eng::SceneObject& o = b->Object();
        const eng::Vec3 p = o.Position();
        const float dx = std::abs(p.x - at.x);
        // Along z the obstacle reaches half its length either side of its root.
        const float dz = std::max(0.0f, std::abs(p.z - at.z) - 0.5f * b->lengthBarrier);
        // The two gaps are added, not combined as a straight line: an obstacle 10 long with its
        // root 8 ahead and 1 aside scores (8 - 5) + 1 = 4.
        const float d = dx + dz;
        if (d < bestDistance) {
            bestDistance = d;
            best = o.name;
        }
    }
    return best;
}

std::string Cause(const eng::World& world) {
    const eng::SceneObject* runner = zd::Modules::mainCharacter.Get();
    const auto* hero = runner ? runner->GetComponent<zd::HeroController>() : nullptr;
    if (!hero) return "crashed";
    const eng::Vec3 p = runner->Position();
    // Tested before the status, so a runner this far out is reported as off the track whichever
    // fall it is in.
    if (p.y < -50.0f || p.x > 10.0f || p.x < -10.0f) return "left the track";
    const std::string what = ObstacleNear(world, p);
    const std::string into = what.empty() ? "" : " " + what;
    switch (hero->statusHero) {
        case zd::StatusHero::fallA:
            return "crashed into" + (into.empty() ? std::string(" an obstacle") : into);
        case zd::StatusHero::fallB:
            return "thrown back" + (into.empty() ? std::string() : " by" + into);
        case zd::StatusHero::fallC:
            return "caught by the police";
        default:
            return "crashed";
    }
}

}  // namespace

bool RunRecord::Running(zd::StatusGame s) {
    return s == zd::StatusGame::play || s == zd::StatusGame::flyScene || s == zd::StatusGame::bonusEffect;
}

// Sets the cause but not `ended`, since a revive may still follow.
void RunRecord::OnCrash(const eng::World& world) {
    summary_.end = Cause(world);
    waitingReviveOrEnd_ = true;
}

void RunRecord::AfterFrame(const eng::World& world) {
    using zd::Modules;
    const zd::StatusGame s = Modules::statusGame;
    // Only start to play resets the summary; going from over to play is a revive and keeps it.
    if (s == zd::StatusGame::play && last_ == zd::StatusGame::start) {
        summary_ = {};
        summary_.started = true;
        waitingReviveOrEnd_ = false;
        stillSeconds_ = 0;
        lastScore_ = Modules::scorePlayer;
    }
    if (summary_.started && !summary_.ended) {
        // Both ends of the frame must be running, so the frame that enters or leaves play adds no
        // time.
        if (Running(s) && Running(last_)) {
            summary_.seconds += eng::Time::Delta();
            stillSeconds_ = Modules::scorePlayer != lastScore_ ? 0.0 : stillSeconds_ + eng::Time::Delta();
            if (stillSeconds_ >= kStallSeconds) {
                summary_.ended = true;
                // With 100 s counted and the last 30 still, 70 remain.
                summary_.seconds -= stillSeconds_;
                summary_.end = "stalled: the score stood still for " +
                               std::to_string(static_cast<int>(kStallSeconds)) + " s (status " +
                               zd::StatusGameName(s) + ")";
                // The early return skips the update at the end, so the status is kept here.
                last_ = s;
                return;
            }
        }
        lastScore_ = Modules::scorePlayer;
        summary_.score = Modules::scorePlayer;
        summary_.coins = Modules::coinPlayer;
        if (s == zd::StatusGame::over && last_ != zd::StatusGame::over) OnCrash(world);
        if (last_ == zd::StatusGame::over && Running(s) && waitingReviveOrEnd_) {
            ++summary_.revives;
            summary_.end.clear();
            waitingReviveOrEnd_ = false;
        }
        const eng::SceneObject* firstGift = Modules::bonusFirstBox.Get();
        if (waitingReviveOrEnd_ && (Modules::runEndHandled || (firstGift && firstGift->IsShown()) ||
                                    s == zd::StatusGame::menu || s == zd::StatusGame::stop))
            summary_.ended = true;
        if (!waitingReviveOrEnd_ && s == zd::StatusGame::menu) {
            summary_.ended = true;
            summary_.end = "went home";
        }
    }
    last_ = s;
}

// A cause already recorded by a crash wins over `why`. The status goes back to menu so that the
// next run is again recognised by start to play.
void RunRecord::Interrupt(const std::string& why) {
    if (summary_.started && !summary_.ended) {
        summary_.ended = true;
        if (summary_.end.empty()) summary_.end = why;
    }
    last_ = zd::StatusGame::menu;
    waitingReviveOrEnd_ = false;
}

RunSummary RunRecord::Final(const std::string& why) const {
    RunSummary out = summary_;
    if (!out.started) {
        out.end = "no run was played";
    } else if (!out.ended && out.end.empty()) {
        out.end = why;
    }
    return out;
}

}  // namespace app::sim
