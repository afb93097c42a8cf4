/*
 * Folds the play state into one 64-bit value by threading a running hash through three steps in a
 * fixed order: registry fields, then the runner, then the world's colliders. Each step takes the
 * hash so far and returns it extended, and none of them changes the game state it reads.
 */
#include "app/sim/PlayHash.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/StateHash.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"
#include "game/state/ModulesFields.h"

namespace app::sim {

namespace {

using eng::StateHash;

// Registry members that only colour what is drawn.
bool LooksOnly(std::string_view name) {
    return name == "colorListLine";
}

template <class T>
uint64_t MixValue(uint64_t h, const T& v) {
    // Hashes the raw bytes of the object, so T should be a plain value without padding or
    // pointers, whose bytes could differ between equal states.
    return StateHash::Mix(h, &v, sizeof v);
}

uint64_t MixRegistry(uint64_t h) {
    std::string value;
    for (std::string_view name : zd::ModulesFieldNames()) {
        // A field that can't be read as text is skipped whole, its name included.
        if (LooksOnly(name) || !zd::GetModulesField(name, value)) continue;
        h = StateHash::Mix(h, name);
        h = StateHash::Mix(h, value);
    }
    return h;
}

uint64_t MixRunner(uint64_t h) {
    const eng::SceneObject* runner = zd::Modules::mainCharacter.Get();
    // A missing runner mixes in a fixed marker in place of the runner's fields.
    if (!runner) return StateHash::Mix(h, "no runner");
    h = MixValue(h, runner->Position());
    if (const auto* hero = runner->GetComponent<zd::HeroController>()) {
        h = MixValue(h, hero->statusHero);
        h = MixValue(h, hero->numberLaneNew);
        h = MixValue(h, hero->speedJump);
        h = MixValue(h, hero->isDown);
    }
    if (const auto* body = runner->GetComponent<eng::Body>()) h = MixValue(h, body->velocity);
    return h;
}

uint64_t MixColliders(uint64_t h, const eng::World& world) {
    std::vector<eng::Collider*> all;
    // Colliders are mixed in the order this walk finds them, without sorting.
    for (const eng::SceneObject* root : world.Roots())
        root->GetComponentsInChildren(all, true);
    for (const eng::Collider* c : all) {
        const eng::SceneObject& o = c->Object();
        h = StateHash::Mix(h, o.name);
        const bool awake = c->IsActive() && o.IsShown();
        h = MixValue(h, awake);
        // A sleeping collider adds just its name and the false flag, so moving or resizing it
        // leaves the hash alone.
        if (!awake) continue;
        h = MixValue(h, o.Position());
        h = MixValue(h, c->center);
        h = MixValue(h, c->size);
        h = MixValue(h, c->isTrigger);
    }
    return h;
}

}  // namespace

uint64_t PlayHash::Of(const eng::World& world) {
    uint64_t h = StateHash::kSeed;
    h = MixRegistry(h);
    h = MixRunner(h);
    return MixColliders(h, world);
}

}  // namespace app::sim
