// Scene and sound helpers shared by many scripts.

#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/anim/StateMachine.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/runner/HeroController.h"
#include "game/state/ItemAddHero.h"
#include "game/state/Modules.h"
#include "game/ui/main/ButtonItemBuy.h"
#include "game/ui/main/PageMainGame.h"

namespace zd {
namespace {

// Name of the spine bone in a character's skeleton: a worn jetpack hangs on it whatever the
// item's own placement says.
constexpr std::string_view kSpineBone = "Spine";

// Searches the skeleton under the hero's AnimatorHero object. Any missing link gives null, and
// SetModelUseItem then keeps the bone named by the item's setup.
eng::SceneObject* SpineBoneOfRunner() {
    eng::SceneObject* runner = Modules::mainCharacter.Get();
    if (!runner) return nullptr;
    auto* hero = runner->GetComponent<HeroController>();
    if (!hero || !hero->AnimatorHero) return nullptr;
    return Modules::GetChildGameObject(&hero->AnimatorHero->Object(), kSpineBone);
}

}  // namespace

// Adds the upgrade bonus to both ends of the item's base range, so an upgrade shifts the range
// without widening it. For instance a base of {10, 12} with timeAddPerLevel 2 and level 3 gives
// {16, 18}. Kinds without a case, hoverboard among them, use the ski values.
eng::Vec2 Modules::GetTimeItemUse(TypeItems codeItem) {
    eng::Vec2 range = timeUseSkis;
    int level = levelUpgradeSkis;
    switch (codeItem) {
        case TypeItems::sneaker:
            range = timeUsePower, level = levelUpgradePower;
            break;
        case TypeItems::magnet:
            range = timeUseMagnet, level = levelUpgradeMagnet;
            break;
        case TypeItems::jetpack:
            range = timeUseRocket, level = levelUpgradeRocket;
            break;
        case TypeItems::xpoint:
            range = timeUseXPoint, level = levelUpgradeXPoint;
            break;
        case TypeItems::hoverbike:
            range = timeUseCable, level = levelUpgradeCable;
            break;
        default:
            break;
    }
    float add = timeAddPerLevel * static_cast<float>(level);
    return {range.x + add, range.y + add};
}

// Uses the fixed step, so the result counts fixed updates and not rendered frames.
int Modules::SecondsToTimePerFrame(int seconds) {
    return SecondsToTimePerFrame(seconds, eng::Time::FixedDelta());
}

int Modules::SecondsToTimePerFrame(int seconds, float stepLength) {
    // Divided in 32-bit float on purpose: 1 / 0.02f is exactly 50 there, one step more in double.
    float steps = std::ceil(static_cast<float>(seconds) / stepLength);
    // Casting a float outside the int range is undefined, so both ends are caught first. The
    // negated form also catches NaN: 0 seconds over a zero step fails this test and gives INT_MAX.
    // The bound is 2 to the power 31, which float holds exactly, unlike INT_MAX.
    if (!(steps < 2147483648.0f)) return INT_MAX;
    if (!(steps > -2147483648.0f)) return INT_MIN;
    return static_cast<int>(steps);
}

// Expects plain decimal digits after an optional minus. Empty text gives 0, which the mission and
// challenge parsing relies on for padded fields. "-12" loses its sign, builds 1 and then 12, and
// is negated at the end.
int Modules::IntParseFast(std::string_view value) {
    // Unsigned so that an over-long text wraps around instead of overflowing.
    bool negative = !value.empty() && value.front() == '-';
    if (negative) value.remove_prefix(1);
    uint32_t result = 0;
    for (char c : value)
        result = result * 10u + static_cast<uint32_t>(static_cast<int>(c) - '0');
    if (negative) result = 0u - result;
    return static_cast<int>(result);
}

// Depth-first search in child order that returns the first match, so a deep match under an earlier
// child wins over a direct child that comes later. The object passed in is not compared itself.
// Null in gives null out, which lets callers skip their own check.
eng::SceneObject* Modules::GetChildGameObject(eng::SceneObject* obj, std::string_view name) {
    if (!obj) return nullptr;
    for (eng::SceneObject* child : obj->Children()) {
        if (child->name == name) return child;
        if (child->ChildCount() > 0)
            if (eng::SceneObject* found = GetChildGameObject(child, name)) return found;
    }
    return nullptr;
}

// Hangs a copy of itemAdd on the bone that its ItemAddHero setup names for codeBody. The copy's
// name is its handle: RemoveModelUseItem and HideModelUseItem find it again by nameItem. Without a
// setup for this body, or without a bone, nothing is created and the result is null.
eng::SceneObject* Modules::SetModelUseItem(eng::SceneObject* tran, std::string_view codeBody,
                                           eng::SceneObject* itemAdd, std::string_view nameItem,
                                           bool autoScale) {
    if (!tran || !itemAdd) return nullptr;
    auto* item = itemAdd->GetComponent<ItemAddHero>();
    const SetupItemBody* setup = item ? item->FindSetup(codeBody) : nullptr;
    if (!setup) return nullptr;

    eng::SceneObject* attach = GetChildGameObject(tran, setup->nameBoneAdd);
    // Only the attach point changes here; the offsets still come from the setup, which is why a
    // jetpack needs one too.
    if (itemAdd->name == "Jetpack")
        if (eng::SceneObject* spine = SpineBoneOfRunner()) attach = spine;
    if (!attach) return nullptr;

    eng::SceneObject* clone =
        tran->GetWorld().Clone(*itemAdd, attach->Position(), eng::Quat(1, 0, 0, 0), attach);
    clone->name = std::string(nameItem);
    // The offsets are relative to the bone, so they are set once the copy hangs under it and
    // replace the placement given to Clone.
    clone->SetLocalPosition(setup->localPoint);
    clone->SetLocalEuler(setup->localAngle);
    if (autoScale) clone->SetLocalScale(clone->LocalScale() * setup->localScale);
    return clone;
}

// Destroys one object per call, the first that the search meets under this name.
void Modules::RemoveModelUseItem(eng::SceneObject* tran, std::string_view nameItem) {
    if (eng::SceneObject* found = GetChildGameObject(tran, nameItem)) found->GetWorld().Destroy(found);
}

// Keeps the object alive and returns it, so the caller can show it again; null means that no such
// name was found.
eng::SceneObject* Modules::HideModelUseItem(eng::SceneObject* tran, std::string_view nameItem) {
    eng::SceneObject* found = GetChildGameObject(tran, nameItem);
    if (found) found->SetShown(false);
    return found;
}

void Modules::SetLayer(eng::SceneObject* parent, std::string_view layerName, bool includeChildren) {
    if (!parent) return;
    parent->layer = eng::Layers::Get(layerName);
    if (!includeChildren) return;
    for (eng::SceneObject* child : parent->Children())
        SetLayer(child, layerName, true);
}

// Starts from the page's original distances and not the current ones, so repeated calls do not add
// up. 50 is neutral, and 30 gives 20 / 10 * 2 = 4 pixels more. Nothing is applied while there is
// no current page.
void Modules::UpdateValueSensitivity() {
    // Higher sensitivity shortens the swipe needed: 60 takes 2 reference pixels off.
    float offset = std::nearbyint(static_cast<float>(50 - valueSensitivity) / 10.0f * 2.0f);
    PageMainGame* page = PageMainGame::Current();
    if (!page) return;
    page->minSwipeDistX = page->originSwipeDistX + offset;
    page->minSwipeDistY = page->originSwipeDistY + offset;
}

// An unchanged value returns at once, so the buttons are walked only when the permission flips.
void Modules::SetAllowHoverbike(bool valueSet) {
    if (allowUseHoverbike == valueSet) return;
    allowUseHoverbike = valueSet;
    eng::SceneObject* buttons = containButtonBuy.Get();
    if (!buttons) return;
    for (eng::SceneObject* child : buttons->Children()) {
        auto* button = child->GetComponent<ButtonItemBuy>();
        if (!button || button->codeItem != ButtonItemBuy::kHeadStart) continue;
        eng::SceneObject* lock = child->FindChild("IconLock");
        if (!lock) continue;
        // The lock object stays shown; its own image and its children are switched instead,
        // opposite to the permission.
        if (auto* image = lock->GetComponent<eng::Image>()) image->SetEnabled(!valueSet);
        for (eng::SceneObject* part : lock->Children())
            part->SetShown(!valueSet);
    }
}

void Modules::RebuildButtonItemBuys() {
    if (PageMainGame* page = PageMainGame::Current()) page->ReCreateButtonItemBuys();
}

// Plays on the first idle player of the pool; when all are busy the sound is dropped, not cut into
// another. Coin sounds are also held at least 0.1 s apart and rise in pitch while they keep
// coming.
void Modules::PlayAudioClipFree(const ClipPtr& audio, bool typeCoin) {
    if (!audio || volumeAction < 1) return;
    float now = eng::Time::Now();
    // A clock behind the saved moments (a new world's) counts as long after them.
    auto within = [now](float since, float seconds) { return now >= since && now - since < seconds; };
    // oldTimePlayCoin is the last coin that found a player, while oldTime is the last one past the
    // 0.1 s gate, played or not. Coins at 1.0, 1.2 and 1.9 s get the lowest pitch, one step more,
    // then the lowest again, because the last gap exceeds 0.5 s.
    if (typeCoin) {
        if (within(oldTimePlayCoin, 0.1f)) return;
        if (oldTime == 0) {
            pitchCoin = minPitchCoin;
        } else if (within(oldTime, 0.5f)) {
            pitchCoin = std::min(pitchCoin + numChangePith, maxPitchCoin);
        } else {
            pitchCoin = minPitchCoin;
        }
        oldTime = now;
    }
    for (const auto& ref : audioSource) {
        eng::SoundPlayer* player = ref.Get();
        if (!player || player->IsPlaying()) continue;
        player->clip = audio;
        // The players are shared, so the pitch is set every time; otherwise a button click could
        // inherit a raised coin pitch.
        player->SetPitch(typeCoin ? pitchCoin : 1.0f);
        if (typeCoin) oldTimePlayCoin = now;
        player->Play();
        return;
    }
}

// Reuses the player on tran if there is one, so a second call replaces the loop instead of
// stacking another. The volume is read from volumeBackground at this moment.
void Modules::PlayAudioClipLoop(const ClipPtr& audio, eng::SceneObject* tran) {
    if (!tran) return;
    auto* player = tran->GetComponent<eng::SoundPlayer>();
    if (!player) player = tran->AddComponent<eng::SoundPlayer>();
    player->clip = audio;
    player->SetVolume(static_cast<float>(volumeBackground));
    player->SetLoop(true);
    player->Play();
}

}  // namespace zd
