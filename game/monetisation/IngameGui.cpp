/*
 * Sets the shared level start count back to one on start.
 */
#include "game/monetisation/IngameGui.h"

namespace zd {

void IngameGui::OnStart() {
    level_start_count = 1;
}

}  // namespace zd
