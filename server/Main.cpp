// zandeck-server: the game's score, leaderboard, missions and promotion server.

#include "server/CommandLine.h"

int main(int argc, char** argv) {
    return zds::CommandLine::Parse(argc, argv).Run();
}
