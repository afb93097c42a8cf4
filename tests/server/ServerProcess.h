#pragma once
// A real zandeck-server started for a test: its own data folder, a free loopback port (read
// back from its first line of output), stopped with SIGTERM at the end.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifndef ZD_SERVER_BINARY
#define ZD_SERVER_BINARY "zandeck-server"
#endif

namespace zdtest {

// A folder removed at the end; `name` makes it easy to find when a test leaves it behind.
class TempFolder {
public:
    explicit TempFolder(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / ("zd-" + name + "-XXXXXX")).string();
        path = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

struct CommandResult {
    int status = -1;
    std::string out, err;
};

// Starts a program (args[0] its path) with its standard output and error going to files.
inline pid_t Spawn(const std::vector<std::string>& args, const std::filesystem::path& outFile,
                   const std::filesystem::path& errFile) {
    std::fflush(nullptr);  // or the child writes out the parent's buffered output again
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (!freopen(outFile.c_str(), "w", stdout) || !freopen(errFile.c_str(), "w", stderr)) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Runs a program to its end with the given arguments; standard output and error captured.
inline CommandResult RunProgram(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
    const auto outFile = scratch / "cmd.out", errFile = scratch / "cmd.err";
    const pid_t pid = Spawn(args, outFile, errFile);
    CommandResult r;
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto slurp = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    r.out = slurp(outFile);
    r.err = slurp(errFile);
    return r;
}

class ServerProcess {
public:
    // `args` come after the listen address and data folder (a --db overrides the folder's file).
    explicit ServerProcess(const std::filesystem::path& dataDir, std::vector<std::string> args = {},
                           const std::string& name = "server")
        : log(dataDir / (name + ".out")), errors(dataDir / (name + ".err")) {
        std::vector<std::string> all = {ZD_SERVER_BINARY, "--listen", "127.0.0.1:0", "--data-dir",
                                        dataDir.string()};
        all.insert(all.end(), args.begin(), args.end());
        pid = Spawn(all, log, errors);
        // Up to 30 s for the first line (a cold PostgreSQL store migrates first).
        for (int i = 0; i < 3000 && port == 0; ++i) {
            std::ifstream in(log);
            std::string line;
            if (std::getline(in, line)) {
                const auto colon = line.rfind(':'), space = line.rfind(" (");
                if (line.starts_with("zandeck-server: listening on") && colon != std::string::npos &&
                    space != std::string::npos && line.back() == ')')
                    port = std::atoi(line.substr(colon + 1, space - colon - 1).c_str());
            }
            if (port == 0) {
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid) {
                    pid = -1;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }
    ~ServerProcess() { Stop(); }

    bool Running() const { return port != 0 && pid > 0; }
    int Port() const { return port; }
    int Pid() const { return pid; }

    // SIGTERM, then the exit status (-1 when it had to be killed or never ran).
    int Stop() {
        if (pid <= 0) return exitStatus;
        kill(pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 1500; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return exitStatus;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        pid = -1;
        return exitStatus = -1;
    }

    std::string Output() const { return Slurp(log); }
    std::string Errors() const { return Slurp(errors); }

private:
    static std::string Slurp(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path log, errors;
    pid_t pid = -1;
    int port = 0;
    int exitStatus = -1;
};

}  // namespace zdtest
