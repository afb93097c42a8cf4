// zandeck-server: the game's score, leaderboard, missions and promotion server.

#include <cstdio>
#include <cstring>

#include "engine/device/BuildInfo.h"
#include "server/CommandLine.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("zandeck-server %s\n", eng::BuildInfo::Identity());
        return 0;
    }
    return zds::CommandLine::Parse(argc, argv).Run();
}
