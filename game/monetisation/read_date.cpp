/*
 * Compares today's UTC date with an expected one and keeps a pass in both a shared flag and a
 * preference, so later launches skip the comparison.
 */
#include "game/monetisation/read_date.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/device/Device.h"
#include "engine/prefs/Preferences.h"
#include "game/monetisation/preloadingscene.h"

#ifndef ZD_RELEASE_DATE
#define ZD_RELEASE_DATE "2016-05-28"
#endif

namespace zd {

read_date::read_date() {
    // These values stay for any part that sscanf cannot read from the setting.
    int y = 2016, m = 5, d = 28;
    std::sscanf(ZD_RELEASE_DATE, "%d-%d-%d", &y, &m, &d);
    expected_year = y, expected_month = m, expected_date = d;
}

bool read_date::DatePassed(int day, int month, int year) const {
    // With 2016-05-28 expected, 2016-05-27 is not yet, while 2016-06-01 passes because its month
    // is already later, whatever the day.
    const bool notYet = year <= expected_year && (month <= expected_month || year < expected_year) &&
                        (day < expected_date || year < expected_year || month < expected_month);
    return !notYet;
}

void read_date::OnStart() {
    if (eng::Preferences::GetInt("dev_rel", 0) != 0) {
        dev_release = true;
        return;
    }
    const std::time_t t = std::chrono::system_clock::to_time_t(eng::Device::UtcNow());
    std::tm tm{};
    gmtime_r(&t, &tm);
    // tm counts months from 0 and years from 1900, hence the two corrections.
    if (!DatePassed(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900)) return;
    // Returns without saving, so the gate is tested again at the next start.
    if (eng::Preferences::GetString("which_country") == "Pakistan" && !preloadingscene::ignore_country)
        return;
    dev_release = true;
    eng::Preferences::SetInt("dev_rel", 1);
}

}  // namespace zd
