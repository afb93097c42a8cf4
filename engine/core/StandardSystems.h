#pragma once
// The engine services every World has (physics, interface input, HTTP, animation, audio).
// Declared here, where World calls it, and defined above core (engine/systems/), so that core
// includes none of the modules it installs.

#include <memory>
#include <vector>

namespace eng {

class System;
class World;

// Adds the standard systems to the world, in the order they run within each frame point.
void InstallStandardSystems(World& world, std::vector<std::unique_ptr<System>>& owned);

}  // namespace eng
