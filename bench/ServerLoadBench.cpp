// Loopback load on real zandeck-server processes: 64 keep-alive clients, first /health alone,
// then 90 % list reads and 10 % posts; requests per second and p50/p99 latency, on SQLite and
// on PostgreSQL with one and with two server processes. Then 10,000 idle connections held
// open while the server keeps answering, with its resident memory.
// Every phase is bounded in time and count; all traffic stays on 127.0.0.1.
//   bench_ServerLoadBench [--seconds S] [--clients N] [--no-postgres]

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/HttpClient.h"
#include "tests/server/ServerProcess.h"
#include "tests/server/ThrowawayPostgres.h"

namespace {

using Clock = std::chrono::steady_clock;
// Counted per call of Load, across all its client threads, so a fast server ends a phase by count
// before the clock does.
constexpr int kMaxRequestsPerPhase = 2000000;

struct Figures {
    double perSecond = 0, p50us = 0, p99us = 0;
    long requests = 0, failures = 0;
};

// Everything in a record follows from n, so equal serials give equal records. For n = 3 the id is
// bench-3, the name B3, the score 3 * 7919 = 23757, the country DE (3 divides by three) and win 1.
// 7919 shares no factor with 1000000, so scores do not repeat within a million consecutive
// serials.
zdtest::Fields PostOf(long n) {
    return {{"table", "useZandeck"},
            {"idUser", "bench-" + std::to_string(n)},
            {"name", "B" + std::to_string(n % 997)},
            {"avatar", "Null"},
            {"score", std::to_string((n * 7919) % 1000000)},
            {"country", n % 3 ? "PK" : "DE"},
            {"win", std::to_string(n % 2)},
            {"lose", "0"},
            {"fail", "0"}};
}

// `mixed`: 90 % list reads (world, country, race), 10 % posts; else /health only.
Figures Load(const std::vector<int>& ports, int clients, double seconds, bool mixed) {
    // Post serials start at 1000000, clear of the 0 to 999 that Fill uses. They start there again
    // in the next call, so a second mixed phase on the same database posts the same ids once more.
    std::atomic<long> total{0}, failures{0}, postSerial{1000000};
    // One list per client, all created before the first thread starts. A thread touches only its
    // own list, so no lock is needed, and the lists are merged after the joins.
    std::vector<std::vector<uint32_t>> latencies(static_cast<size_t>(clients));
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    std::vector<std::thread> threads;
    for (int t = 0; t < clients; ++t)
        threads.emplace_back([&, t] {
            // Clients are dealt out over the ports in turn: with two servers, even t goes to the
            // first and odd t to the second. The client object lives as long as its thread.
            zdtest::HttpClient c(ports[static_cast<size_t>(t) % ports.size()]);
            auto& lat = latencies[static_cast<size_t>(t)];
            lat.reserve(200000);
            // The deadline is tested only between requests, so one begun just before it still runs
            // to its end and is counted. Each thread's last, refused pass may also raise total,
            // which is why the figures count latencies instead.
            for (long i = 0; Clock::now() < end && total.fetch_add(1) < kMaxRequestsPerPhase; ++i) {
                const auto t0 = Clock::now();
                zdtest::HttpReply r;
                if (!mixed) {
                    r = c.Get("/health");
                } else if (i % 10 == 9) {
                    r = c.Post("/PostScoreZD.php", PostOf(postSerial.fetch_add(1)));
                } else {
                    // The posts fall on i = 9, 19 and 29 of every thirty, whose remainders by
                    // three are 0, 1 and 2. Each kind of list thus loses one turn and keeps nine
                    // of thirty.
                    const int kind = static_cast<int>(i % 3);
                    if (kind == 0)
                        r = c.Post("/GetScoreZD.php", {{"table", "useZandeck"}, {"limit", "30"}});
                    else if (kind == 1)
                        r = c.Post("/GetScoreCountryZD.php",
                                   {{"table", "useZandeck"}, {"limit", "30"}, {"country", "PK"}});
                    else
                        r = c.Post("/GetDataMultiplayerZD.php", {{"table", "useZandeck"}, {"limit", "30"}});
                }
                // A reply other than 200 still enters the latencies and the request count, so the
                // rate covers failures too.
                if (r.status != 200) ++failures;
                lat.push_back(static_cast<uint32_t>(
                    std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count()));
            }
        });
    for (auto& t : threads)
        t.join();
    // Taken after the joins, so it includes requests that ran past the deadline; dividing by the
    // nominal seconds would overstate the rate.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<uint32_t> all;
    for (auto& l : latencies)
        all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    Figures f;
    f.requests = static_cast<long>(all.size());
    f.failures = failures;
    f.perSecond = all.size() / elapsed;
    // With no samples the percentiles stay 0. With 1000 sorted samples p50 is index 500 and p99
    // index 990.
    if (!all.empty()) {
        f.p50us = all[all.size() / 2];
        f.p99us = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    }
    return f;
}

void Fill(int port) {
    zdtest::HttpClient c(port);
    for (long n = 0; n < 1000; ++n)
        c.Post("/PostScoreZD.php", PostOf(n));
}

void Report(const char* what, const Figures& f) {
    std::printf("  %-34s %9.0f req/s   p50 %7.0f us   p99 %7.0f us   (%ld requests, %ld not 200)\n", what,
                f.perSecond, f.p50us, f.p99us, f.requests, f.failures);
}

// An empty db leaves --db out, which is how main asks for the SQLite run. Each process gets the
// same arguments, so two processes ask for 8 threads apiece.
std::vector<std::string> Args(const std::string& db) {
    std::vector<std::string> a = {"--post-interval", "0", "--address-rate", "0", "--no-access-log",
                                  "--threads",       "8"};
    if (!db.empty()) a.insert(a.end(), {"--db", db});
    return a;
}

// The folder is declared before the servers, so on every way out, the early return included, the
// server objects are destroyed first and the folder last.
void Run(const char* title, const std::string& db, int processes, int clients, double seconds) {
    zdtest::TempFolder dir("bench");
    std::vector<std::unique_ptr<zdtest::ServerProcess>> servers;
    std::vector<int> ports;
    for (int i = 0; i < processes; ++i) {
        servers.push_back(
            std::make_unique<zdtest::ServerProcess>(dir.path, Args(db), "s" + std::to_string(i)));
        if (!servers.back()->Running()) {
            std::printf("%s: server did not start: %s\n", title, servers.back()->Errors().c_str());
            return;
        }
        ports.push_back(servers.back()->Port());
    }
    // Filling through the first port is enough: the run with two processes gives both the same
    // database URL.
    Fill(ports[0]);
    std::printf("%s (%d process%s, %d clients, %.0f s per phase)\n", title, processes,
                processes > 1 ? "es" : "", clients, seconds);
    const Figures health = Load(ports, clients, seconds, false);
    Report("/health", health);
    const Figures mixed = Load(ports, clients, seconds, true);
    Report("90 % lists, 10 % posts", mixed);
    std::printf("  mixed / health throughput: %.2f\n",
                health.perSecond > 0 ? mixed.perSecond / health.perSecond : 0);
    for (auto& s : servers) {
        s->Stop();
        const std::string errors = s->Errors();
        if (errors.find("STORE:") != std::string::npos)
            std::printf("  store errors:\n%s", errors.substr(0, 2000).c_str());
    }
}

// Reads the resident size from Linux's /proc. The 6 skips "VmRSS:", and atol passes over the
// blanks and stops before the unit. A process that is gone, or has no such line, gives -1.
long RssKb(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
    return -1;
}

void IdleConnections(int count) {
    zdtest::TempFolder dir("bench-idle");
    auto args = Args("");
    // The sockets opened below never send a request, so the header timeout has to outlast the
    // connecting, the pause and the load that follow.
    args.insert(args.end(), {"--header-timeout", "120"});
    zdtest::ServerProcess server(dir.path, args);
    if (!server.Running()) return;
    Fill(server.Port());
    // Measured after Fill, so that memory taken for storing the records is not charged to the
    // connections.
    const long before = RssKb(server.Pid());
    // Never run, since the connects are synchronous. It must be declared before the sockets, which
    // refer to it and have to be destroyed first.
    boost::asio::io_context ioc;
    std::vector<std::unique_ptr<boost::asio::ip::tcp::socket>> held;
    const boost::asio::ip::tcp::endpoint at(boost::asio::ip::make_address("127.0.0.1"),
                                            static_cast<unsigned short>(server.Port()));
    for (int i = 0; i < count; ++i) {
        auto s = std::make_unique<boost::asio::ip::tcp::socket>(ioc);
        boost::system::error_code ec;
        s->connect(at, ec);
        // The first failure, for example at the limit of open files, ends the connecting; the
        // phase goes on with the sockets held so far.
        if (ec) {
            std::printf("  connection %d failed: %s\n", i, ec.message().c_str());
            break;
        }
        held.push_back(std::move(s));
    }
    // A connect can succeed while the connection still waits in the kernel's queue, so the server
    // gets a moment to accept the rest.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const Figures f = Load({server.Port()}, 8, 3, true);
    // Read while the sockets are still open. Growth from 20000 to 60000 KiB with 10000 held would
    // print as 4.0 KiB each.
    const long after = RssKb(server.Pid());
    std::printf("Idle connections: %zu held open\n", held.size());
    Report("answering meanwhile (8 clients)", f);
    std::printf("  server resident memory: %ld KiB before, %ld KiB with them (%.1f KiB each)\n", before,
                after, held.empty() ? 0.0 : double(after - before) / held.size());
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 5;
    int clients = 64;
    bool postgres = true;
    // Unknown words are skipped, and so is an option that needs a value but comes last. Time is
    // capped at 60 s per phase and clients at 512, one thread being started for each.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::min(60.0, std::atof(argv[++i]));
        else if (!std::strcmp(argv[i], "--clients") && i + 1 < argc)
            clients = std::min(512, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--no-postgres"))
            postgres = false;
    }
    Run("SQLite", "", 1, clients, seconds);
    if (postgres) {
        // Lives until the end of this block, so both PostgreSQL runs use it and it is gone before
        // the idle phase.
        zdtest::ThrowawayPostgres pg;
        if (!pg.Ready()) {
            std::printf("PostgreSQL: %s\n", pg.error.c_str());
        } else {
            Run("PostgreSQL", pg.url, 1, clients, seconds);
            // A fresh database per run would be fairer; the second run starts with the first's records.
            Run("PostgreSQL", pg.url, 2, clients, seconds);
        }
    }
    IdleConnections(10000);
    return 0;
}
