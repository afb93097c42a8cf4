#include "app/HeadlessSetup.h"

#include <cstdio>
#include <system_error>

#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/net/FakeHttp.h"
#include "game/state/SaveStore.h"

namespace app {

bool MakeDataDir(const std::filesystem::path& dir, std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!ec && !std::filesystem::is_directory(dir, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (!ec) return true;
    why = "cannot use " + dir.string() + " as the data folder: " + ec.message();
    return false;
}

bool ClaimDataDir(const std::filesystem::path& dir, const char* command) {
    if (zd::SaveStore::Claim(dir)) return true;
    std::fprintf(stderr, "%s: the game is already running with the data folder %s; close it first\n", command,
                 dir.string().c_str());
    return false;
}

bool PrepareHeadlessRun(const HeadlessConfig& config) {
    if (std::string why; !MakeDataDir(config.dataDir, why)) {
        std::fprintf(stderr, "zandeck: %s\n", why.c_str());
        return false;
    }
    if (!ClaimDataDir(config.dataDir, "zandeck")) return false;
    eng::Random::Seed(config.seed);
    // A replay must not depend on this machine: same identity, language and dates every time,
    // and no network (every request fails, as it would offline).
    eng::Device::ResetOverrides();
    eng::Device::OverrideUniqueIdentifier("headless-device-0001");
    eng::Device::OverrideLanguage("English");
    eng::Device::OverrideTerritory("");
    eng::Device::OverrideInternetReachable(false);
    eng::Device::OverrideLocationEnabled(false);
    eng::Device::OverrideClock(eng::LocalDateTime{2026, 6, 1, 12, 0, 0});
    eng::FakeHttp::Install();
    if (!zd::SaveStore::Open(config.dataDir)) {
        std::fprintf(stderr, "zandeck: cannot open the saved progress in %s\n",
                     config.dataDir.string().c_str());
        return false;
    }
    return true;
}

// Carries the fraction of a millisecond over to the next call. At 1/60 s the first call moves 16
// ms and keeps 0.667, and the second reaches 17.333 and moves 17. Dropping the fractions would
// lose about 40 ms in each second.
void HeadlessClock::Advance(double frameSeconds) {
    pendingMs_ += frameSeconds * 1000.0;
    auto whole = static_cast<long long>(pendingMs_);
    if (whole <= 0) return;
    pendingMs_ -= static_cast<double>(whole);
    eng::Device::AdvanceClock(std::chrono::milliseconds(whole));
}

}  // namespace app
