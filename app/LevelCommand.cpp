#include <cstdio>

#include "app/Commands.h"

namespace app {

int RunLevel(Args) {
    std::fputs("zandeck level: not available in this build yet\n", stderr);
    return 2;
}

}  // namespace app
