#include <cstdio>

#include "app/Commands.h"

namespace app {

int RunDesktop(Args) {
    std::fputs("zandeck: the windowed game is not available in this build yet; try --headless or sim\n", stderr);
    return 2;
}

}  // namespace app
