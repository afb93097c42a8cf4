#include <cstdio>
#include <string>

#include "game/tools/Replay.h"

namespace app {

int RunReplayWindow(const zd::Replay&, const std::string&) {
    std::fputs("zandeck replay: this build has no window; add --headless\n", stderr);
    return 2;
}

}  // namespace app
