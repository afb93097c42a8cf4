#include "game/state/Modules.h"

// Bodies follow; these keep callers linking meanwhile.
namespace zd {

void Modules::SetPanelShowItem(TypeItems, SpritePtr) {
}
void Modules::ShowPanelEffectAddPoint(int, eng::Vec3, eng::SceneObject*, float) {
}
void Modules::ShowMessageBonusRoad(int) {
}
void Modules::ShowMessageWinLose(int, std::string_view, int) {
}

}  // namespace zd
