#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

#include "app/Commands.h"
#include "content/MainScene.h"
#include "engine/device/BuildInfo.h"

namespace {

void PrintUsage() {
    std::puts(
        "usage:\n"
        "  zandeck                                   play in a window\n"
        "  zandeck --screenshot FILE.png [--frames N] draw the main scene offscreen and write a PNG\n"
        "  zandeck --headless --frames N --seed S    run the main scene N frames without a window\n"
        "  zandeck sim [--seed N] [--script FILE|-] [--autopilot] [--seconds S] [--json] [--data-dir DIR] "
        "[--record FILE]\n"
        "      [--screen WxH] [--language N] [--screenshot FILE.png]  (N: the scene texts' language, 0-10)\n"
        "  zandeck replay FILE [--headless]          watch a recorded game again (or print its outcome)\n"
        "  zandeck level replace PIECE_FILE [--out FILE] [--dry-run]\n"
        "  zandeck level check\n"
        "  zandeck --version                         print the version, build and content folder\n"
        "common options: --data-dir DIR (where saves go), --content-dir DIR (the game's data files),\n"
        "  --server URL (the score and missions server; the game and sim), --help\n"
        "advertising (window and sim): --remove-ads, --no-rewarded, --sponsor-seconds S\n"
        "start-up scene (consent, loading bar) for sim and --screenshot: --startup");
}

// Matches whole words in any position, even a word that is meant as the value of another option.
bool HasFlag(std::span<char*> args, std::string_view flag) {
    for (char* a : args)
        if (flag == a) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::span<char*> args(argv + 1, static_cast<size_t>(argc > 0 ? argc - 1 : 0));
    if (HasFlag(args, "--help") || HasFlag(args, "-h")) {
        PrintUsage();
        return 0;
    }
    if (args.size() == 1 && std::string_view(args[0]) == "--version") {
        std::printf("zandeck %s\ncontent: %s\n", eng::BuildInfo::Identity(), zd::DefaultContentDir().c_str());
        return 0;
    }
    if (!args.empty() && std::string_view(args[0]) == "sim") return app::RunSim(args.subspan(1));
    if (!args.empty() && std::string_view(args[0]) == "replay") return app::RunReplay(args.subspan(1));
    if (!args.empty() && std::string_view(args[0]) == "level") return app::RunLevel(args.subspan(1));
    if (HasFlag(args, "--headless")) return app::RunHeadless(args);
    return app::RunDesktop(args);
}
