/*
 * Answers a request by its path. Handle first takes from the caller's address bucket, then sends
 * the form paths to score posts, lists or day records, and the others to the event counter, the
 * country lookup or the file folders. The form handlers parse the body and check the table name
 * before they touch the store. Failures come back as answers with a status, and the list and day
 * forms say "null" where there is nothing to show, so the client always has something to read.
 */
#include "server/RequestHandler.h"

#include <algorithm>
#include <charconv>

#include "content/MainScene.h"
#include "server/FormParser.h"
#include "server/Store.h"
#include "server/TextCleaner.h"

namespace zds {

namespace {

// Each day form accepts just its own table name; these two are not looked up in the configured
// score tables.
constexpr std::string_view kMissionsTable = "MissionsJexo";
constexpr std::string_view kChallengeTable = "ChallengeJexo";
constexpr size_t kMaxIdUserBytes = 128;

// A whole decimal number in [low, high], nothing else (no sign, spaces or fraction).
std::optional<int64_t> WholeNumber(std::optional<std::string_view> text, int64_t low, int64_t high) {
    // Twelve digits fit easily in an int64_t, so longer text is refused before parsing. Leading
    // zeros count towards the twelve: "007" is 7.
    if (!text || text->empty() || text->size() > 12) return std::nullopt;
    int64_t n = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
    // from_chars stops at the first character it cannot use, so "12a" is caught by the end check.
    // It also accepts a minus sign, and "-0" would pass the range check as 0, hence the test of
    // the first character.
    if (ec != std::errc() || end != text->data() + text->size() || (*text)[0] == '-') return std::nullopt;
    if (n < low || n > high) return std::nullopt;
    return n;
}

HttpAnswer Plain(int status, std::string body) {
    HttpAnswer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}

// A form that cannot be read: too big is 413, malformed is 400. `reply` is what the client
// reads in place of a result ("null" for the lists, so it shows no list).
HttpAnswer FormRefused(FormParser::Outcome outcome, const std::string& reply) {
    // A body or a single field over its limit counts as too large; the other parse failures are
    // malformed.
    const bool tooLarge =
        outcome == FormParser::Outcome::bodyTooLarge || outcome == FormParser::Outcome::fieldTooLarge;
    return Plain(tooLarge ? 413 : 400, reply.empty() ? FormParser::OutcomeText(outcome) : reply);
}

// One record per line with no line break after the last, such as "Ann;3;1200;1". No records give
// an empty string, which ListScores replaces with "null".
std::string JoinLines(const std::vector<ScoreLine>& lines) {
    std::string out;
    for (const ScoreLine& l : lines) {
        if (!out.empty()) out.push_back('\n');
        // The fourth field marks a record whose run this server replayed; the game's older
        // builds read three fields and ignore the rest.
        out += l.name + ";" + l.avatar + ";" + std::to_string(l.score) + (l.verified ? ";1" : ";0");
    }
    return out;
}

}  // namespace

// Settings and store are kept by reference and must outlive the handler. File size limits are 4
// MiB for promotion files, 256 KiB for avatars and 64 MiB for the browser build. A post interval
// of 2 seconds becomes a rate of 0.5 per second; an interval of 0 is passed on as rate 0 instead
// of being divided by. An address rate of 20 gives the file bucket 200.
RequestHandler::RequestHandler(const ServerConfig& settings, Store& records)
    : config(settings),
      store(records),
      promo(settings.promoDir, {{".jpg", "image/jpeg"}, {".html", "text/html; charset=utf-8"}}, 4 << 20),
      avatars(settings.avatarDir, {{".png", "image/png"}}, 256 << 10),
      web(settings.webDir,
          {{".html", "text/html; charset=utf-8"},
           {".js", "text/javascript"},
           {".wasm", "application/wasm"},
           {".data", "application/octet-stream"}},
          64 << 20),
      devices(settings.postInterval > 0 ? 1.0 / settings.postInterval : 0.0, 1.0),
      addresses(settings.addressRate, settings.addressRate),
      fileAddresses(settings.addressRate * 10, settings.addressRate * 10),
      replays(settings.contentDir.empty() ? zd::DefaultContentDir() : settings.contentDir,
              settings.replaySecondsPerMinute) {
}

// The match is exact, including case.
bool RequestHandler::KnownTable(std::string_view table) const {
    for (const auto& t : config.tables)
        if (t == table) return true;
    return false;
}

HttpAnswer RequestHandler::Handle(const HttpExchange& r) {
    // The query string is cut off first, so "/health?x=1" still matches; with no '?' the whole
    // target is the path.
    std::string_view path = r.target.substr(0, r.target.find('?'));
    // Answered before the rate limit, so frequent health checks are not turned away with 429.
    if (path == "/health" && (r.method == "GET" || r.method == "HEAD")) return Health();
    // These paths take POST and the smaller address bucket. A new form path must be added here as
    // well as to the dispatch below, or it is treated as a file name.
    const bool form = path == "/PostScoreZD.php" || path == "/GetScoreZD.php" ||
                      path == "/GetScoreCountryZD.php" || path == "/GetDataMultiplayerZD.php" ||
                      path == "/GetMissions.php" || path == "/GetChallenge.php";
    // A leaderboard page fetches up to 90 avatars at once: files have a bucket ten times as big.
    if (const int64_t wait = (form ? addresses : fileAddresses).Take(r.peer)) {
        HttpAnswer a = Plain(429, "Too many requests");
        a.retryAfter = wait;
        return a;
    }
    if (form) {
        if (r.method != "POST") return Plain(405, "Method not allowed");
        if (path == "/PostScoreZD.php") return PostScore(r.body);
        if (path == "/GetMissions.php" || path == "/GetChallenge.php") return DayRecord(path, r.body);
        return ListScores(path, r.body);
    }
    // Comes before the GET and HEAD check because events arrive by POST; Events checks the method
    // itself. It draws on the file bucket.
    if (path == "/events") return Events(r);
    if (r.method != "GET" && r.method != "HEAD") return Plain(405, "Method not allowed");
    if (path == "/geo") return Geo(r);
    // The more specific prefixes are tried first and the promotion folder takes what is left. "/"
    // alone matches no branch, so file stays empty and the answer is 404.
    std::optional<StaticFiles::File> file;
    if (path.starts_with("/avatars/"))
        file = avatars.Read(path.substr(9));
    else if (path == "/play/")
        file = web.Read("index.html");
    else if (path.starts_with("/play/"))
        file = web.Read(path.substr(6));
    else if (path.size() > 1)
        file = promo.Read(path.substr(1));
    if (!file) return Plain(404, "Not found");
    HttpAnswer a;
    a.contentType = std::move(file->contentType);
    a.body = std::move(file->bytes);
    return a;
}

// A store at another schema version than this program's latest, older or newer, is reported as
// unavailable, not just one that cannot be reached.
HttpAnswer RequestHandler::Health() {
    const int version = store.SchemaVersion();
    if (version != Store::LatestSchemaVersion())
        return Plain(503, std::string("store ") + store.Kind() + " unavailable");
    return Plain(200, std::string("ok ") + store.Kind() + " schema " + std::to_string(version));
}

// The checks run from cheap to costly: form, table, fields, device rate limit, replay, store.
// Nothing is stored unless all of them let the post through.
HttpAnswer RequestHandler::PostScore(std::string_view body) {
    const FormParser::Result form = FormParser::Parse(body);
    if (form.outcome != FormParser::Outcome::ok) return FormRefused(form.outcome, "");
    const auto table = form.Get("table");
    if (!table || !KnownTable(*table)) return Plain(400, "Unknown table");
    // Shared by the refusals below, which change its body when they can say more. The table goes
    // into the log note only after it proved to be a known one.
    HttpAnswer refused = Plain(400, "Bad field");
    refused.logNote = std::string(*table);
    // Checks presence only, and lets the answer name the missing field. The unchecked dereferences
    // of Get below depend on this loop, so a field read that way must be listed here.
    for (const char* name : {"idUser", "name", "avatar", "score", "country", "win", "lose", "fail"})
        if (!form.Get(name)) {
            refused.body = std::string("Missing field ") + name;
            return refused;
        }
    ScorePost p;
    p.table = std::string(*table);
    p.idUser = std::string(*form.Get("idUser"));
    // An id of exactly 128 bytes still passes. The literal text "Null" is refused like an empty
    // id.
    if (p.idUser.empty() || p.idUser.size() > kMaxIdUserBytes || p.idUser == "Null") return refused;
    // A number out of range is refused here, not clamped as the list limit is.
    const auto score = WholeNumber(form.Get("score"), 0, kMaxScore);
    const auto win = WholeNumber(form.Get("win"), 0, kMaxCounter);
    const auto lose = WholeNumber(form.Get("lose"), 0, kMaxCounter);
    const auto fail = WholeNumber(form.Get("fail"), 0, kMaxCounter);
    if (!score || !win || !lose || !fail) return refused;
    p.score = *score, p.win = *win, p.lose = *lose, p.fail = *fail;
    p.name = TextCleaner::Name(*form.Get("name"));
    p.avatar = TextCleaner::Avatar(*form.Get("avatar"));
    p.country = TextCleaner::Country(*form.Get("country"));
    // The key joins table and device, so posts to two tables do not hold each other up. The token
    // is spent even if the replay is refused afterwards.
    if (const int64_t wait = devices.Take(p.table + "\n" + p.idUser)) {
        HttpAnswer a = Plain(429, "Too many posts");
        a.retryAfter = wait;
        a.logNote = p.table;
        return a;
    }
    // Replayed after the rate limit, so that a flood of posts costs no replays.
    if (const auto replay = form.Get(FormParser::kReplayField)) {
        // Only a refused replay ends the post. An unverified one, such as a replay that shows
        // another score, is stored without the verified mark.
        const ReplayVerifier::Result verdict = replays.Verify(*replay, p.idUser, p.score);
        if (verdict.verdict == ReplayVerifier::Verdict::refused) {
            refused.body = "Bad replay: " + verdict.why;
            return refused;
        }
        p.verified = verdict.verdict == ReplayVerifier::Verdict::verified;
    }
    HttpAnswer a = store.Post(p) ? Plain(200, "Done") : Plain(503, "Not stored");
    a.logNote = p.table;
    return a;
}

// The path picks the kind of list: world unless it is the country or the multiplayer path. Errors
// carry the body "null" too, so the status alone tells them from an empty list.
HttpAnswer RequestHandler::ListScores(std::string_view path, std::string_view body) {
    const FormParser::Result form = FormParser::Parse(body);
    if (form.outcome != FormParser::Outcome::ok) return FormRefused(form.outcome, "null");
    const auto table = form.Get("table");
    if (!table || !KnownTable(*table)) return Plain(400, "null");
    HttpAnswer bad = Plain(400, "null");
    bad.logNote = std::string(*table);
    // A limit out of range is brought into it; one that is not a number is refused.
    const auto limitText = form.Get("limit");
    if (!limitText) return bad;
    // The upper bound is the largest twelve-digit number, so a big limit reaches the clamp below:
    // 5000 becomes 100, and 0 becomes 1.
    const auto limit = WholeNumber(limitText, 0, 999999999999);
    if (!limit) return bad;
    const int clamped = static_cast<int>(std::clamp<int64_t>(*limit, 1, kMaxLimit));
    ListKind kind = ListKind::world;
    std::string country;
    if (path == "/GetScoreCountryZD.php") {
        kind = ListKind::country;
        const auto c = form.Get("country");
        if (!c) return bad;
        country = TextCleaner::Country(*c);
        // With no usable country there is nothing to look up, so the answer is an empty list
        // without asking the store.
        if (country == "Null") {
            HttpAnswer a = Plain(200, "null");
            a.logNote = bad.logNote;
            return a;
        }
    } else if (path == "/GetDataMultiplayerZD.php") {
        kind = ListKind::multiplayer;
    }
    const auto lines = store.List(kind, std::string(*table), country, clamped, config.verifiedOnly);
    // No result means the store failed and gives 503; an empty result is a normal 200.
    HttpAnswer a = !lines ? Plain(503, "null") : Plain(200, lines->empty() ? "null" : JoinLines(*lines));
    a.logNote = bad.logNote;
    return a;
}

HttpAnswer RequestHandler::DayRecord(std::string_view path, std::string_view body) {
    const FormParser::Result form = FormParser::Parse(body);
    if (form.outcome != FormParser::Outcome::ok) return FormRefused(form.outcome, "null");
    const bool missions = path == "/GetMissions.php";
    const auto table = form.Get("table");
    // The table must belong to the path: the missions table sent to the challenge path is refused.
    if (!table || *table != (missions ? kMissionsTable : kChallengeTable)) return Plain(400, "null");
    const int64_t day = config.fixedDay.value_or(MissionTable::Today());
    // The starting answer already fits a day with no record. A store failure changes just the
    // status, and a found record replaces the body.
    HttpAnswer a = Plain(200, "null");
    a.logNote = std::string(*table);
    if (missions) {
        const auto all = store.Missions();
        if (!all)
            a.status = 503;
        else if (const Mission* m = MissionTable::Pick(*all, day))
            a.body = MissionTable::Record(*m, day);
    } else {
        const auto all = store.Challenges();
        if (!all)
            a.status = 503;
        else if (const Challenge* c = MissionTable::Pick(*all, day))
            a.body = MissionTable::Record(*c, day);
    }
    return a;
}

}  // namespace zds
