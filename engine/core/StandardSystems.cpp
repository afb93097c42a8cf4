#include "engine/core/StandardSystems.h"

#include "engine/core/World.h"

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
    (void)world;
    (void)owned;
}

}  // namespace eng
