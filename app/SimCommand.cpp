// zandeck sim: the main scene headless at a fixed 1/60 s frame, driven by a script, by the
// autopilot, or by both (the autopilot then plays while the script waits).
//
//   --seed N          the random source's seed (1)
//   --data-dir DIR    where the saved progress lives (a fresh temporary folder when absent)
//   --script FILE     the scenario to run; "-" reads it from standard input
//   --autopilot       play the run and print its summary
//   --seconds S       the longest the simulation may run, in seconds of frames, at most a
//                     day (without a script: 3600 with the autopilot, 10 without)
//   --json            JSON lines instead of "NAME = VALUE" lines
//   --screen WxH      the screen in pixels (480x800)
//   --trace           the autopilot's decisions on standard error
//   --rides           the autopilot takes the bonus road and the balloon rides
//   --scene N         the track laid at the first piece of scene N (its index in scenes.json)
//   --content-dir DIR the game's content folder
//   --record FILE     write the game as a replay file when it is over (the data folder keeps
//                     the last runs' replays in any case)
//   --screenshot FILE when it is over, a PNG of the screen as it stands (the screen's size;
//                     drawn offscreen, no display needed)
//
// Exit status: 0 done, 1 a failed expectation, 2 a bad option or script line.

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/Commands.h"
#include "app/sim/SceneRun.h"
#ifdef ZD_HAVE_DESKTOP
#include "app/desktop/OffscreenView.h"
#endif
#include "app/AdOptions.h"
#include "app/HeadlessSetup.h"
#include "app/Options.h"
#include "app/sim/PlayHash.h"
#include "app/sim/ScriptReader.h"
#include "app/sim/ScriptRunner.h"
#include "app/sim/SimOutput.h"
#include "app/sim/SimSession.h"
#include "game/state/GameSettings.h"

namespace app {

namespace {

constexpr double kAutopilotSeconds = 3600;
constexpr double kIdleSeconds = 10;

constexpr double kMostSeconds = 86400;

constexpr Flag kFlags[] = {
    {"--seed", Flag::whole, 0, 9'007'199'254'740'992.0},
    {"--data-dir", Flag::text},
    {"--script", Flag::text},
    {"--seconds", Flag::number, 1e-3, kMostSeconds},
    {"--screen", Flag::text},
    {"--content-dir", Flag::folder},
    {"--screenshot", Flag::text},
    {"--record", Flag::text},
    {"--server", Flag::server},
    {"--language", Flag::whole, 0, 10},
    {"--autopilot"},
    {"--json"},
    {"--trace"},
    {"--rides"},
    {"--startup"},
    {"--scene", Flag::number, 0, 63},
};

bool ParseScreen(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long width = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x) return false;
    const long height = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0' || width < 16 || height < 16 || width > 16384 || height > 16384) return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

// A folder of its own under the system's temporary folder, removed when the run ends.
class TemporaryFolder {
public:
    bool Make() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "zandeck-sim-XXXXXX").string();
        if (ec || !mkdtemp(pattern.data())) return false;
        path_ = pattern;
        return true;
    }
    ~TemporaryFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct SimOptions {
    int64_t seed = 1;
    double seconds = 0;  // 0: the default of the mode
    bool autopilot = false, json = false, trace = false, rides = false, startup = false;
    std::optional<std::string> script, dataDir, contentDir, screenshot, server, record;
    int screenWidth = 480, screenHeight = 800;
    int64_t language = -1;
    int scene = -1;  // -1: where the saved progress stands
};

bool ReadOptions(Args args, SimOptions& o) {
    Options opts("zandeck sim", kFlags, kAdFlags);
    if (!opts.Parse(args)) return false;
    o.seed = opts.Int("--seed", o.seed);
    o.seconds = opts.Number("--seconds", o.seconds);
    ReadAdOptions(opts);
    o.language = opts.Int("--language", o.language);
    if (auto screen = opts.Value("--screen");
        screen && !ParseScreen(*screen, o.screenWidth, o.screenHeight)) {
        std::fprintf(stderr, "zandeck sim: --screen expects WIDTHxHEIGHT in pixels, got \"%s\"\n",
                     screen->c_str());
        return false;
    }
    o.autopilot = opts.Has("--autopilot");
    o.json = opts.Has("--json");
    o.trace = opts.Has("--trace");
    o.rides = opts.Has("--rides");
    o.startup = opts.Has("--startup");
    o.scene = static_cast<int>(opts.Int("--scene", o.scene));
    o.script = opts.Value("--script");
    o.dataDir = opts.Value("--data-dir");
    o.contentDir = opts.Value("--content-dir");
    o.screenshot = opts.Value("--screenshot");
    o.record = opts.Value("--record");
    o.server = opts.ServerBase("--server");
#ifndef ZD_HAVE_DESKTOP
    if (o.screenshot) {
        std::fputs("zandeck sim: --screenshot needs the desktop build\n", stderr);
        return false;
    }
#endif
    return true;
}

// A picture of the screen as the run left it, drawn offscreen at the screen's size.
bool Screenshot([[maybe_unused]] sim::SimSession& session, [[maybe_unused]] const SimOptions& o) {
#ifdef ZD_HAVE_DESKTOP
    std::string error;
    auto view = OffscreenView::Open(o.screenWidth, o.screenHeight, &error);
    if (!view) {
        std::fprintf(stderr, "zandeck sim: no picture can be drawn here: %s\n", error.c_str());
        return false;
    }
    return view->Capture(session.World(), *o.screenshot);
#else
    return false;
#endif
}

// Without a script: the autopilot taps to play and runs until the run ends; without the
// autopilot the scene just runs.
void RunAlone(sim::SimSession& session, const SimOptions& o) {
    const double limit = o.seconds > 0 ? o.seconds : o.autopilot ? kAutopilotSeconds : kIdleSeconds;
    session.GetAutopilot().tapToPlay = o.autopilot;
    session.SetAutopilot(o.autopilot);
    while (session.Seconds() < limit - 1e-9) {
        if (o.autopilot && session.Record().Summary().ended) break;
        session.Step();
    }
}

}  // namespace

int RunSim(Args args) {
    SimOptions o;
    if (!ReadOptions(args, o)) return 2;

    sim::Script script;
    if (o.script) {
        std::string error;
        if (!sim::ScriptReader::ReadFile(*o.script, script, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }

    TemporaryFolder temporary;
    sim::SimSetup setup;
    setup.seed = static_cast<uint64_t>(o.seed);
    setup.screenWidth = o.screenWidth;
    setup.screenHeight = o.screenHeight;
    setup.language = static_cast<int>(o.language);
    setup.startup = o.startup;
    if (o.contentDir) setup.contentDir = *o.contentDir;
    if (o.dataDir) {
        std::string why;
        if (!MakeDataDir(*o.dataDir, why)) {
            std::fprintf(stderr, "zandeck sim: --data-dir: %s\n", why.c_str());
            return 2;
        }
        setup.dataDir = *o.dataDir;
    } else if (temporary.Make()) {
        setup.dataDir = temporary.Path();
    } else {
        std::fputs("zandeck sim: no temporary folder could be made; give --data-dir\n", stderr);
        return 2;
    }
    if (!ClaimDataDir(setup.dataDir, "zandeck sim")) return 2;
    if (o.server) {
        setup.online = true;
        zd::GameSettings::ServerBase() = *o.server;
    }

    sim::SimOutput output(o.json);
    int status = 0;
    {
        sim::SimSession session(setup);
        session.GetAutopilot().trace = o.trace;
        session.GetAutopilot().takeRides = o.rides;
        if (o.scene >= 0 && !sim::LayScene(o.scene)) {
            std::fprintf(stderr, "zandeck sim: there is no scene %d\n", o.scene);
            return 2;
        }
        if (o.script) {
            session.SetAutopilot(o.autopilot);
            status = sim::ScriptRunner(session, output, o.seconds).Run(script);
        } else {
            RunAlone(session, o);
        }
        if (o.autopilot)
            output.Summary(session.Record().Final(o.script ? "the script ended" : "the time limit"),
                           setup.seed, sim::PlayHash::Of(session.World()));
        if (o.screenshot && !Screenshot(session, o)) status = status ? status : 3;
        if (std::string why; o.record && !zd::Replay::Write(*o.record, session.Replay(), why)) {
            std::fprintf(stderr, "zandeck sim: --record: %s\n", why.c_str());
            status = status ? status : 3;
        }
    }
    return status;
}

}  // namespace app
