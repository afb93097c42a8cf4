/*
 * Answers questions about the machine, such as identity, locale, network, location and time, from
 * one process-wide State whose overrides are consulted before the real system. Without an override
 * the getters fall back to the environment, the network interfaces, the system clock or a fixed
 * value. The identifier is loaded or made on first request and then cached, and KeepIdentifierIn
 * drops that cached value when the folder changes. Opened links, frame pacing and the quit flag
 * are simply recorded for the rest of the program to read. ResetOverrides clears the overrides and
 * these records but keeps the identifier folder and the browser switch.
 */
#include "engine/device/Device.h"

#include <fcntl.h>
#ifndef __EMSCRIPTEN__
#include <ifaddrs.h>
#include <net/if.h>
#endif
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <system_error>
#include <thread>
#include <unordered_map>

#ifdef __EMSCRIPTEN__
#include <emscripten/em_asm.h>
#endif

#include "engine/core/Log.h"
#include "engine/prefs/UserDataDirectory.h"

extern char** environ;

namespace eng {

namespace {

using Clock = std::chrono::system_clock;

// An empty optional means the real machine is asked. Location and clock have a separate flag
// instead, because their other fields hold usable defaults: statusWhenStarted, utc and utcOffset
// count only once the matching flag is set.
struct Overrides {
    std::optional<std::string> uniqueIdentifier, language, territory, platform, applicationIdentifier;
    std::optional<bool> locationEnabled, internetReachable;
    bool locationOverridden = false;
    LocationStatus statusWhenStarted = LocationStatus::failed;
    std::optional<std::pair<double, double>> where;
    bool clockOverridden = false;
    Clock::time_point utc;
    std::chrono::seconds utcOffset{0};
};

// Everything Device remembers apart from the quit flag. The overrides sit in a struct of their own
// so that one assignment can clear them all.
struct State {
    Overrides o;
    std::optional<std::string> storedIdentifier;  // read from disk once
    std::filesystem::path identifierFolder;       // empty: the user data directory
    std::filesystem::path formerIdentifierFile;
    bool locationStarted = false;
    bool browserEnabled = false;
    std::vector<std::string> openedUrls;
    int targetFrameRate = 60;
    bool verticalSync = true;
};

// The function-local static is built on first use, so Device also works when called from another
// file's static initializer.
State& S() {
    static State s;
    return s;
}

// Atomic, so one thread can ask to quit while another polls; the members of State have no such
// protection.
std::atomic<bool> quitRequested{false};

// --- Unique identifier
constexpr const char* kIdentifierFile = Device::kIdentifierFile;

// Accepts 5 to 64 letters, digits and hyphens. "device-7" passes with 8 characters, "ab-1" is too
// short and "my_device" fails on the underscore. The lambda takes unsigned char because isalnum is
// undefined for negative values.
bool UsableIdentifier(const std::string& id) {
    if (id.size() < 5 || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

std::string NewIdentifier() {
    // Not eng::Random: drawing here would shift the game's seeded sequence on first start.
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    // Four 32-bit draws of eight hex digits each give 32 characters, well inside the range
    // UsableIdentifier accepts. The lowest four bits come first, so 0x1234abcd is written as
    // "dcba4321".
    for (int i = 0; i < 4; ++i) {
        uint32_t v = rd();
        for (int k = 0; k < 8; ++k)
            id += hex[(v >> (k * 4)) & 0xf];
    }
    return id;
}

// Written beside the target, synced, then renamed over it: a crash leaves the old file or the
// new one, never an empty one (the saved progress is bound to this value).
bool WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    auto tmp = file;
    // The temporary file must share the target's folder, since a rename replaces a file in one
    // step only within a single file system.
    tmp += ".tmp";
    const std::string line = text + "\n";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // A short write counts as a failure, so a truncated identifier is never renamed into place.
    bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    // The call stands before "&& ok" here and in the next step, so the descriptor is synced and
    // closed even after a failed write.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    // Syncing the folder makes the rename itself last through a power loss. Its result is ignored
    // because the new file is already in place.
    if (int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// The identifier stored in `file`; empty when there is none. A damaged file is kept aside.
std::string ReadIdentifier(const std::filesystem::path& file, bool keepDamaged) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) return {};
    std::ifstream in(file, std::ios::binary);
    // The read is capped at 256 bytes however large the file is. A made identifier takes 33 bytes,
    // 32 digits and the newline from WriteAtomically, so gcount gives 33 and the trimming below
    // leaves 32.
    std::string text(256, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    if (UsableIdentifier(text)) return text;
    if (keepDamaged) {
        // Saved progress is bound to this value, so a damaged copy is kept for recovery.
        auto aside = file;
        aside += ".broken";
        std::filesystem::rename(file, aside, ec);
        Log::Error("SAVE: device identifier file " + file.string() + " is damaged; kept it as " +
                   aside.string());
    }
    return {};
}

// Looks in the current folder first, then in the former file, and makes a new identifier only when
// neither has a usable one. The former file is read without keepDamaged, so it is left untouched
// whatever it holds.
std::string LoadOrMakeIdentifier(const std::filesystem::path& folder, const std::filesystem::path& former) {
    auto file = (folder.empty() ? UserDataDirectory() : folder) / kIdentifierFile;
    if (std::string id = ReadIdentifier(file, true); !id.empty()) return id;
    std::string id = ReadIdentifier(former, false);
    if (!id.empty())
        Log::Info("SAVE: the device identifier moves into " + file.parent_path().string());
    else
        id = NewIdentifier();
    // A failed write still returns the identifier. UniqueIdentifier caches it, so the value stays
    // the same for the rest of the run.
    if (!WriteAtomically(file, id))
        Log::Error("SAVE: cannot write " + file.string() + "; the device identifier lasts this session only");
    return id;
}

// --- Language
std::string Lower(std::string_view s) {
    std::string r(s);
    for (auto& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// Keys are lower-case language codes, so callers must lower the code before looking it up. Several
// codes may share a name, as "iw" and "he" do for Hebrew.
const std::unordered_map<std::string, std::string>& LanguageNames() {
    static const std::unordered_map<std::string, std::string> names = {
        {"af", "Afrikaans"},      {"ar", "Arabic"},         {"eu", "Basque"},
        {"be", "Belarusian"},     {"bg", "Bulgarian"},      {"ca", "Catalan"},
        {"zh", "Chinese"},        {"cs", "Czech"},          {"da", "Danish"},
        {"nl", "Dutch"},          {"en", "English"},        {"et", "Estonian"},
        {"fo", "Faroese"},        {"fi", "Finnish"},        {"fr", "French"},
        {"de", "German"},         {"el", "Greek"},          {"he", "Hebrew"},
        {"iw", "Hebrew"},         {"hu", "Hungarian"},      {"is", "Icelandic"},
        {"id", "Indonesian"},     {"in", "Indonesian"},     {"it", "Italian"},
        {"ja", "Japanese"},       {"ko", "Korean"},         {"lv", "Latvian"},
        {"lt", "Lithuanian"},     {"nb", "Norwegian"},      {"nn", "Norwegian"},
        {"no", "Norwegian"},      {"pl", "Polish"},         {"pt", "Portuguese"},
        {"ro", "Romanian"},       {"ru", "Russian"},        {"sh", "Serbo-Croatian"},
        {"sr", "Serbo-Croatian"}, {"hr", "Serbo-Croatian"}, {"bs", "Serbo-Croatian"},
        {"sk", "Slovak"},         {"sl", "Slovenian"},      {"es", "Spanish"},
        {"sv", "Swedish"},        {"th", "Thai"},           {"tr", "Turkish"},
        {"uk", "Ukrainian"},      {"vi", "Vietnamese"},
    };
    return names;
}

// Regions must match exactly, but scripts match as a prefix so that a region may follow:
// "zh_Hant_HK" arrives as "hant_hk" and is traditional. An empty or unlisted rest gives plain
// "Chinese".
std::string ChineseVariant(const std::string& rest) {
    // rest is what follows the language code: a region ("cn", "tw") or a script ("hans").
    if (rest == "cn" || rest == "sg" || rest.rfind("hans", 0) == 0) return "Chinese (simplified)";
    if (rest == "tw" || rest == "hk" || rest == "mo" || rest.rfind("hant", 0) == 0)
        return "Chinese (traditional)";
    return "Chinese";
}

// --- Browser
bool WebLink(std::string_view url) {
    std::string head = Lower(url.substr(0, 8));
    bool scheme = head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
    // Spaces, control characters and DEL rule a link out, while bytes from 0x80 up are accepted.
    bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return scheme && clean && url.size() <= 8192;
}

void SpawnBrowser(const std::string& url) {
#ifdef __EMSCRIPTEN__
    // The page opens the link in a tab of its own; noopener keeps the game's page out of reach.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
#else
    std::string program = "xdg-open";
    // The link is passed as a single argument with no shell between, so characters such as & or ;
    // in it keep no special meaning. The list must end in a null pointer.
    std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        // posix_spawnp returns the error number instead of setting errno, so rc is what gets
        // turned into a message.
        Log::Warning("DEVICE: cannot start xdg-open: " +
                     std::error_code(rc, std::generic_category()).message());
        return;
    }
    // The child has to be waited for or it would stay as a zombie; a detached thread does so
    // without holding up the game.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
#endif
}

// Seconds east of UTC at the given moment, daylight saving included, so the result can differ
// between two dates in one zone.
std::chrono::seconds RealLocalOffset(Clock::time_point at) {
    std::time_t t = Clock::to_time_t(at);
    std::tm tm{};
    localtime_r(&t, &tm);
    return std::chrono::seconds(tm.tm_gmtoff);
}

}  // namespace

// --- Identifier and language

std::string Device::UniqueIdentifier() {
    auto& s = S();
    if (s.o.uniqueIdentifier) return *s.o.uniqueIdentifier;
    // The disk is touched only while nothing is cached. An overriding identifier returns earlier
    // and so never creates or reads the file.
    if (!s.storedIdentifier)
        s.storedIdentifier = LoadOrMakeIdentifier(s.identifierFolder, s.formerIdentifierFile);
    return *s.storedIdentifier;
}

void Device::KeepIdentifierIn(const std::filesystem::path& folder, const std::filesystem::path& formerFile) {
    auto& s = S();
    // The same folder again keeps the cached identifier, so a different formerFile then has no
    // effect until the next load.
    if (s.identifierFolder != folder) s.storedIdentifier.reset();
    s.identifierFolder = folder;
    s.formerIdentifierFile = formerFile;
}

// Drops the encoding and modifier, lowers the rest and splits at the first separator.
// "pt_BR.UTF-8" becomes "pt_br", then code "pt" and rest "br", which gives Portuguese; "zh_TW"
// goes to ChineseVariant with "tw". "C" is not in the table and gives "Unknown".
std::string Device::LanguageFromLocale(std::string_view locale) {
    std::string l = Lower(locale.substr(0, locale.find_first_of(".@")));
    size_t cut = l.find_first_of("_-");
    std::string code = l.substr(0, cut);
    std::string rest = cut == std::string::npos ? "" : l.substr(cut + 1);
    if (code == "zh") return ChineseVariant(rest);
    auto it = LanguageNames().find(code);
    return it == LanguageNames().end() ? "Unknown" : it->second;
}

std::string Device::Language() {
    if (S().o.language) return *S().o.language;
    // The variables are tried in the order POSIX gives them, and the first non-empty one decides
    // even if its language is not known: LC_ALL=C with LANG=fr_FR gives "Unknown".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return LanguageFromLocale(v);
    return "Unknown";
}

std::string Device::TerritoryFromLocale(std::string_view locale) {
    std::string_view l = locale.substr(0, locale.find_first_of(".@"));
    // The territory is the last part: "fr_CA", "sr_Latn_RS", "zh-TW".
    const size_t cut = l.find_last_of("_-");
    if (cut == std::string_view::npos) return "";
    std::string_view part = l.substr(cut + 1);
    // Only two letters count as a territory. "sr_Latn_RS" ends in "RS" and passes, whereas the
    // last part of "zh-Hans" is a four-letter script and gives an empty result.
    if (part.size() != 2 || !std::isalpha(static_cast<unsigned char>(part[0])) ||
        !std::isalpha(static_cast<unsigned char>(part[1])))
        return "";
    std::string code(part);
    for (char& c : code)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

std::string Device::Territory() {
    if (S().o.territory) return *S().o.territory;
    // Uses the same variables in the same order as Language, so both answers come from one locale.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return TerritoryFromLocale(v);
    return "";
}

// --- Location

bool Device::LocationEnabled() {
    return S().o.locationEnabled.value_or(false);
}

void Device::StartLocationService() {
    S().locationStarted = true;
}

void Device::StopLocationService() {
    S().locationStarted = false;
}

// Stopped until started. After that it reports failed unless location is enabled and
// OverrideLocation has supplied a status.
LocationStatus Device::LocationServiceStatus() {
    auto& s = S();
    if (!s.locationStarted) return LocationStatus::stopped;
    if (!LocationEnabled()) return LocationStatus::failed;
    return s.o.locationOverridden ? s.o.statusWhenStarted : LocationStatus::failed;
}

std::optional<std::pair<double, double>> Device::Location() {
    // Disabling location hides the position even when OverrideLocation has set one.
    if (!LocationEnabled()) return std::nullopt;
    return S().o.where;
}

// --- Machine

bool Device::InternetReachable() {
    if (S().o.internetReachable) return *S().o.internetReachable;
#ifdef __EMSCRIPTEN__
    // The browser knows whether it is online (it has no network interfaces to look at).
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
#else
    // A network link that is up and has an address: as much as can be known without a request.
    ifaddrs* list = nullptr;
    // A failed query counts as offline. On success the list belongs to this function and is freed
    // once below, which is why the loop ends through its condition and not by returning.
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before sa_family is
        // read. Loopback is skipped because it is up even on a machine with no network.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) ||
            !(i->ifa_flags & IFF_RUNNING))
            continue;
        int family = i->ifa_addr->sa_family;
        // Other families, such as the link-layer entries, do not count as an address.
        found = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return found;
#endif
}

std::string Device::Platform() {
    if (S().o.platform) return *S().o.platform;
#if defined(__ANDROID__)
    return "Android";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(__EMSCRIPTEN__)
    return "Web";
#else
    return "Linux";
#endif
}

std::string Device::ApplicationIdentifier() {
    return S().o.applicationIdentifier.value_or("com.zandeck.game");
}

// --- Clocks

Clock::time_point Device::UtcNow() {
    auto& o = S().o;
    return o.clockOverridden ? o.utc : Clock::now();
}

LocalDateTime Device::LocalNow() {
    auto& o = S().o;
    if (o.clockOverridden) {
        // Adding the offset to utc before counting makes the calendar fields come out as local
        // time: utc at 12:00 with an offset of 3600 seconds reads 13:00. The machine's own time
        // zone plays no part, so a replay gives the same reading anywhere.
        auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>((o.utc + o.utcOffset).time_since_epoch());
        return LocalDateTime::FromCalendarSeconds(static_cast<double>(ms.count()) / 1000.0);
    }
    auto now = Clock::now();
    std::time_t t = Clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    LocalDateTime r;
    // tm counts years from 1900 and months from 0, while LocalDateTime holds the full year and
    // months 1 to 12.
    r.year = tm.tm_year + 1900;
    r.month = tm.tm_mon + 1;
    r.day = tm.tm_mday;
    r.hour = tm.tm_hour;
    r.minute = tm.tm_min;
    // tm_sec may be 60 in a leap second; it is held at 59 to stay a normal clock reading.
    r.second = std::min(tm.tm_sec, 59);
    // The remainder is negative for times before 1970, so -250 becomes 750 and the field stays
    // within 0 to 999.
    r.millisecond = static_cast<int>(ms < 0 ? ms + 1000 : ms);
    return r;
}

// --- Browser and quitting

void Device::OpenUrl(std::string_view url) {
    auto& s = S();
    std::string u(url);
    if (!WebLink(u)) {
        Log::Warning("DEVICE: refused to open a link that is not a plain http or https address");
        return;
    }
    // Accepted links are recorded before the browser switch is looked at, so OpenedUrls lists them
    // in headless runs too. Refused links never get here.
    s.openedUrls.push_back(u);
    if (!s.browserEnabled) {
        Log::Info("DEVICE: open " + u);
        return;
    }
    SpawnBrowser(u);
}

void Device::EnableSystemBrowser(bool enabled) {
    S().browserEnabled = enabled;
}

const std::vector<std::string>& Device::OpenedUrls() {
    return S().openedUrls;
}

void Device::SetTargetFrameRate(int framesPerSecond) {
    S().targetFrameRate = framesPerSecond;
}
int Device::TargetFrameRate() {
    return S().targetFrameRate;
}
void Device::SetVerticalSync(bool on) {
    S().verticalSync = on;
}
bool Device::VerticalSync() {
    return S().verticalSync;
}

void Device::Quit() {
    quitRequested = true;
}
bool Device::QuitRequested() {
    return quitRequested;
}
void Device::ClearQuit() {
    quitRequested = false;
}

// --- Overrides

void Device::OverrideUniqueIdentifier(std::string id) {
    S().o.uniqueIdentifier = std::move(id);
}
void Device::OverrideLanguage(std::string language) {
    S().o.language = std::move(language);
}

void Device::OverrideTerritory(std::string territory) {
    S().o.territory = std::move(territory);
}
void Device::OverrideLocationEnabled(bool enabled) {
    S().o.locationEnabled = enabled;
}

// Sets the status and position but does not enable location; without OverrideLocationEnabled(true)
// the service still reports failed and Location stays empty.
void Device::OverrideLocation(LocationStatus statusWhenStarted,
                              std::optional<std::pair<double, double>> where) {
    auto& o = S().o;
    o.locationOverridden = true;
    o.statusWhenStarted = statusWhenStarted;
    o.where = where;
}

void Device::OverrideInternetReachable(bool reachable) {
    S().o.internetReachable = reachable;
}
void Device::OverridePlatform(std::string platform) {
    S().o.platform = std::move(platform);
}
void Device::OverrideApplicationIdentifier(std::string id) {
    S().o.applicationIdentifier = std::move(id);
}

// From here UtcNow and LocalNow stand still until AdvanceClock, SetLocalOffset or another override
// changes them.
void Device::OverrideClock(Clock::time_point utc, std::chrono::seconds utcOffset) {
    auto& o = S().o;
    o.clockOverridden = true;
    o.utc = utc;
    o.utcOffset = utcOffset;
}

void Device::OverrideClock(const LocalDateTime& local, std::chrono::seconds utcOffset) {
    // Rounding to whole milliseconds keeps a fraction that a double cannot hold exactly from
    // losing a millisecond.
    auto ms = std::chrono::milliseconds(static_cast<int64_t>(std::llround(local.CalendarSeconds() * 1000.0)));
    // The offset is taken off to get utc, and LocalNow adds it back: local 12:00 with 3600 seconds
    // stores utc 11:00 and reads 12:00 again.
    OverrideClock(Clock::time_point(std::chrono::duration_cast<Clock::duration>(ms)) - utcOffset, utcOffset);
}

void Device::AdvanceClock(std::chrono::milliseconds by) {
    auto& o = S().o;
    // A running clock is first frozen at the present moment with the real local offset, so the
    // step starts from the actual time. Later calls move the frozen clock on from where it stands.
    if (!o.clockOverridden) OverrideClock(Clock::now(), RealLocalOffset(Clock::now()));
    o.utc += std::chrono::duration_cast<Clock::duration>(by);
}

void Device::SetLocalOffset(std::chrono::seconds utcOffset) {
    auto& o = S().o;
    // A running clock is frozen here too, so real time no longer moves it. Going from 3600 to 7200
    // seconds then puts LocalNow an hour ahead while UtcNow stays put.
    if (!o.clockOverridden) OverrideClock(Clock::now(), utcOffset);
    o.utcOffset = utcOffset;
}

void Device::ResetOverrides() {
    auto& s = S();
    s.o = Overrides{};
    // Only the cached copy is dropped; the next UniqueIdentifier call reads the file again from
    // the same folder.
    s.storedIdentifier.reset();
    s.locationStarted = false;
    s.openedUrls.clear();
    s.targetFrameRate = 60;
    s.verticalSync = true;
    // The quit flag lives outside State, so it needs clearing on its own.
    quitRequested = false;
}

}  // namespace eng
