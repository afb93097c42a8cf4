#include <cstdio>

#include "app/Commands.h"

namespace app {

int RunSim(Args) {
    std::fputs("zandeck sim: not available in this build yet\n", stderr);
    return 2;
}

}  // namespace app
