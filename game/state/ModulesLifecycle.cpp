#include "game/state/Modules.h"

// Bodies follow; these keep callers linking meanwhile.
namespace zd {

void Modules::ResetGame() {
}
void Modules::RebornGame() {
}
bool Modules::HandleReborn() {
    return false;
}
void Modules::ReBornGameAfterVid() {
}
void Modules::ShowBonusFirst() {
}
void Modules::HandleGameOver() {
}
void Modules::RewardKeysSkis() {
}
void Modules::UpdateIndexRunTerrain() {
}

}  // namespace zd
