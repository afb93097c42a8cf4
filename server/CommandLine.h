#pragma once
// zandeck-server [options] [missions|challenges add|list|remove ... | check]

#include <optional>
#include <string>
#include <vector>

#include "server/ServerConfig.h"

namespace zds {

class CommandLine {
public:
    ServerConfig config;
    std::vector<std::string> words;  // the command and its arguments, options taken out
    std::string error;               // set when the line cannot be used

    static CommandLine Parse(int argc, char** argv);
    static const char* Usage();
    // Runs the command (or the server when there is none); the process's exit status.
    int Run();

private:
    int Serve();
    int Missions();
    int Challenges();
    int Check();
    int EventCounts();
};

}  // namespace zds
