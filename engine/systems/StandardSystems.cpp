#include "engine/core/StandardSystems.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
template <class T>
void Install(World& world, std::vector<std::unique_ptr<System>>& owned) {
    owned.push_back(std::make_unique<T>());
    world.AddSystem(owned.back().get());
}
}  // namespace

void InstallStandardSystems(World& world, std::vector<std::unique_ptr<System>>& owned) {
    // One line per engine module, in this order: physics, interface, HTTP, animation, audio.
    Install<PhysicsWorld>(world, owned);
    Install<UiSystem>(world, owned);
    Install<Http>(world, owned);
    Install<AnimationSystem>(world, owned);
    Install<AudioSystem>(world, owned);
}

}  // namespace eng
