#include "game/track/BonusRoadDown.h"

namespace zd {

void BonusRoadDown::StartTrap() {
}
void BonusRoadDown::OnShow() {
}
void BonusRoadDown::OnContactBegin(const eng::Contact&) {
}
void BonusRoadDown::OnFrame() {
}

}  // namespace zd
