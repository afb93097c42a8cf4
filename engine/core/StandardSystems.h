#pragma once
// The engine services every World has (physics, interface input, HTTP, animation, audio).

#include <memory>
#include <vector>

namespace eng {

class System;
class World;

// Adds the standard systems to the world, in the order they run within each frame point.
void InstallStandardSystems(World& world, std::vector<std::unique_ptr<System>>& owned);

}  // namespace eng
