#include "game/state/Modules.h"

// Bodies follow; these keep callers linking meanwhile.
namespace zd {

void Modules::ResetMissions() {
}
void Modules::ResetChallenge() {
}
void Modules::UpdateValueMissions() {
}
void Modules::UpdateValueChallenge() {
}
void Modules::BonusMissionsChallenge(int, std::string_view, int, eng::Vec3) {
}
void Modules::CollectItemMissions() {
}
void Modules::CollectItemChallenge(std::string_view, int) {
}

}  // namespace zd
