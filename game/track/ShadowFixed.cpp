#include "game/track/ShadowFixed.h"

namespace zd {

void ShadowFixed::RemoveShadow() {
}
void ShadowFixed::SetActiveShadow(bool) {
}
void ShadowFixed::OnFrame() {
}

}  // namespace zd
