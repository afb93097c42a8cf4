#include "game/track/ChangeHeightFog.h"

namespace zd {

void ChangeHeightFog::ResetValue() {
}
void ChangeHeightFog::OnPhysicsStep() {
}

}  // namespace zd
