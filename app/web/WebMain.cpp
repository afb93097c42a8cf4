// The game's page. The page's script calls main with the words of its address's query
// ("?sim&--seed&7&--autopilot" runs the command-line program's "zandeck sim --seed 7
// --autopilot"), once the content's files are loaded; what the program prints goes to the
// page's log and to window.zandeck.lines, where tests read it.

#include <cstdio>
#include <span>
#include <string_view>

#include "app/Commands.h"

int main(int argc, char** argv) {
    std::span<char*> args(argv + 1, static_cast<size_t>(argc > 0 ? argc - 1 : 0));
    if (!args.empty() && std::string_view(args[0]) == "sim") {
        const int status = app::RunSim(args.subspan(1));
        std::printf("exit = %d\n", status);
        std::fflush(stdout);
        return status;
    }
    std::puts("usage: index.html?sim&--seed&N&--autopilot (the command-line program's sim)");
    return 2;
}
