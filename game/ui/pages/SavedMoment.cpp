/*
 * Measures a wait across game sessions from a moment kept in the preferences. Save writes that
 * moment in UTC and in local time; ElapsedSeconds prefers the UTC one, falls back to the local
 * one, and starts the wait again when the result is negative.
 */
#include "game/ui/pages/SavedMoment.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/prefs/Preferences.h"
#include "game/state/Modules.h"

namespace zd {

namespace {

std::string UtcKey(std::string_view prefix) {
    return std::string(prefix) + "Utc";
}

int64_t UtcMillisNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(eng::Device::UtcNow().time_since_epoch()).count();
}

std::optional<int64_t> SavedUtcMillis(std::string_view prefix) {
    const std::string key = UtcKey(prefix);
    if (!eng::Preferences::HasKey(key)) return std::nullopt;
    const std::string text = eng::Preferences::GetString(key);
    int64_t millis = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), millis);
    // The whole text has to be a number: "123x" parses as 123 but stops early and is refused.
    // Empty text fails as well.
    if (ec != std::errc() || end != text.data() + text.size()) {
        eng::Log::Warning("SAVE: the saved moment " + key + " is unreadable; the local one is used");
        return std::nullopt;
    }
    return millis;
}

}  // namespace

void SavedMoment::Save(std::string_view prefix) {
    eng::Preferences::SetString(UtcKey(prefix), std::to_string(UtcMillisNow()));
    Modules::SaveNewDateTime(prefix);  // writes the local moment and flushes both
}

double SavedMoment::ElapsedSeconds(std::string_view prefix) {
    double elapsed = 0;
    const int64_t now = UtcMillisNow();
    if (std::optional<int64_t> saved = SavedUtcMillis(prefix)) {
        elapsed = static_cast<double>(now - *saved) / 1000.0;
    } else {
        elapsed = eng::SecondsBetween(eng::Device::LocalNow(), Modules::LoadOldDateTime(prefix));
        // From now on the wait is measured on UTC: the moment the local one stands for.
        if (elapsed >= 0) {
            // Works back from now: 90.5 s elapsed saves the present moment minus 90500 ms, so the
            // next call gets the same start from UTC.
            eng::Preferences::SetString(UtcKey(prefix), std::to_string(now - std::llround(elapsed * 1000)));
            eng::Preferences::Save();
        }
    }
    if (elapsed >= 0) return elapsed;
    // Without saving anew, a clock set back would give a negative wait on each call until it
    // caught up with the old moment.
    Save(prefix);
    return 0;
}

}  // namespace zd
