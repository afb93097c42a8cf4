/*
 * Turns the program's arguments into a ServerConfig and a list of command words, then runs the
 * server or one operator command. Parse stops at the first option it cannot use and leaves the
 * reason in error, which Run looks at before anything else. The operator commands each open the
 * store for themselves with a single connection, and missions and challenges share RunTable, which
 * a small table of functions fits to each row type. The exit status is 0 for success, 1 when the
 * store or the listening fails or the schema is not current, and 2 for a command that cannot be
 * carried out as given.
 */
#include "server/CommandLine.h"

#include <sys/resource.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include "server/HttpServer.h"
#include "server/MissionTable.h"
#include "server/RequestHandler.h"
#include "server/ServerLog.h"
#include "server/Store.h"

namespace zds {

namespace {

// The whole text must be one number: "12x", an empty text and a value too large for long long are
// refused. "-5" passes, so callers check their own ranges.
std::optional<long long> Integer(std::string_view s) {
    long long n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return n;
}

// std::stod throws on text that is no number or is out of range, and the catch turns that into an
// empty result. It also stops quietly at the first odd character, so the used count is what
// refuses "1.5s".
std::optional<double> Decimal(const std::string& s) {
    try {
        size_t used = 0;
        const double d = std::stod(s, &used);
        if (used != s.size() || d < 0) return std::nullopt;
        return d;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<int> SmallInt(std::string_view s) {
    const auto n = Integer(s);
    // Both bounds lie inside a 32-bit int, so the cast below cannot change the value; 3000000000
    // is refused.
    if (!n || *n < -2000000000 || *n > 2000000000) return std::nullopt;
    return static_cast<int>(*n);
}

// HOST:PORT, [v6]:PORT
bool ParseListen(const std::string& text, ServerConfig& c) {
    // The last colon is the one before the port, since an IPv6 host has colons of its own:
    // "[::1]:8080" gives host "::1" and port 8080.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    std::string host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const auto port = Integer(std::string_view(text).substr(colon + 1));
    // Port 0 is accepted. The config is written only after both parts have passed, so a refused
    // value leaves it as it was.
    if (host.empty() || !port || *port < 0 || *port > 65535) return false;
    c.listenHost = host;
    c.listenPort = static_cast<uint16_t>(*port);
    return true;
}

std::vector<std::string> SplitCommas(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find(',', start);
        if (end == std::string::npos) end = s.size();
        // Empty pieces are dropped: "a,,b," gives a and b, and "," alone gives an empty list,
        // which Parse refuses for --tables.
        if (end > start) out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Reads the file while the options are being parsed, so a bad table stops the program before any
// command runs. The error set here names the file and the problem, and Parse keeps it in place of
// its general message.
bool ReadGeoTable(const std::string& file, ServerConfig& c, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string problem;
    auto table = in ? GeoTable::Parse(text.str(), problem) : std::nullopt;
    if (!table) {
        error = "--geo-table " + file + ": " + (in ? problem : "cannot be read");
        return false;
    }
    // Only the ranges are taken over, so a fallback from --geo-default survives whichever of the
    // two options comes first.
    c.geo.ranges = std::move(table->ranges);
    return true;
}

// The open-file limit bounds how many connections one process holds.
void RaiseFileLimit() {
    rlimit lim{};
    // A process may raise its soft limit up to the hard one without special rights. If that fails,
    // the server goes on with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &lim) == 0 && lim.rlim_cur < lim.rlim_max) {
        lim.rlim_cur = lim.rlim_max;
        setrlimit(RLIMIT_NOFILE, &lim);
    }
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: zandeck-server [--listen HOST:PORT] [--data-dir DIR] [--db URL] [--promo-dir DIR]\n"
           "                      [--avatar-dir DIR] [--threads N] [--tables T1,T2] [--post-interval S]\n"
           "                      [--address-rate N] [--forwarded-for] [--header-timeout S] [--body-timeout "
           "S]\n"
           "                      [--no-access-log] [--date YYYY-MM-DD] [--verified-only]\n"
           "                      [--replay-seconds S] [--content-dir DIR] [--geo-table FILE] [--geo-default "
           "C] [--web-dir DIR]\n"
           "       zandeck-server missions add ITEM COUNT REWARD AMOUNT | missions list | missions remove "
           "ID\n"
           "       zandeck-server challenges add WORD REWARD A B | challenges list | challenges remove ID\n"
           "       zandeck-server check | events\n"
           "       zandeck-server --version\n";
}

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine cl;
    ServerConfig& c = cl.config;
    // Set before the loop so that --promo-dir and --avatar-dir can replace them.
    c.promoDir = std::filesystem::path(ZD_SERVER_WWW_DIR) / "promo";
    c.avatarDir = std::filesystem::path(ZD_SERVER_WWW_DIR) / "avatars";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Words and options may be mixed in any order. Only a double dash marks an option, so a
        // negative number such as -5 stays a word and can reach "missions add".
        if (!arg.starts_with("--")) {
            cl.words.push_back(arg);
            continue;
        }
        auto flag = [&](const char* name) { return arg == name; };
        // The options without a value must be handled before the check for a following argument;
        // otherwise one of them at the end of the line would be refused.
        if (flag("--forwarded-for")) {
            c.forwardedFor = true;
            continue;
        }
        if (flag("--no-access-log")) {
            c.accessLog = false;
            continue;
        }
        if (flag("--verified-only")) {
            c.verifiedOnly = true;
            continue;
        }
        if (flag("--help")) {
            // Drops the words gathered so far and ignores the rest of the line. An option that was
            // refused earlier has already ended the parse, so its error wins.
            cl.words = {"help"};
            return cl;
        }
        if (i + 1 >= argc) {
            cl.error = arg + " needs a value";
            return cl;
        }
        // The increment consumes the value, so the loop does not take it for a word.
        const std::string value = argv[++i];
        bool ok = true;
        if (flag("--listen"))
            ok = ParseListen(value, c);
        else if (flag("--data-dir"))
            c.dataDir = value;
        else if (flag("--db"))
            c.db = value;
        else if (flag("--promo-dir"))
            c.promoDir = value;
        else if (flag("--avatar-dir"))
            c.avatarDir = value;
        else if (flag("--content-dir"))
            c.contentDir = value;
        else if (flag("--replay-seconds")) {
            const auto d = Decimal(value);
            // The first test protects the dereferences after it. Zero is refused and 60 is the
            // largest value allowed.
            ok = d && *d > 0 && *d <= 60;
            if (ok) c.replaySecondsPerMinute = *d;
        } else if (flag("--geo-default"))
            c.geo.fallback = value;
        else if (flag("--geo-table"))
            ok = ReadGeoTable(value, c, cl.error);
        else if (flag("--web-dir"))
            c.webDir = value;
        else if (flag("--tables"))
            ok = !(c.tables = SplitCommas(value)).empty();
        else if (flag("--threads")) {
            const auto n = SmallInt(value);
            ok = n && *n >= 1 && *n <= 256;
            if (ok) c.threads = *n;
        } else if (flag("--post-interval") || flag("--address-rate")) {
            const auto d = Decimal(value);
            ok = d.has_value();
            // The conditional yields the field itself, not a copy, so the assignment lands in the
            // config. Zero is accepted for both options.
            if (ok) (flag("--post-interval") ? c.postInterval : c.addressRate) = *d;
        } else if (flag("--header-timeout") || flag("--body-timeout")) {
            const auto n = SmallInt(value);
            ok = n && *n >= 1 && *n <= 3600;
            if (ok) (flag("--header-timeout") ? c.headerTimeout : c.bodyTimeout) = *n;
        } else if (flag("--date")) {
            // A date that does not parse leaves fixedDay empty, and that is what marks the option
            // as bad.
            c.fixedDay = MissionTable::ParseDate(value);
            ok = c.fixedDay.has_value();
        } else {
            cl.error = "unknown option " + arg;
            return cl;
        }
        if (!ok) {
            // A message that is already there, from ReadGeoTable, says more than this one and is
            // kept.
            if (cl.error.empty()) cl.error = "bad value for " + arg + ": " + value;
            return cl;
        }
    }
    return cl;
}

// The error comes first because a failed parse leaves the config only partly filled. The help goes
// to stdout with status 0 when asked for, and to stderr with status 2 after a mistake.
int CommandLine::Run() {
    if (!error.empty()) {
        std::fprintf(stderr, "zandeck-server: %s\n%s", error.c_str(), Usage());
        return 2;
    }
    if (words.empty()) return Serve();
    if (words[0] == "help") {
        std::fputs(Usage(), stdout);
        return 0;
    }
    if (words[0] == "missions") return Missions();
    if (words[0] == "challenges") return Challenges();
    if (words[0] == "check" && words.size() == 1) return Check();
    if (words[0] == "events" && words.size() == 1) return EventCounts();
    std::fprintf(stderr, "zandeck-server: unknown command %s\n%s", words[0].c_str(), Usage());
    return 2;
}

int CommandLine::Serve() {
    // The order matters: the file limit is raised before the store and the sockets take
    // descriptors, and the store opens before the server listens, so no client connects to a
    // server without one. The store is declared ahead of the handler and the server that work on
    // it, so it is destroyed after them.
    RaiseFileLimit();
    ServerLog::SetAccessEnabled(config.accessLog);
    // One connection per thread: a request never waits for another thread's query.
    auto store = Store::Open(config.StoreUrl(), config.threads);
    if (!store) {
        ServerLog::Line("STORE: not available; the server does not start");
        return 1;
    }
    RequestHandler handler(config, *store);
    HttpServer server(config, handler);
    if (!server.Listen()) return 1;
    std::printf("zandeck-server: listening on %s:%u (%s)\n", config.listenHost.c_str(),
                static_cast<unsigned>(server.Port()), store->Kind());
    // Output to a pipe or a file is buffered, and Run holds this thread until the server stops;
    // without the flush, a program waiting for this line would not see it.
    std::fflush(stdout);
    server.Run();
    ServerLog::Line("zandeck-server: stopped");
    return 0;
}

int CommandLine::Check() {
    auto store = Store::Open(config.StoreUrl(), 1, false);
    if (!store) {
        std::printf("store %s: unreachable\n",
                    Store::IsPostgresUrl(config.StoreUrl()) ? "postgresql" : "sqlite");
        return 1;
    }
    const int version = store->SchemaVersion();
    // Status 0 needs a store that opens and a schema version equal to the latest, so a script can
    // rely on the status alone.
    const bool current = version == Store::LatestSchemaVersion();
    std::printf("store %s: reachable, schema %d of %d%s\n", store->Kind(), version,
                Store::LatestSchemaVersion(),
                current ? " (current)" : " (not current: start the server once to migrate)");
    return current ? 0 : 1;
}

int CommandLine::EventCounts() {
    auto store = Store::Open(config.StoreUrl(), 1);
    // A store that did not open and a query that failed both end as an empty result, with status 1
    // and nothing on stdout.
    const auto counts = store ? store->EventCounts() : std::nullopt;
    if (!counts) return 1;
    for (const EventCount& e : *counts)
        std::printf("%s;%s;%lld\n", e.day.c_str(), e.name.c_str(), static_cast<long long>(e.count));
    return 0;
}

namespace {

// A missing id is the operator's mistake and gives 2 with a message; any result other than yes and
// notFound gives 1.
int Removed(Store::Removed r, const std::string& what) {
    if (r == Store::Removed::yes) return 0;
    if (r == Store::Removed::notFound) {
        std::fprintf(stderr, "zandeck-server: no %s with that id\n", what.c_str());
        return 2;
    }
    return 1;
}

// The operator's verbs on one of the tables the missions service hands out: the same add,
// list and remove, with each table's own fields.
template <class Row>
struct TableCommand {
    const char* usage;    // after "usage: zandeck-server "
    const char* kind;     // one row, as a refusal names it
    const char* numbers;  // the fields "add" takes as whole numbers
    // The row from the four words after "add"; false when a number is not a whole one.
    bool (*read)(const std::vector<std::string>& fields, Row& row);
    void (*print)(const Row& row);
    // Pointers to members of Store, so RunTable can call the operation of its own table on the
    // store it has just opened. An empty result from list or add means failure.
    std::optional<std::vector<Row>> (Store::*list)();
    std::optional<int64_t> (Store::*add)(const Row& row);
    Store::Removed (Store::*remove)(int64_t id);
};

bool ReadMission(const std::vector<std::string>& f, Mission& m) {
    // RunTable passes exactly four fields, so the indexes are valid. All are converted before the
    // row is touched.
    const auto item = SmallInt(f[0]), count = SmallInt(f[1]), reward = SmallInt(f[2]),
               amount = SmallInt(f[3]);
    if (!item || !count || !reward || !amount) return false;
    m.item = *item, m.count = *count, m.reward = *reward, m.amount = *amount;
    return true;
}

void PrintMission(const Mission& m) {
    std::printf("%lld;%d;%d;%d;%d\n", (long long)m.id, m.item, m.count, m.reward, m.amount);
}

bool ReadChallenge(const std::vector<std::string>& f, Challenge& c) {
    // Only three of the four fields are numbers; the first is the word and is copied as it stands.
    const auto reward = SmallInt(f[1]), low = SmallInt(f[2]), high = SmallInt(f[3]);
    if (!reward || !low || !high) return false;
    c.word = f[0], c.reward = *reward, c.low = *low, c.high = *high;
    return true;
}

void PrintChallenge(const Challenge& c) {
    std::printf("%lld;%s;%d;%d,%d\n", (long long)c.id, c.word.c_str(), c.reward, c.low, c.high);
}

// The entries are matched by position, so they must follow the order of TableCommand's members.
constexpr TableCommand<Mission> kMissions{"missions add ITEM COUNT REWARD AMOUNT | list | remove ID",
                                          "mission",
                                          "ITEM COUNT REWARD AMOUNT",
                                          ReadMission,
                                          PrintMission,
                                          &Store::Missions,
                                          &Store::AddMission,
                                          &Store::RemoveMission};
constexpr TableCommand<Challenge> kChallenges{"challenges add WORD REWARD A B | list | remove ID",
                                              "challenge",
                                              "REWARD A B",
                                              ReadChallenge,
                                              PrintChallenge,
                                              &Store::Challenges,
                                              &Store::AddChallenge,
                                              &Store::RemoveChallenge};

template <class Row>
int RunTable(const TableCommand<Row>& t, const std::vector<std::string>& words, const std::string& storeUrl) {
    auto usage = [&t] {
        std::fprintf(stderr, "usage: zandeck-server %s\n", t.usage);
        return 2;
    };
    // Each verb is matched together with its exact word count, so a missing or extra argument
    // falls through to the usage text and status 2. The count includes the command itself:
    // "missions remove 7" is three words.
    if (words.size() < 2) return usage();
    const std::string& verb = words[1];
    if (verb == "list" && words.size() == 2) {
        auto store = Store::Open(storeUrl, 1);
        // The inner parentheses are needed because a call binds tighter than the .* operator.
        const auto all = store ? ((*store).*t.list)() : std::nullopt;
        if (!all) return 1;
        for (const Row& row : *all)
            t.print(row);
        return 0;
    }
    if (verb == "add" && words.size() == 6) {
        Row row;
        if (!t.read({words.begin() + 2, words.end()}, row)) {
            std::fprintf(stderr, "zandeck-server: %s are whole numbers\n", t.numbers);
            return 2;
        }
        // The row is judged before the store is opened, so a refused one never reaches it.
        if (const auto problem = MissionTable::Problem(row)) {
            std::fprintf(stderr, "zandeck-server: %s refused: %s\n", t.kind, problem->c_str());
            return 2;
        }
        auto store = Store::Open(storeUrl, 1);
        const auto id = store ? ((*store).*t.add)(row) : std::nullopt;
        if (!id) return 1;
        // The new id is printed alone, ready to be given to "remove" later.
        std::printf("%lld\n", (long long)*id);
        return 0;
    }
    if (verb == "remove" && words.size() == 3) {
        // Ids are 64-bit, so this uses Integer and not the narrower SmallInt.
        const auto id = Integer(words[2]);
        if (!id) return usage();
        auto store = Store::Open(storeUrl, 1);
        return store ? Removed(((*store).*t.remove)(*id), t.kind) : 1;
    }
    return usage();
}

}  // namespace

int CommandLine::Missions() {
    return RunTable(kMissions, words, config.StoreUrl());
}

int CommandLine::Challenges() {
    return RunTable(kChallenges, words, config.StoreUrl());
}

}  // namespace zds
