/*
 * Checks how the player's country code is found and saved under "CodeCountry". A plain lookup
 * turns a language name into a code; the fixture tests start a GetCountryPlayer on a faked device
 * and faked HTTP, run frames and read the saved code back. The component first saves a fallback,
 * which the answer to a location request may replace later. Device overrides and the log sink are
 * shared by the whole program, so they are set before Start and cleared in TearDown.
 */
#include "game/localisation/GetCountryPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/net/FakeHttp.h"
#include "tests/game/ui/pages/PagesFixture.h"

namespace zd {
namespace {

// Names must match exactly, case included: "German" gives DE but "german" gives "Null". That
// answer is a four-letter string, not a null pointer, and an empty name gets it too.
TEST(GetCountryPlayerTest, ToCountryCodeFollowsTheTableIncludingItsOddCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"English", "US"},
        {"Greek", "JR"},
        {"Czech", "HK"},
        {"Bulgarian", "BJ"},
        {"Faroese", "FU"},
        {"Basque", "US"},
        {"Dutch", "BE"},
        {"Serbo-Croatian", "SP"},
        {"Catalan", "ES"},
        {"German", "DE"},
        {"Arabic", "SA"},
        {"Chinese (simplified)", "CN"},
        {"Chinese (traditional)", "CN"},
        {"Vietnamese", "VN"},
        {"Unknown", "Null"},
        {"Klingon", "Null"},
        {"", "Null"},
        {"german", "Null"},
    };
    for (const auto& [language, code] : cases)
        EXPECT_EQ(GetCountryPlayer::ToCountryCode(language), code) << language;
    EXPECT_EQ(GetCountryPlayer::COUTRY_CODES.size(), 43u);
}

}  // namespace
}  // namespace zd

namespace zd::testing {
namespace {

constexpr const char* kGeocoder = "http://geo.test/geocode/xml";

// The components go in as they are, without escaping, so callers pass ready-made XML.
std::string Answer(const char* status, const char* components) {
    return std::string("<GeocodeResponse><status>") + status + "</status><result>" + components +
           "</result></GeocodeResponse>";
}

class CountryTest : public PagesTest {
protected:
    // The defaults make "FR" the fallback: the language is French, there is no territory, and
    // location is off, so no request is sent unless a test turns it on.
    void SetUp() override {
        PagesTest::SetUp();
        http = &eng::FakeHttp::Install();
        eng::Device::OverrideLanguage("French");
        eng::Device::OverrideTerritory("");
        eng::Device::OverrideLocationEnabled(false);
    }
    void TearDown() override {
        eng::Device::ResetOverrides();
        // A test's sink may capture a local vector that is gone by now, so it is cleared before
        // the base class's teardown runs.
        eng::Log::SetSink(nullptr);
        PagesTest::TearDown();
    }
    // The link is set in the configuring callback, before the frame runs. After that one frame the
    // fallback is already saved, so callers may check it at once.
    GetCountryPlayer* Start() {
        auto* country = Make("GetCountryPlayer")->AddConfigured<GetCountryPlayer>([](GetCountryPlayer& g) {
            g.geocodeLink = kGeocoder;
        });
        Frames(1);
        return country;
    }
    std::string Saved() const { return SaveLoadData::LoadData("CodeCountry", true); }
    eng::FakeHttp* http = nullptr;
};

TEST_F(CountryTest, TheFallbackComesFromTheLocalesTerritoryElseFromTheLanguage) {
    struct Case {
        const char* name;
        const char* saved;  // nullptr: nothing saved
        const char* language;
        const char* territory;
        const char* expected;
    };
    // Together the rows fix the order: a saved code, then the territory, then the language. A
    // saved "Null" does not count, so German gives DE, while a saved BR wins over both German and
    // AT.
    const Case cases[] = {
        {"language only", nullptr, "French", "", "FR"},
        {"territory first", nullptr, "French", "CA", "CA"},
        {"the table's odd code", nullptr, "Greek", "", "JR"},
        {"unknown language", nullptr, "Unknown", "", "Null"},
        {"Null counts as nothing", "Null", "German", "", "DE"},
        {"a saved code stays", "BR", "German", "AT", "BR"},
    };
    for (const Case& c : cases) {
        // Each round saves a code, and a saved code stays. Without clearing, the FR of the first
        // row would still be there when the second expects CA.
        eng::Preferences::DeleteAll();
        if (c.saved) SaveLoadData::SaveData("CodeCountry", c.saved, true);
        eng::Device::OverrideLanguage(c.language);
        eng::Device::OverrideTerritory(c.territory);
        Start();
        EXPECT_EQ(Saved(), c.expected) << c.name;
    }
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(CountryTest, TerritoriesAreReadFromLocaleStrings) {
    // The territory is a two-letter part after "_" or "-", returned in capitals. Latn is passed
    // over to reach RS, "tw" becomes TW, and the digits in es_419 give an empty result.
    const std::pair<const char*, const char*> cases[] = {
        {"fr_CA.UTF-8", "CA"},
        {"en_GB", "GB"},
        {"sr_Latn_RS@latin", "RS"},
        {"zh-tw", "TW"},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"de", ""},
        {"es_419", ""},
    };
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(eng::Device::TerritoryFromLocale(locale), code) << locale;
}

TEST_F(CountryTest, TheCountryAtThePlayersPositionReplacesTheFallback) {
    eng::Device::OverrideLocationEnabled(true);
    eng::Device::OverrideLocation(eng::LocationStatus::running, std::make_pair(48.8566, 2.3522));
    std::vector<std::string> log;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { log.emplace_back(line); });
    // The address shows 48.856602 for 48.8566 because the value passes through float precision
    // before it is printed. Printed straight from a double it would end in 600, and the fake's
    // answer would not match.
    const std::string url = std::string(kGeocoder) + "?latlng=48.856602,2.352200&sensor=true";
    // The three parts test the choice of component: a postal code is passed over, FR counts
    // although country is its second type, and the later EU does not replace it.
    http->Answer(url, Answer("OK",
                             "<address_component><short_name>75</short_name><type>postal_code</type>"
                             "</address_component>"
                             "<address_component><short_name>FR</short_name><type>political</type>"
                             "<type>country</type></address_component>"
                             "<address_component><short_name>EU</short_name><type>country</type>"
                             "</address_component>"));
    Start();
    Frames(5);
    EXPECT_EQ(http->CountRequests(url), 1u);
    EXPECT_EQ(Saved(), "FR");
    // Searching for "48.8" finds the latitude however many decimals are printed.
    for (const std::string& line : log)
        EXPECT_EQ(line.find("48.8"), std::string::npos) << "the position reached the log: " << line;
}

TEST_F(CountryTest, AnythingButAClearCountryLeavesTheFallback) {
    // In turn: a status other than OK, an OK answer without a country, a body that is not XML, and
    // an empty body.
    const std::string cases[] = {
        Answer("ZERO_RESULTS", ""),
        Answer("OK",
               "<address_component><short_name>75</short_name><type>postal_code</type></address_component>"),
        "<not xml",
        "",
    };
    eng::Device::OverrideLocationEnabled(true);
    eng::Device::OverrideLocation(eng::LocationStatus::running, std::make_pair(1.0, 2.0));
    for (const std::string& answer : cases) {
        eng::Preferences::DeleteAll();
        // The address is the same in each round, so the previous answer is removed before the new
        // one is set.
        http->ClearAnswers();
        http->Answer(std::string(kGeocoder) + "?latlng=1.000000,2.000000&sensor=true", answer);
        Start();
        Frames(5);
        EXPECT_EQ(Saved(), "FR") << answer;
    }
}

TEST_F(CountryTest, AServiceStillStartingAfterTwentySecondsIsGivenUp) {
    eng::Device::OverrideLocationEnabled(true);
    eng::Device::OverrideLocation(eng::LocationStatus::initializing, std::make_pair(1.0, 2.0));
    Start();
    // The two waits lie on either side of the limit: 19.5 seconds leave the service starting, and
    // 20.5 are past it. A position is set as well, yet no request goes out, because the service
    // never reached running.
    Wait(19.5f);
    EXPECT_EQ(eng::Device::LocationServiceStatus(), eng::LocationStatus::initializing);
    Wait(1.0f);
    EXPECT_EQ(eng::Device::LocationServiceStatus(), eng::LocationStatus::stopped);
    EXPECT_TRUE(http->Requests().empty());
}

}  // namespace
}  // namespace zd::testing
