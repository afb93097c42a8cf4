#pragma once
// Shows the object an obstacle or item gives way to and restarts it: an obstacle decides
// itself, an item decides itself, and a plain group restarts each of its items.

namespace eng {
class SceneObject;
}

namespace zd {

void RestartAlternative(eng::SceneObject& other);

// Whether a laid obstacle or item may stay, by game status, before its own chance: a standing
// runner keeps the stretch just ahead of it clear. `nearEnd` is the thing's end nearest the runner.
bool AllowedByStatus(float nearEnd);

}  // namespace zd
