/*
 * Clones objectCheck, when set, under its own object on start.
 */
#include "game/runner/AddChangeMesh.h"

#include "engine/core/World.h"

namespace zd {

void AddChangeMesh::OnStart() {
    if (objectCheck) GetWorld().Clone(*objectCheck, &Object(), false);
}

}  // namespace zd
