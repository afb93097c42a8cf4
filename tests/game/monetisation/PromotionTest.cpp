// The promotion catalogue and the small rules around it: what the links files and the
// geolocation answer give, the interstitial numbering, the country kept on a failed lookup,
// the release-date gate and the promotion buttons' visibility; and the desktop analytics,
// which record and send nothing without consent.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/World.h"
#include "engine/net/FakeHttp.h"
#include "engine/net/Http.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Sprite.h"
#include "game/monetisation/EventFileAnalytics.h"
#include "game/monetisation/Get_Data_From_Server.h"
#include "game/monetisation/PromotionText.h"
#include "game/monetisation/can_enable.h"
#include "game/monetisation/preloadingscene.h"
#include "game/monetisation/read_date.h"
#include "game/state/GameSettings.h"

namespace zd {
namespace {

namespace PT = PromotionText;

class PromotionTest : public ::testing::Test {
protected:
    // The store and the fake are in place before the world exists, so components added by a test
    // read these preferences and send their requests to the fake.
    void SetUp() override {
        eng::Preferences::Use(std::make_unique<eng::MemoryPreferenceStore>());
        http = &eng::FakeHttp::Install();
        GameSettings::ServerBase() = "http://s";
        world = std::make_unique<eng::World>();
    }
    // The world goes first, while the HTTP fake and the preferences its components use are still
    // installed. The server base and the two flags are static and would otherwise carry over into
    // the next test.
    void TearDown() override {
        world.reset();
        eng::Http::Use(nullptr);
        eng::Preferences::Use(nullptr);
        GameSettings::ServerBase() = std::string(GameSettings::scoreServerBase);
        read_date::dev_release = false;
        preloadingscene::ignore_country = false;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world->RunFrame(1.0f / 60.0f);
    }
    // Binary mode keeps picture bytes and line ends as they are on disk. A file that cannot be
    // opened gives an empty string, not an error.
    static std::string Slurp(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Not owned here; SetUp points it at the installed fake, and it is for use until TearDown
    // takes the fake out.
    eng::FakeHttp* http = nullptr;
    std::unique_ptr<eng::World> world;
};

TEST_F(PromotionTest, LinksFilesSplitTrimmedAndBounded) {
    // Commas and line ends both separate by default. The carriage return after "c" and the spaces
    // around "d" are trimmed, and empty pieces are dropped, so they take up no slot.
    EXPECT_EQ(PT::SplitLinks("a,b\nc\r\n,, d ,\n"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A separator list given by the caller replaces the default one, so the line end stays inside
    // the last piece.
    EXPECT_EQ(PT::SplitLinks("a b,c\nd", ","), (std::vector<std::string>{"a b", "c\nd"}));
    EXPECT_TRUE(PT::SplitLinks("").empty());
    EXPECT_TRUE(PT::SplitLinks(",,\n\n \r").empty());
    std::string many;
    for (int i = 0; i < 1000; ++i)
        many += "x,";
    // Pieces past the limit are dropped, and a piece that is too long is cut to its limit rather
    // than refused.
    EXPECT_EQ(PT::SplitLinks(many).size(), PT::kMaxPieces);
    EXPECT_EQ(PT::SplitLinks(std::string(5000, 'y'))[0].size(), PT::kMaxPieceBytes);
}

TEST_F(PromotionTest, GeoAnswerIsReadAsJson) {
    struct Case {
        const char* answer;
        const char* country;  // nullptr: no country
    } cases[] = {
        {R"({"status":"success","country":"Japan","query":"1.2.3.4"})", "Japan"},
        // Field order does not matter, and a service without a status is taken at its word.
        {R"({"query":"1.2.3.4","country":"Costa Rica"})", "Costa Rica"},
        {R"({"status":"fail","message":"private range","query":"10.0.0.1"})", nullptr},
        {R"({"status":"success","country":""})", nullptr},
        {R"({"status":"success","country":7})", nullptr},
        {R"({"status":"success","country":"a\nb"})", nullptr},
        {R"(["Japan"])", nullptr},
        {"Japan", nullptr},
        {"", nullptr},
        {R"({"status":"success","country":"Japan")", nullptr},
    };
    // A country needs a complete JSON object and a non-empty string without control characters:
    // the escaped line end in "a\nb" is refused after decoding, and the last row lacks its closing
    // brace. A status other than success refuses the answer, while a missing status does not.
    for (const Case& c : cases) {
        const auto country = PT::CountryFromGeoAnswer(c.answer);
        if (c.country)
            EXPECT_EQ(country.value_or("<none>"), c.country) << c.answer;
        else
            EXPECT_FALSE(country) << c.answer;
    }
}

TEST_F(PromotionTest, StoreLinksPackagesAndWebOnly) {
    // The package is the value of the id parameter; a link without one gives an empty string.
    EXPECT_EQ(PT::PackageOf("https://p.example/details?id=com.a.b"), "com.a.b");
    EXPECT_EQ(PT::PackageOf("https://p.example/x"), "");
    // The scheme is matched without regard to case.
    for (const char* good : {"http://a.example/x", "HTTPS://a.example/?id=1"})
        EXPECT_TRUE(PT::IsWebLink(good)) << good;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "itms-apps://x", "https://",
                            "https://a b", "https://a\n.example", "ftp://a.example", ""})
        EXPECT_FALSE(PT::IsWebLink(bad)) << bad;
}

TEST_F(PromotionTest, FewerLinksFillOnlyTheFirstSlots) {
    auto* c = world->CreateObject("AdsObj")->AddComponent<Get_Data_From_Server>();
    c->TakeNativeLinks("l1,l2\nl3,l4,l5,n1,n2");
    // Slots count from 1 and slot 0 stays empty. The first five pieces are links and names start
    // at the sixth, so these seven pieces give five links and two names. A file with a link
    // missing would shift its names into the link slots.
    EXPECT_EQ(c->native_links, (StringList{"", "l1", "l2", "l3", "l4", "l5"}));
    EXPECT_EQ(c->native_names, (StringList{"", "n1", "n2", "", "", ""}));
    c->TakeTopNewGames("t1,t2,t3");
    EXPECT_EQ(c->top_new_games_links[3], "t3");
    EXPECT_EQ(c->top_new_games_links[4], "");
}

TEST_F(PromotionTest, InterstitialLinksFollowTheCyclicNumbering) {
    auto* c = world->CreateObject("AdsObj")->AddComponent<Get_Data_From_Server>();
    Get_Data_From_Server::inst_random_no = 8;
    c->TakeInstLinks("a1,a2,a3,a4,a5,a6,a7,a8");
    // Slot 1 takes the piece numbered inst_random_no and the following slots count on, wrapping
    // after 8: a8, a1, a2, a3.
    EXPECT_EQ(c->inst_links, (StringList{"", "a8", "a1", "a2", "a3"}));
    EXPECT_EQ(c->dummy_inst_var, 4);
    // A short file stops the copy where its pieces end.
    auto* d = world->CreateObject("Other")->AddComponent<Get_Data_From_Server>();
    // The number is static and shared by both components, so it is set again here. From 2 the copy
    // takes a2 and a3; piece 4 does not exist, and the copy stops instead of wrapping round to a1.
    Get_Data_From_Server::inst_random_no = 2;
    d->TakeInstLinks("a1,a2,a3");
    EXPECT_EQ(d->inst_links, (StringList{"", "a2", "a3", "", ""}));
}

TEST_F(PromotionTest, AFailedLookupKeepsTheStoredCountry) {
    eng::Preferences::SetString("which_country", "Norway");
    http->Fail("http://s/geo");
    auto* c = world->CreateObject("AdsObj")->AddComponent<Get_Data_From_Server>();
    // These frames let the component ask for the country and hear the failure, which must leave
    // "Norway" in place.
    Frames(3);
    EXPECT_EQ(eng::Preferences::GetString("which_country"), "Norway");
    eng::HttpRequest answer;
    answer.Complete(200, R"({"status":"success","country":"Japan"})");
    c->TakeCountry(answer);
    EXPECT_EQ(eng::Preferences::GetString("which_country"), "Japan");
    eng::HttpRequest nonsense;
    // The request itself succeeds with 200, so the body alone must be what keeps "Pakistan" from
    // replacing the stored "Japan".
    nonsense.Complete(200, "a,b,c,d,Pakistan");
    c->TakeCountry(nonsense);
    EXPECT_EQ(eng::Preferences::GetString("which_country"), "Japan");
}

TEST_F(PromotionTest, CatalogueDownloadsFromTheServersFolders) {
    const std::filesystem::path promo = std::filesystem::path(ZD_SOURCE_DIR) / "server/www/promo";
    http->Answer("http://s/geo", R"({"status":"success","country":"Japan"})");
    http->Answer("http://s/potrait/inst/inst_links.html", Slurp(promo / "potrait/inst/inst_links.html"));
    http->Answer("http://s/zandeck/native/native_links_zandeck.html",
                 Slurp(promo / "zandeck/native/native_links_zandeck.html"));
    // The starting picture number is not set in this test, so all eight pictures get an answer and
    // any start works.
    for (int i = 1; i <= 8; ++i)
        http->Answer("http://s/potrait/inst/" + std::to_string(i) + ".jpg",
                     Slurp(promo / ("potrait/inst/" + std::to_string(i) + ".jpg")));
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i) + ".jpg";
        // The third picture is broken: its slot stays empty, the others load.
        http->Answer("http://s/zandeck/native/" + n,
                     i == 3 ? std::string("not a jpeg") : Slurp(promo / "zandeck/native" / n));
    }
    // The answers above have to be registered before the component is added, because it asks for
    // its files in the frames that follow.
    eng::SceneObject* ads = world->CreateObject("AdsObj");
    auto* c = ads->AddComponent<Get_Data_From_Server>();
    // The object was created with a name only; the component itself gives it the tag and keeps it
    // across scene loads.
    EXPECT_EQ(ads->tag, "ads_obj");
    EXPECT_TRUE(ads->keepOnSceneLoad);
    Frames(20);
    // No coroutine may still be running, or the slots checked below could be empty just because a
    // download had not ended.
    EXPECT_EQ(c->Running(), 0u);
    EXPECT_EQ(eng::Preferences::GetString("which_country"), "Japan");
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(c->native_links[i].empty()) << i;
        EXPECT_FALSE(c->native_names[i].empty()) << i;
        EXPECT_EQ(c->native_images[i] != nullptr, i != 3) << i;
    }
    EXPECT_EQ(Get_Data_From_Server::inst_counter, 1);
    // An assertion that stops the test, since the next line follows the pointer.
    ASSERT_NE(c->get_inst_image(1), nullptr);
    EXPECT_GT(c->get_inst_image(1)->texture->image.width, 0);
    EXPECT_FALSE(c->get_inst_link(1).empty());
    EXPECT_FALSE(c->get_me_random_inst_link().empty());
    // Every second run asks for the next picture, up to four.
    for (int i = 0; i < 6; ++i) {
        // Six runs ask for three more pictures, which takes the counter from 1 to 4. The frames
        // after each run let a requested download finish.
        c->check_more_inst_images();
        Frames(3);
    }
    EXPECT_EQ(Get_Data_From_Server::inst_counter, 4);
}

TEST_F(PromotionTest, ReleaseDateGate) {
    read_date gate;
    gate.expected_date = 28, gate.expected_month = 5, gate.expected_year = 2016;
    struct Case {
        int d, m, y;
        bool passed;
    } cases[] = {{27, 5, 2016, false}, {28, 5, 2016, true},   {1, 6, 2016, true},  {30, 4, 2016, false},
                 {1, 1, 2017, true},   {31, 12, 2015, false}, {29, 5, 2016, true}, {28, 4, 2016, false}};
    // The year decides first, then the month, then the day: 1.6.2016 passes although its day is
    // below 28, and 30.4.2016 does not although its day is above it. The expected day itself
    // counts as passed.
    for (const Case& c : cases)
        EXPECT_EQ(gate.DatePassed(c.d, c.m, c.y), c.passed) << c.d << "." << c.m << "." << c.y;
}

TEST_F(PromotionTest, PromotionButtonsFollowDateCountryAndRemoveAds) {
    struct Case {
        bool released, ignoreCountry;
        const char* country;
        int removeAds;
        bool removeButton, withoutDate;
        bool hidden;
    } cases[] = {
        {true, false, "Japan", 0, false, false, false},   {false, false, "Japan", 0, false, false, true},
        {false, false, "Japan", 0, false, true, false},   {false, false, "Japan", 0, true, false, false},
        {true, false, "Pakistan", 0, false, false, true}, {true, true, "Pakistan", 0, false, false, false},
        {true, false, "Pakistan", 0, true, false, false}, {true, false, "Japan", 1, false, false, true},
        {true, false, "Japan", 1, true, false, true},
    };
    // Before the release date a button is hidden unless it is the remove button or may show
    // without the date. After it, "Pakistan" still hides a button unless the country is ignored or
    // it is the remove button. RemoveAds hides both kinds, the remove button included.
    for (const Case& c : cases) {
        read_date::dev_release = c.released;
        preloadingscene::ignore_country = c.ignoreCountry;
        eng::Preferences::SetString("which_country", c.country);
        // Written in every row, zeros too, because the store lasts for the whole test.
        eng::Preferences::SetInt("RemoveAds", c.removeAds);
        can_enable rule;
        rule.is_remove_button = c.removeButton;
        rule.can_show_without_date = c.withoutDate;
        EXPECT_EQ(rule.ShouldHide(), c.hidden)
            << c.released << c.ignoreCountry << c.country << c.removeAds << c.removeButton << c.withoutDate;
    }
    // The language button comes before the release date and stays when the advertisements
    // were removed; the country that may not see the language panel does not see it either.
    struct LanguageCase {
        const char* country;
        int removeAds;
        bool hidden;
    } languageCases[] = {{"Japan", 0, false}, {"Japan", 1, false}, {"Pakistan", 0, true}};
    // The table above left the release flag on. With it off, the language button is visible only
    // because it may show without the date.
    read_date::dev_release = false;
    preloadingscene::ignore_country = false;
    for (const LanguageCase& c : languageCases) {
        eng::Preferences::SetString("which_country", c.country);
        eng::Preferences::SetInt("RemoveAds", c.removeAds);
        can_enable rule;
        rule.is_language_changer_button = rule.can_show_without_date = true;
        // With RemoveAds at 1 in "Japan" an ordinary button is hidden in the table above, while
        // this one stays.
        EXPECT_EQ(rule.ShouldHide(), c.hidden) << c.country << c.removeAds;
    }
}

TEST_F(PromotionTest, AnalyticsNeedConsentAndUploadInBatches) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zd-analytics-test.jsonl";
    // A file left by an earlier run would break the check that nothing is written without consent.
    std::filesystem::remove(file);
    EventFileAnalytics analytics(file, "http://s");
    // Both -1, no answer yet, and 0, a refusal, must keep the event from reaching the disk; only 1
    // lets it through.
    eng::Preferences::SetInt("consent", -1);
    analytics.CustomEvent("zandeck_Level_Start", "level_number", 1);
    eng::Preferences::SetInt("consent", 0);
    analytics.CustomEvent("zandeck_Level_Start", "level_number", 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    analytics.Pump();
    EXPECT_EQ(http->CountRequests("http://s/events"), 0u);

    eng::Preferences::SetInt("consent", 1);
    http->Fail("http://s/events");
    analytics.CustomEvent("zandeck_Level_Start", "level_number", 1);
    analytics.CustomEvent("zandeck_Level_Fail", "level_number", 1);
    const std::string text = Slurp(file);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    // The comparison stops where the time value begins, since that differs from run to run.
    EXPECT_TRUE(text.starts_with(R"({"name":"zandeck_Level_Start","level_number":1,"time":")")) << text;
    // The first Pump sends the batch, Poll delivers the outcome, and the second Pump acts on it.
    // Leaving out any of the three would leave the failure unheard.
    analytics.Pump();
    eng::Http::Poll();
    analytics.Pump();  // the failure is heard: both stay for later
    EXPECT_EQ(analytics.Pending(), 2u);
    // Still one request: the Pump that hears the failure does not send the batch again by itself.
    ASSERT_EQ(http->CountRequests("http://s/events"), 1u);
    EXPECT_EQ(http->Requests().back().body, text);

    // Takes away the scripted failure so that the next upload can succeed; the requests recorded
    // so far stay counted.
    http->ClearAnswers();
    http->Answer("http://s/events", "Done 3");
    analytics.CustomEvent("zandeck_Level_Complete", "level_number", 1);  // a new event tries again at once
    analytics.Pump();
    eng::Http::Poll();
    analytics.Pump();
    EXPECT_EQ(analytics.Pending(), 0u);
    EXPECT_EQ(http->CountRequests("http://s/events"), 2u);
    // The second batch carries the two events kept from the failed upload and the new one, one
    // line each.
    EXPECT_EQ(std::count(http->Requests().back().body.begin(), http->Requests().back().body.end(), '\n'), 3);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace zd
