// The game's page. The page's script calls main with the words of its address's query, once
// the content's files are loaded: "?sim&--seed&7&--autopilot" runs the command-line program's
// "zandeck sim --seed 7 --autopilot" (what it prints goes to the page's log and to
// window.zandeck.lines, where tests read it); any other query plays the game on the page's
// canvas (app/web/WebGame.h), "?" alone as a player opens it.

#include <cstdio>
#include <span>
#include <string_view>

#include "app/Commands.h"
#include "app/web/WebGame.h"

int main(int argc, char** argv) {
    std::span<char*> args(argv + 1, static_cast<size_t>(argc > 0 ? argc - 1 : 0));
    if (!args.empty() && std::string_view(args[0]) == "sim") {
        const int status = app::RunSim(args.subspan(1));
        std::printf("exit = %d\n", status);
        std::fflush(stdout);
        return status;
    }
    return app::RunWebGame(args);
}
