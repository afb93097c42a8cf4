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

constexpr Flag kReplaceFlags[] = {
    {"--out", Flag::text},
    {"--dry-run"},
    {"--content-dir", Flag::folder},
};
constexpr Flag kCheckFlags[] = {
    {"--content-dir", Flag::folder},
};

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

int RunLevel(Args args) {
    if (args.empty()) return Usage();
    const std::string_view verb = args[0];
    const bool replace = verb == "replace";
    if (!replace && verb != "check") return Usage();
    Options opts(replace ? "zandeck level replace" : "zandeck level check",
                 replace ? std::span<const Flag>(kReplaceFlags) : std::span<const Flag>(kCheckFlags),
                 replace ? 1 : 0);
    if (!opts.Parse(args.subspan(1))) return 2;
    const fs::path contentDir = opts.Value("--content-dir").value_or(zd::DefaultContentDir().string());
    QuietLog();
    if (!replace) return Check(contentDir);
    if (opts.Words().size() != 1) return Usage();
    return Replace(opts, opts.Words()[0], contentDir);
}

}  // namespace app
