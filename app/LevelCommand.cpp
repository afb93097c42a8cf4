// zandeck level ...: authoring operations on the track's piece files.
//
//   zandeck level replace PIECE_FILE [--out FILE] [--dry-run] [--content-dir DIR]
//       placeholders of the piece become instances of their final prefabs (see
//       content/track/README.md); the file is rewritten unless --out or --dry-run is given.
//       An unknown option, or one without its value, writes nothing.
//   zandeck level check [--content-dir DIR]
//       reads the whole piece library and prints every problem, one line each

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/Commands.h"
#include "app/Options.h"
#include "content/MainScene.h"
#include "content/track/PieceReplacer.h"
#include "content/track/TrackLibrary.h"
#include "engine/core/Log.h"

namespace app {

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::fputs(
        "usage:\n"
        "  zandeck level replace PIECE_FILE [--out FILE] [--dry-run] [--content-dir DIR]\n"
        "  zandeck level check [--content-dir DIR]\n",
        stderr);
    return 2;
}

// The library's own lines go to standard error as they are found.
void QuietLog() {
    eng::Log::SetSink([](eng::LogLevel, std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
}

bool ReadText(const fs::path& path, std::string& out) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size > zd::TrackLibrary::kMaxFileBytes) {
        std::fprintf(stderr, "zandeck level: %s: %s\n", path.string().c_str(),
                     ec ? ec.message().c_str() : "too large for a piece file");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return static_cast<bool>(in) || in.eof();
}

// Written beside the target and renamed over it, so an interrupted write leaves the old file.
bool WriteText(const fs::path& path, const std::string& text) {
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            std::fprintf(stderr, "zandeck level: cannot write %s\n", temp.string().c_str());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        std::fprintf(stderr, "zandeck level: cannot replace %s: %s\n", path.string().c_str(),
                     ec.message().c_str());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

int Replace(const Options& opts, const std::string& pieceFile, const fs::path& contentDir) {
    const zd::TrackLibrary library = zd::TrackLibrary::Load(contentDir);
    std::string text;
    if (!ReadText(pieceFile, text)) return 1;
    const zd::PieceReplaceResult result =
        zd::PieceReplacer(library).Replace(text, fs::path(pieceFile).filename().string());
    if (!result.ok) {
        for (const auto& line : result.errors)
            std::fprintf(stderr, "%s\n", line.c_str());
        return 1;
    }
    for (const auto& name : result.skipped)
        std::fprintf(stderr, "zandeck level: \"%s\" has no prefab of that name; left as it is\n",
                     name.c_str());
    if (opts.Has("--dry-run")) {
        std::fputs(result.text.c_str(), stdout);
    } else {
        const fs::path target = opts.Value("--out").value_or(pieceFile);
        if (!WriteText(target, result.text)) return 1;
    }
    std::fprintf(stderr, "zandeck level: %d placeholder%s replaced, %zu left\n", result.replaced,
                 result.replaced == 1 ? "" : "s", result.skipped.size());
    return 0;
}

int Check(const fs::path& contentDir) {
    const zd::TrackLibrary library = zd::TrackLibrary::Load(contentDir);
    std::printf("%zu prefabs, %zu pieces, %zu scenes, %zu problems\n", library.prefabs.size(),
                library.pieces.size(), library.scenes.size(), library.errors.size());
    return library.errors.empty() ? 0 : 1;
}

}  // namespace

namespace {

// Every word after the verb: the piece file (for replace), the flags the verb knows and their
// values. Anything else is an error before anything is read or written: a misspelt flag
// ("--dryrun") or a flag without its value ("--out" at the end) must not fall back to
// rewriting the source in place.
bool ArgumentsFit(std::string_view verb, Args words) {
    struct Flag {
        const char* name;
        bool takesValue;
    };
    static constexpr Flag kReplace[] = {{"--out", true}, {"--dry-run", false}, {"--content-dir", true}};
    static constexpr Flag kCheck[] = {{"--content-dir", true}};
    const std::span<const Flag> known = verb == "replace" ? std::span<const Flag>(kReplace) : kCheck;
    size_t files = 0;
    std::vector<std::string_view> seen;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word.rfind("--", 0) != 0) {
            if (verb != "replace" || ++files > 1) {
                std::fprintf(stderr, "zandeck level %.*s: unexpected \"%s\"\n", static_cast<int>(verb.size()),
                             verb.data(), words[i]);
                return false;
            }
            continue;
        }
        const Flag* flag = nullptr;
        for (const Flag& f : known)
            if (word == f.name) flag = &f;
        if (!flag) {
            std::fprintf(stderr, "zandeck level %.*s: unknown option %s\n", static_cast<int>(verb.size()),
                         verb.data(), words[i]);
            return false;
        }
        if (std::find(seen.begin(), seen.end(), word) != seen.end()) {
            std::fprintf(stderr, "zandeck level: %s is given twice\n", words[i]);
            return false;
        }
        seen.push_back(word);
        if (!flag->takesValue) continue;
        if (i + 1 >= words.size() || std::string_view(words[i + 1]).empty() ||
            std::string_view(words[i + 1]).rfind("--", 0) == 0) {
            std::fprintf(stderr, "zandeck level: %s needs a value\n", words[i]);
            return false;
        }
        ++i;
    }
    if (verb == "replace" && files != 1) {
        std::fputs("zandeck level replace: which piece file?\n", stderr);
        return false;
    }
    return true;
}

// The one word that is neither a flag nor a flag's value (ArgumentsFit made sure of it).
std::string PieceFileOf(Args words) {
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--out" || word == "--content-dir") {
            ++i;
        } else if (word.rfind("--", 0) != 0) {
            return std::string(word);
        }
    }
    return {};
}

}  // namespace

int RunLevel(Args args) {
    if (args.empty()) return Usage();
    const std::string_view verb = args[0];
    if (verb != "check" && verb != "replace") return Usage();
    if (!ArgumentsFit(verb, args.subspan(1))) return Usage();
    const Options opts(args.subspan(1));
    const fs::path contentDir = opts.Value("--content-dir").value_or(zd::DefaultContentDir().string());
    QuietLog();
    if (verb == "check") return Check(contentDir);
    return Replace(opts, PieceFileOf(args.subspan(1)), contentDir);
}

}  // namespace app
