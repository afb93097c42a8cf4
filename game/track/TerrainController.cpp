#include "game/track/TerrainController.h"

#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainInformation.h"

namespace zd {

void TerrainController::ResetTerrain() {
}
void TerrainController::SetNewScene(int) {
}
void TerrainController::SetBonusScene() {
}
eng::Vec4 TerrainController::GetPointRunTerrain() {
    return eng::Vec4(0.0f);
}
void TerrainController::AddNewTerrain(bool) {
}
void TerrainController::GetListCodeTerrainNow() {
}
void TerrainController::UpdateSpeedMap() {
}
void TerrainController::UpdateSpeedBack() {
}
void TerrainController::CreateEffectAvatar(std::shared_ptr<eng::Sprite>, std::string_view) {
}
void TerrainController::OnStart() {
}
void TerrainController::OnLateFrame() {
}

}  // namespace zd
