#pragma once
// A PostgreSQL server of the test's own: a fresh cluster in a temporary folder, reachable on
// a Unix socket only, stopped and removed at the end. initdb refuses to run as root, so a root
// test (CI) runs the server tools as the "postgres" user.

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/server/ServerProcess.h"

namespace zdtest {

class ThrowawayPostgres {
public:
    ThrowawayPostgres() : folder("pg") {
        const std::string bin = Bin();
        if (bin.empty() || folder.path.empty()) {
            error = "no PostgreSQL server programs (package postgresql-15)";
            return;
        }
        asRoot = geteuid() == 0;
        if (asRoot) {
            const passwd* pw = getpwnam("postgres");
            if (!pw) {
                error = "running as root and there is no postgres user";
                return;
            }
            if (chown(folder.path.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
                error = "cannot hand the folder to postgres";
                return;
            }
        }
        const std::string data = (folder.path / "data").string();
        auto init = Tool({bin + "/initdb", "-D", data, "-A", "trust", "-U", "zd", "--no-sync", "-E", "UTF8"});
        if (init.status != 0) {
            error = "initdb failed: " + init.err;
            return;
        }
        const std::string options = "-k " + folder.path.string() +
                                    " -p 5432 -c listen_addresses='' -c fsync=off " +
                                    "-c max_connections=100 -c shared_buffers=32MB";
        auto start = Tool({bin + "/pg_ctl", "-D", data, "-o", options, "-l", (folder.path / "log").string(),
                           "-w", "-t", "60", "start"});
        if (start.status != 0) {
            error = "pg_ctl start failed: " + start.err + start.out;
            return;
        }
        started = true;
        url = "postgresql:///postgres?host=" + folder.path.string() + "&port=5432&user=zd";
    }

    ~ThrowawayPostgres() { Stop(); }

    // A server's arguments with this database as its store.
    std::vector<std::string> ServerArgs(std::vector<std::string> args) const {
        args.insert(args.end(), {"--db", url});
        return args;
    }

    void Stop() {
        if (started)
            Tool({Bin() + "/pg_ctl", "-D", (folder.path / "data").string(), "-m", "immediate", "-w", "stop"});
        started = false;
    }

    bool Ready() const { return started; }
    std::string url;
    std::string error;

private:
    static std::string Bin() {
        for (const char* dir :
             {"/usr/lib/postgresql/15/bin", "/usr/lib/postgresql/16/bin", "/usr/lib/postgresql/17/bin"})
            if (std::filesystem::exists(std::string(dir) + "/initdb")) return dir;
        return "";
    }

    CommandResult Tool(std::vector<std::string> args) {
        if (asRoot) args.insert(args.begin(), {"/usr/sbin/runuser", "-u", "postgres", "--"});
        // The captured output goes where the tool's user may write.
        return RunProgram(args, folder.path);
    }

    TempFolder folder;
    bool asRoot = false;
    bool started = false;
};

}  // namespace zdtest
