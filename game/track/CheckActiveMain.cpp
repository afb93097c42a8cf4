#include "game/track/CheckActiveMain.h"

namespace zd {

void CheckActiveMain::OnShow() {
}
void CheckActiveMain::OnHide() {
}

}  // namespace zd
