/*
 * Exercises the static Device interface: language, identifier, clock, location, link opening and
 * other facts, some read from the environment and some replaced by overrides. Overrides and the
 * log sink are process-wide state, so DeviceFixture resets them before and after a test, and
 * EnvGuard puts changed environment variables back. IdentifierTest adds a data directory of its
 * own, where the identifier file can be written, damaged and reread. ResetOverrides also drops
 * what Device has read so far, which lets one process play several starts of the game.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace eng;
using namespace std::chrono_literals;

namespace {

// Saves the listed variables when built and restores them when destroyed, so a test may change
// them and still leave early through a failed ASSERT. Variables not listed are not restored, so a
// test has to name each one it touches.
class EnvGuard {
public:
    explicit EnvGuard(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            const char* v = std::getenv(n);
            // The value is copied because a later setenv may invalidate the pointer getenv
            // returned. A std::string cannot be built from null, so an absent variable gets a
            // placeholder and had records that it was absent.
            saved_.push_back({n, v ? v : "", v != nullptr});
        }
    }
    ~EnvGuard() {
        for (auto& s : saved_)
            s.had ? setenv(s.name, s.value.c_str(), 1) : unsetenv(s.name);
    }
    // A copy would restore the same variables a second time, at a moment nobody expects.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    struct Saved {
        // Only the pointer is kept, so the name must outlive the guard; the string literals used
        // here do.
        const char* name;
        std::string value;
        bool had;
    };
    std::vector<Saved> saved_;
};

// Starts and ends with no overrides, and collects what is logged meanwhile in logLines for the
// tests to inspect.
struct DeviceFixture : ::testing::Test {
    std::vector<std::string> logLines;
    DeviceFixture() {
        Device::ResetOverrides();
        // The sink captures this, so it must not stay installed longer than the fixture lives. The
        // view is copied into a string because it need not outlast the call.
        Log::SetSink([this](LogLevel, std::string_view l) { logLines.emplace_back(l); });
    }
    ~DeviceFixture() override {
        // Runs while logLines still exists, since members are destroyed after the destructor body.
        Log::SetSink(nullptr);
        Device::ResetOverrides();
    }
};

// Encoding and modifier do not matter: "de_DE@euro" is German. Only Chinese looks further than the
// language code: zh_SG and zh-Hans are simplified, zh_HK and zh-Hant-HK traditional, and a bare zh
// stays "Chinese". "FR_fr" shows that the case of the code is ignored, and "hi_IN" that a real
// language outside the known names is "Unknown".
TEST(DeviceLanguage, LocaleNamesMapToTheEnglishLanguageNames) {
    struct Case {
        const char* locale;
        const char* language;
    } cases[] = {
        {"en_US.UTF-8", "English"},
        {"ru_RU.UTF-8", "Russian"},
        {"fr_CA", "French"},
        {"de_DE@euro", "German"},
        {"es_MX.utf8", "Spanish"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"ar_SA", "Arabic"},
        {"ja_JP.UTF-8", "Japanese"},
        {"ko_KR.EUC-KR", "Korean"},
        {"vi_VN", "Vietnamese"},
        {"zh_CN.UTF-8", "Chinese (simplified)"},
        {"zh_SG", "Chinese (simplified)"},
        {"zh-Hans", "Chinese (simplified)"},
        {"zh_TW.Big5", "Chinese (traditional)"},
        {"zh_HK", "Chinese (traditional)"},
        {"zh-Hant-HK", "Chinese (traditional)"},
        {"zh", "Chinese"},
        {"el_GR", "Greek"},
        {"eu_ES", "Basque"},
        {"cs_CZ", "Czech"},
        {"fo_FO", "Faroese"},
        {"nl_BE", "Dutch"},
        {"sr_RS@latin", "Serbo-Croatian"},
        {"hr_HR", "Serbo-Croatian"},
        {"nb_NO", "Norwegian"},
        {"he_IL", "Hebrew"},
        {"id_ID", "Indonesian"},
        {"FR_fr", "French"},
        {"C", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"xx_YY", "Unknown"},
        {"hi_IN", "Unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST_F(DeviceFixture, LanguageFollowsTheLocaleVariablesInPosixOrderUnlessOverridden) {
    // Has to come before the first unsetenv, or it would save the changed values.
    EnvGuard env({"LC_ALL", "LC_MESSAGES", "LANG"});
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Device::Language(), "German");
    // A stronger variable is added while the weaker ones stay set, so each new result proves
    // precedence. It also shows that the language is worked out again on a call, not kept from the
    // first one.
    setenv("LC_MESSAGES", "el_GR.UTF-8", 1);
    EXPECT_EQ(Device::Language(), "Greek");
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Device::Language(), "Japanese");
    setenv("LC_ALL", "", 1);  // empty counts as unset
    EXPECT_EQ(Device::Language(), "Greek");
    // LC_MESSAGES still says Greek here, so the override is seen to win over the environment.
    Device::OverrideLanguage("Basque");
    EXPECT_EQ(Device::Language(), "Basque");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    // Without this the Basque override would hide that no locale variable is left.
    Device::ResetOverrides();
    EXPECT_EQ(Device::Language(), "Unknown");
}

// Members are initialised in declaration order: env saves XDG_DATA_HOME before the constructor
// body changes it, and file is built from the finished dir. On the way out the directory is
// removed first, then env restores the variable.
class IdentifierTest : public DeviceFixture {
protected:
    EnvGuard env{{"XDG_DATA_HOME"}};
    // The process id separates test processes running side by side, the counter separates fixtures
    // within one process, so no two tests share an identifier file.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("zd-device-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::path file = dir / "zandeck" / "device-id";
    static inline std::atomic<int> counter{0};
    IdentifierTest() {
        // A directory left behind by an earlier process with the same id would otherwise supply an
        // old identifier.
        std::filesystem::remove_all(dir);
        setenv("XDG_DATA_HOME", dir.c_str(), 1);
    }
    ~IdentifierTest() override { std::filesystem::remove_all(dir); }
    // Forgets what this process read, as a new start of the game does.
    void Restart() { Device::ResetOverrides(); }
};

TEST_F(IdentifierTest, IsMadeOnceAndKeptAcrossStarts) {
    std::string first = Device::UniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    // No character outside the set is found, so all 32 are lowercase hex digits.
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    EXPECT_TRUE(std::filesystem::exists(file));
    // Makes the next call read the file instead of repeating the value held in memory.
    Restart();
    EXPECT_EQ(Device::UniqueIdentifier(), first);
    std::filesystem::remove(file);
    Restart();
    EXPECT_NE(Device::UniqueIdentifier(), first);  // a new installation, a new identifier
    // A missing file is the normal first start, so unlike a damaged one it is not logged.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(IdentifierTest, AStoredIdentifierIsUsedAsItIsAndADamagedOneKeptAside) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before Device reads it. The stored form differs from a generated one in length,
    // case and hyphen and is still accepted; only the line end is dropped.
    std::ofstream(file) << "Ab3-xY9\n";
    EXPECT_EQ(Device::UniqueIdentifier(), "Ab3-xY9");

    // The space makes the content invalid, which leads to a fresh identifier of the generated
    // form.
    std::ofstream(file, std::ios::trunc) << "a b";
    Restart();
    std::string fresh = Device::UniqueIdentifier();
    EXPECT_EQ(fresh.size(), 32u);
    std::ifstream kept(dir / "zandeck" / "device-id.broken");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "a b");
    ASSERT_EQ(logLines.size(), 1u);
    // rfind with position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(logLines[0].rfind("SAVE: ", 0), 0u);
    // A second start must give the same value, which proves that the replacement was written to
    // disk and not just returned.
    Restart();
    EXPECT_EQ(Device::UniqueIdentifier(), fresh);

    Device::OverrideUniqueIdentifier("Null");
    EXPECT_EQ(Device::UniqueIdentifier(), "Null");
}

// Calendar seconds count from 1970-01-01 00:00:00 on the clock face, with no time zone involved.
// The cases cover a leap day, the end of a year, the year 2100, which has no leap day, and a time
// before the epoch: 1969-12-31 12:00:00.250 is -43199.75, so the fraction must survive a negative
// value.
TEST(LocalDateTime, CalendarSecondsRoundTripAndCountClockFaceSeconds) {
    LocalDateTime cases[] = {
        {1970, 1, 1, 0, 0, 0, 0},      {2000, 1, 1, 0, 0, 0, 0},      {2024, 2, 29, 23, 59, 59, 999},
        {1999, 12, 31, 23, 59, 59, 0}, {1969, 12, 31, 12, 0, 0, 250}, {2100, 3, 1, 6, 7, 8, 9},
    };
    for (const auto& t : cases)
        EXPECT_EQ(LocalDateTime::FromCalendarSeconds(t.CalendarSeconds()), t) << t.year;
    // 30 years of 365 days plus 7 leap days are 10957 days, times 86400 is 946684800.
    EXPECT_EQ(LocalDateTime({2000, 1, 1}).CalendarSeconds(), 946684800.0);
    // The result is the first time minus the second: 15 seconds to midnight, then the whole of 29
    // February 2024.
    EXPECT_EQ(SecondsBetween({2024, 3, 1, 0, 0, 0}, {2024, 2, 28, 23, 59, 45}), 86400.0 + 15);
    // The earlier time comes first, so the result is negative.
    EXPECT_EQ(SecondsBetween({2023, 1, 1}, {2024, 1, 1}), -365 * 86400.0);
}

TEST_F(DeviceFixture, AnOverriddenClockMovesOnlyWhenToldAndKeepsLocalAndUtcApart) {
    Device::OverrideClock(LocalDateTime{2024, 3, 31, 1, 59, 50}, 1h);
    EXPECT_EQ(Device::LocalNow(), (LocalDateTime{2024, 3, 31, 1, 59, 50}));
    EXPECT_EQ(Device::UtcNow().time_since_epoch(), std::chrono::seconds(1711846790));  // 00:59:50 UTC
    Device::AdvanceClock(12500ms);
    // 01:59:50 plus 12.5 seconds is 02:00:02.500.
    EXPECT_EQ(Device::LocalNow(), (LocalDateTime{2024, 3, 31, 2, 0, 2, 500}));
    // A seasonal change moves the clock face by an hour; UTC goes on.
    auto utc = Device::UtcNow();
    Device::SetLocalOffset(2h);
    // UTC stands at 01:00:02.5, and with the offset now 2 hours the clock face shows 03:00:02.5.
    EXPECT_EQ(Device::LocalNow().hour, 3);
    EXPECT_EQ(Device::UtcNow(), utc);
    Device::ResetOverrides();
    // The two clocks are read one after the other, so they are compared with some slack, still far
    // too little for the overridden date to pass.
    EXPECT_LT(std::chrono::abs(Device::UtcNow() - std::chrono::system_clock::now()), 5s);
}

TEST_F(DeviceFixture, LocationIsOffOnDesktopAndFollowsItsOverride) {
    // Starting the service without an override ends in failed, with no position to read.
    Device::StartLocationService();
    EXPECT_FALSE(Device::LocationEnabled());
    EXPECT_EQ(Device::LocationServiceStatus(), LocationStatus::failed);
    EXPECT_FALSE(Device::Location());

    Device::OverrideLocationEnabled(true);
    Device::OverrideLocation(LocationStatus::initializing, std::nullopt);
    EXPECT_EQ(Device::LocationServiceStatus(), LocationStatus::initializing);
    Device::OverrideLocation(LocationStatus::running, std::pair{48.8566, 2.3522});
    EXPECT_EQ(Device::LocationServiceStatus(), LocationStatus::running);
    // ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(Device::Location());
    EXPECT_EQ(Device::Location()->first, 48.8566);
    // Stopping works on an overridden state too and moves it from running to stopped.
    Device::StopLocationService();
    EXPECT_EQ(Device::LocationServiceStatus(), LocationStatus::stopped);
}

// The refused list holds foreign schemes, a text with no scheme, and http links containing a space
// or a line break. A refusal shows up in the log but leaves no entry in OpenedUrls.
TEST_F(DeviceFixture, OnlyWebLinksAreOpenedAndWithoutABrowserTheyAreLogged) {
    const char* refused[] = {"file:///etc/passwd",
                             "javascript:alert(1)",
                             "-x",
                             "http://a b",
                             "https://ok\n--new-window",
                             "itms-apps://itunes.apple.com/app/id1",
                             ""};
    for (const char* url : refused)
        Device::OpenUrl(url);
    EXPECT_TRUE(Device::OpenedUrls().empty());
    EXPECT_EQ(logLines.size(), std::size(refused));

    // The refusals are still in the list and would shift the indexes checked below.
    logLines.clear();
    Device::OpenUrl("https://play.example.com/store/apps/details?id=com.zandeck.game");
    // The scheme is compared without regard to case.
    Device::OpenUrl("HTTP://example.com/");
    ASSERT_EQ(Device::OpenedUrls().size(), 2u);
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_EQ(logLines[0], "DEVICE: open https://play.example.com/store/apps/details?id=com.zandeck.game");
}

TEST_F(DeviceFixture, FactsCanBeOverriddenAndResetTogether) {
    EXPECT_EQ(Device::Platform(), "Linux");
    Device::OverridePlatform("Android");
    Device::OverrideApplicationIdentifier("com.example.other");
    Device::OverrideInternetReachable(false);
    EXPECT_EQ(Device::Platform(), "Android");
    EXPECT_EQ(Device::ApplicationIdentifier(), "com.example.other");
    EXPECT_FALSE(Device::InternetReachable());
    // Quit returns and only leaves a request to be read, so the test process goes on.
    Device::Quit();
    EXPECT_TRUE(Device::QuitRequested());
    Device::ResetOverrides();
    EXPECT_EQ(Device::Platform(), "Linux");
    EXPECT_NE(Device::ApplicationIdentifier(), "com.example.other");
    EXPECT_FALSE(Device::QuitRequested());
}

}  // namespace
