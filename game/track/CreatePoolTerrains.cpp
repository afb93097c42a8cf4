#include "game/track/CreatePoolTerrains.h"

namespace zd {

void CreatePoolTerrains::CallStart() {
}
float CreatePoolTerrains::GetPercent() const {
    return 0;
}
void CreatePoolTerrains::OnCreate() {
}
void CreatePoolTerrains::OnPhysicsStep() {
}
eng::SceneObject* CreatePoolTerrains::FindTemplate(const std::string&) const {
    return nullptr;
}
void CreatePoolTerrains::MakeOneClone() {
}

}  // namespace zd
