#include "game/track/TerrainInformation.h"

#include "game/track/BarrierController.h"
#include "game/track/ItemInformation.h"

namespace zd {

void TerrainInformation::GetStart() {
}
void TerrainInformation::Restart(bool) {
}
void TerrainInformation::OnFrame() {
}
void TerrainInformation::RestoreInstead(size_t) {
}
void TerrainInformation::RestoreDisplay(size_t) {
}

}  // namespace zd
