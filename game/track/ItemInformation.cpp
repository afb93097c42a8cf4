/*
 * Runs a collectable from the laying of its piece until it falls behind the runner. CallStart
 * filters by game state, rolls the chance of showing, prepares the model and sets the item live;
 * physics steps then spin the model, hide the item once it is far enough back, and try the shine
 * for coins and air items. ResetItem ends the live state, after which steps do nothing until
 * CallStart succeeds again.
 */
#include "game/track/ItemInformation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/track/HighItemsController.h"
#include "game/track/MoveToMagnet.h"
#include "game/track/RestartAlternative.h"

namespace zd {

namespace {

void ShowChildren(eng::SceneObject& o) {
    for (size_t i = 0; i < o.ChildCount(); ++i)
        o.Child(i)->SetShown(true);
}

bool FlightOn() {
    return Modules::useJumper || Modules::useRocket || Modules::useCable;
}

}  // namespace

bool ItemInformation::RevealsNear() const {
    return typeItem == TypeItems::coin || heightItem;
}

void ItemInformation::CallStart() {
    eng::SceneObject& self = Object();
    // An item refused by these tests leaves its place empty; the alternative gets its turn only
    // when the percentage roll below fails.
    bool keep = Modules::gameGuide != "YES" && AllowedByStatus(self.Position().z);
    if (keep && (Modules::useRocket || Modules::useCable) && !heightItem) keep = false;
    if (keep && typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) keep = false;
    if (keep && typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty()) keep = false;
    if (!keep) {
        self.SetShown(false);
        return;
    }
    if (eng::Random::Range(0, 100) >= percentShow) {
        if (eng::SceneObject* other = objectOther.Get()) RestartAlternative(*other);
        self.SetShown(false);
        return;
    }
    if (RevealsNear()) {
        ShowChildren(self);
        checkShowItems = true;
    } else if (typeItem == TypeItems::challenge) {
        if (!TakeChallengeModel()) {
            self.SetShown(false);
            return;
        }
    } else if (typeItem == TypeItems::missions) {
        if (!TakeMissionModel()) {
            self.SetShown(false);
            return;
        }
    }
    startNow = true;
}

bool ItemInformation::TakeChallengeModel() {
    // The next letter to collect; with every letter collected there is none to show.
    const size_t n = Modules::listTextColect.size();
    // The number of letters collected is also the index of the next one: with 2 collected, index 2
    // is the third letter.
    if (n >= Modules::listTextRequire.size()) return false;
    valueText = Modules::listTextRequire[n];
    indexText = static_cast<int>(n);
    for (const auto& entry : Modules::listChallenge) {
        if (entry.value != valueText) continue;
        // The first entry with this letter settles it; without a model the item is hidden, even if
        // a later entry has the same letter.
        if (!entry.model) return false;
        ReplaceModel(*entry.model);
        return true;
    }
    return false;
}

bool ItemInformation::TakeMissionModel() {
    const int i = Modules::indexItemMissions;
    if (i < 0 || i >= static_cast<int>(Modules::listMissions.size())) return false;
    const auto& model = Modules::listMissions[static_cast<size_t>(i)].model;
    if (!model) return false;
    ReplaceModel(*model);
    return true;
}

void ItemInformation::ReplaceModel(const eng::SceneObject& model) {
    eng::World& world = Object().GetWorld();
    // Each laying that takes a model clones a new one, so the previous copy has to go or models
    // would pile up under the item. meshShow then points at the new copy, which is the one that
    // spins.
    if (eng::SceneObject* old = meshShow.Get()) world.Destroy(old);
    eng::SceneObject* copy = world.Clone(model, &Object(), false);
    copy->SetLocalPosition(eng::Vec3(0.0f));
    copy->SetShown(true);
    meshShow = copy;
}

void ItemInformation::ResetItem() {
    startNow = false;
    if (eng::SceneObject* mesh = meshShow.Get()) mesh->SetLocalRotation(eng::Quat(1, 0, 0, 0));
}

void ItemInformation::OnPhysicsStep() {
    if (!startNow) return;
    eng::SceneObject& self = Object();
    if (eng::SceneObject* mesh = meshShow.Get(); mesh && mesh->IsShown() && speedRotate != 0)
        mesh->SetLocalRotation(mesh->LocalRotation() * StepSpin());
    const float z = self.Position().z;
    // Items are hidden for being behind only during play, while the spin above runs in other game
    // states too.
    if (Modules::statusGame == StatusGame::play && z <= -Modules::rangeHireBack) {
        self.SetShown(false);
        return;
    }
    if (checkShowItems) TryReveal(z);
}

eng::Quat ItemInformation::StepSpin() {
    // The same turn every step while the speed holds: worked out once, not per coin per step.
    const float step = eng::Time::FixedDelta();
    // Exact comparison is enough, since the values are only copied. The stored step starts at 0,
    // so the first real step works out the turn; at 50 degrees per second and a step of 0.02 s it
    // is 1 degree.
    if (speedRotate != spinSpeed_ || step != spinStep_) {
        spinSpeed_ = speedRotate;
        spinStep_ = step;
        spin_ = glm::angleAxis(speedRotate * step * eng::kDegToRad, eng::Vec3(0, 1, 0));
    }
    return spin_;
}

void ItemInformation::TryReveal(float z) {
    // The cheap tests first: most items are still far off, and the magnet's look-up is a search.
    const bool allowed = heightItem ? FlightOn() : !(Modules::useRocket || Modules::useCable);
    if (!allowed || z > Modules::rangeShowCoin) return;
    if (GetComponent<MoveToMagnet>()) return;
    const eng::SceneObject* hero = Modules::mainCharacter.Get();
    // An item level with the runner or already passed gets no shine; without a runner, depth 0
    // stands in.
    if (z <= (hero ? hero->Position().z : 0.0f)) return;
    // Only the shine depends on the effect setting and on play; the reveal is completed either
    // way.
    if (Modules::reducedEffect < 2 && Modules::statusGame == StatusGame::play) {
        if (eng::SceneObject* others = Modules::poolOthers.Get())
            if (auto* high = others->GetComponent<HighItemsController>()) high->PlayEffectCoin(&Object());
    }
    ShowChildren(Object());
    // Keeps the shine to once per laying; CallStart sets the flag again.
    checkShowItems = false;
}

}  // namespace zd
