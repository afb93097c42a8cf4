#include "game/track/ItemInformation.h"

namespace zd {

void ItemInformation::CallStart() {
}
void ItemInformation::ResetItem() {
    startNow = false;
}
void ItemInformation::OnPhysicsStep() {
}

}  // namespace zd
