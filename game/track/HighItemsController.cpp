/*
 * Lays a trail of pooled coins ahead while a jumper, rocket or cable flight is on, and plays
 * pooled shine and pickup effects on request. A physics step places at most one coin: once the
 * last one has come closer by the spacing, a hidden coin is shown far ahead and handed to the
 * newest track piece, which carries it along. The count of coins in the lane decides when
 * power-ups appear beside the trail and when it changes lane. Being hidden is what marks a pooled
 * coin or power-up as free, so no separate list of used ones is kept.
 */
#include "game/track/HighItemsController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEffect.h"
#include "game/state/Modules.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainController.h"

namespace zd {

namespace {

bool FlightOn() {
    return Modules::useJumper || Modules::useRocket || Modules::useCable;
}

// An empty reference counts as not free, so callers can use a free entry without a null test.
bool IsFree(const eng::Ref<eng::SceneObject>& ref) {
    const eng::SceneObject* o = ref.Get();
    return o && !o->IsShown();
}

// Whole numbers from the pair's ends taken to the nearest integer, halves to even.
int RoundEven(float v) {
    // With the default rounding mode 7.5 gives 8, and so does 8.5.
    return static_cast<int>(std::nearbyint(v));
}

eng::ParticleEffect* IdleEffect(const std::vector<eng::Ref<eng::SceneObject>>& pool) {
    for (const auto& ref : pool) {
        eng::SceneObject* o = ref.Get();
        if (!o) continue;
        if (auto* effect = o->GetComponent<eng::ParticleEffect>(); effect && !effect->IsPlaying())
            return effect;
    }
    return nullptr;
}

}  // namespace

void HighItemsController::ResetAllItems() {
    auto park = [this](const std::vector<eng::Ref<eng::SceneObject>>& list) {
        for (const auto& ref : list) {
            eng::SceneObject* o = ref.Get();
            if (!o) continue;
            o->SetShown(false);
            // Back under the pool: the piece it rode on may be laid again elsewhere.
            o->SetParent(&Object(), true);
        }
    };
    park(listCoins);
    park(listItems);
}

void HighItemsController::PlayEffectCoin(eng::SceneObject* parent) {
    eng::ParticleEffect* effect = IdleEffect(listParCoins);
    if (!effect || !parent) return;
    eng::SceneObject& o = effect->Object();
    o.SetParent(parent, false);
    o.SetLocalPosition(eng::Vec3(0.0f));
    o.SetShown(true);
    effect->Play();
}

void HighItemsController::PlayEatEffect(const std::vector<eng::Ref<eng::SceneObject>>& pool, eng::Vec3 point,
                                        bool coin) {
    eng::ParticleEffect* effect = IdleEffect(pool);
    if (!effect) return;
    eng::SceneObject& o = effect->Object();
    o.SetPosition(point);
    o.SetShown(true);
    o.SendMessage("SetTypeEffect", coin);
    effect->Play();
}

void HighItemsController::PlayEffectEatCoins(eng::Vec3 point) {
    PlayEatEffect(listParEatCoins, point, true);
}

void HighItemsController::PlayEffectEatItems(eng::Vec3 point) {
    PlayEatEffect(listParEatItems, point, false);
}

eng::SceneObject* HighItemsController::NewestPiece() {
    // Looked up on first use, and again whenever the reference has gone empty. Without a shown
    // piece the caller leaves the thing under its present parent.
    if (!terrain_) terrain_ = TerrainController::In(Object().GetWorld());
    TerrainController* terrain = terrain_.Get();
    if (!terrain || terrain->listShowTerrain.empty()) return nullptr;
    return terrain->listShowTerrain.back().Get();
}

void HighItemsController::LayAt(eng::SceneObject& thing, eng::Vec3 at) {
    thing.SetShown(true);
    // The place must be set before CallStart, which judges the item by its depth. CallStart may
    // hide the thing again, so being laid does not guarantee that it stays shown.
    thing.SetPosition(at);
    if (auto* item = thing.GetComponent<ItemInformation>()) item->CallStart();
    // It travels with the track from here on.
    if (eng::SceneObject* piece = NewestPiece()) thing.SetParent(piece, true);
}

int HighItemsController::DrawCoinsInLane() const {
    return eng::Random::Range(RoundEven(rangeChange.x), RoundEven(rangeChange.y));
}

void HighItemsController::OnPhysicsStep() {
    if (Modules::statusGame != StatusGame::play) return;
    if (!FlightOn()) {
        // Clears the pools once after a flight; the flag keeps the following steps on the ground
        // from doing it again.
        if (!lockAllItem) {
            ResetAllItems();
            lockAllItem = true;
        }
        return;
    }
    lockAllItem = false;
    if (listCoins.empty()) return;
    if (oldIndexCoins < 0 || oldIndexCoins >= static_cast<int>(listCoins.size())) oldIndexCoins = 0;
    eng::SceneObject* last = listCoins[static_cast<size_t>(oldIndexCoins)].Get();
    if (!last) return;
    // The coin laid last is the trail's only anchor. If it is hidden, there is no depth to measure
    // the spacing from, so the trail begins afresh at the far depth.
    if (!last->IsShown()) {
        // The trail starts.
        LayAt(*last, {5.0f * static_cast<float>(indexLane), heighItems, farMaxItems});
        totalCoinLane = DrawCoinsInLane();
        runCoinLane = 1;
        return;
    }
    // With the defaults, the next coin waits until the last one is at 45 or nearer (50 - 5).
    if (last->Position().z > farMaxItems - distance) return;
    int next = -1;
    for (size_t i = 0; i < listCoins.size() && next < 0; ++i)
        if (IsFree(listCoins[i])) next = static_cast<int>(i);
    if (next < 0) return;
    float x = 5.0f * static_cast<float>(indexLane);
    if (oldLane != indexLane) {
        // One coin halfway between the two lanes.
        x = 2.5f * static_cast<float>(indexLane != 0 ? indexLane : oldLane);
        oldLane = indexLane;
    }
    LayAt(*listCoins[static_cast<size_t>(next)], {x, heighItems, farMaxItems});
    oldIndexCoins = next;
    ++runCoinLane;
    // The lower end of the range is used because a lane's drawn total may be no longer than that:
    // 15 gives 7.5, rounded to 8, which is reached in a lane of any drawn length.
    if (runCoinLane == RoundEven(0.5f * rangeChange.x)) LayPowerUps();
    if (runCoinLane >= totalCoinLane) ChangeLane();
}

void HighItemsController::LayPowerUps() {
    const int r = eng::Random::Range(0, 100);
    // A jumper flight passes whatever the roll, and below it asks for two items and may also get
    // the jetpack and hoverbike.
    if (r >= percentItems && !Modules::useJumper) return;
    candidates_.clear();
    for (const auto& ref : listItems) {
        eng::SceneObject* o = ref.Get();
        if (!o || o->IsShown()) continue;
        if (!Modules::useJumper) {
            const auto* item = o->GetComponent<ItemInformation>();
            if (item && (item->typeItem == TypeItems::jetpack || item->typeItem == TypeItems::hoverbike))
                continue;
        }
        candidates_.push_back(o);
    }
    const int count = Modules::useJumper ? 2 : eng::Random::Range(1, 3);
    int lanes[2] = {0, 0};
    if (count == 2) {
        if (candidates_.size() < 2) return;
        // Two items take both lanes the trail is not in: a trail in -1 leaves 0 and 1, a trail in
        // 0 leaves -1 and 1.
        lanes[0] = indexLane == -1 ? 0 : -1;
        lanes[1] = indexLane == 1 ? 0 : 1;
    } else {
        if (candidates_.empty()) return;
        lanes[0] = indexLane != 0 ? 0 : (eng::Random::Range(0, 2) == 0 ? -1 : 1);
    }
    for (int i = 0; i < count; ++i) {
        const size_t pick = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(candidates_.size())));
        eng::SceneObject* item = candidates_[pick];
        // Taken out so that the second draw cannot pick the same item; the list was checked above
        // to hold enough for both.
        candidates_.erase(candidates_.begin() + static_cast<long>(pick));
        LayAt(*item, {5.0f * static_cast<float>(lanes[i]), heighItems, farMaxItems});
    }
}

void HighItemsController::ChangeLane() {
    oldLane = indexLane;
    indexLane = indexLane != 0 ? 0 : (eng::Random::Range(0, 2) == 0 ? -1 : 1);
    totalCoinLane = DrawCoinsInLane();
    // Starts at 1, not 0, so a total of 15 gives 14 more coins after a change, the halfway one
    // included.
    runCoinLane = 1;
}

}  // namespace zd
