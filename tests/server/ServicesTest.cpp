// The country stand-in and the analytics counter: the table rules, the batch bounds, and both
// answered by a real zandeck-server, the counts read back with `zandeck-server events`.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "server/EventBatch.h"
#include "server/GeoTable.h"
#include "tests/server/HttpClient.h"
#include "tests/server/ServerProcess.h"

namespace {

using zds::EventBatch;
using zds::GeoTable;

// The text also covers a comment line, a double space and a trailing space, none of which may end
// up in a country name. The fallback is not part of the text and is set afterwards.
GeoTable Table() {
    std::string error;
    auto t = GeoTable::Parse(
        "# test ranges\n10.0.0.0 10.255.255.255 Japan\n192.168.1.0 192.168.1.255  Costa Rica \n", error);
    EXPECT_TRUE(t) << error;
    t->fallback = "Germany";
    return *t;
}

// Both ends of a range belong to it, and an IPv4 address mapped into IPv6 is looked up as IPv4.
// Loopback and well-formed IPv4 addresses outside the ranges get the fallback; malformed text and
// other IPv6 addresses get an empty country.
TEST(GeoTableTest, CountryByRangeLoopbackAndUnknown) {
    const GeoTable t = Table();
    struct Case {
        const char* peer;
        const char* country;
    } cases[] = {
        {"10.0.0.0", "Japan"},
        {"10.255.255.255", "Japan"},
        {"192.168.1.7", "Costa Rica"},
        {"::ffff:10.1.2.3", "Japan"},
        {"127.0.0.1", "Germany"},
        {"127.9.9.9", "Germany"},
        {"::1", "Germany"},
        {"8.8.8.8", "Germany"},
        {"300.1.1.1", ""},
        {"10.1.1", ""},
        {"", ""},
        {"2001:db8::1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.CountryOf(c.peer), c.country) << c.peer;
    // A copy without a fallback, so that an unlisted address has no country and Answer turns to
    // its fail form.
    GeoTable none = t;
    none.fallback.clear();
    EXPECT_EQ(none.CountryOf("127.0.0.1"), "");
    EXPECT_EQ(none.Answer("8.8.8.8"), R"({"status":"fail","message":"unknown address","query":"8.8.8.8"})");
    EXPECT_EQ(t.Answer("10.0.0.1"), R"({"status":"success","country":"Japan","query":"10.0.0.1"})");
}

TEST(GeoTableTest, BadLinesAreRefusedWithTheirNumber) {
    // In turn: a missing end address, a reversed range, no country, a quote in the name, an
    // address of three parts, and a four-digit part after two blank lines.
    for (const char* text : {"10.0.0.0 Japan", "10.0.0.9 10.0.0.1 Japan", "10.0.0.0 10.0.0.1",
                             "1.2.3.4 1.2.3.5 Bad\"Name", "1.2.3 1.2.3.5 X", "\n\n01.2.3.4444 1.2.3.5 X"}) {
        std::string error;
        EXPECT_FALSE(GeoTable::Parse(text, error)) << text;
        EXPECT_TRUE(error.starts_with("line ")) << text;
    }
}

// Seven lines have content: two count and five are skipped for a space in the name, month 13, a
// numeric time, an unclosed object and an array. The blank line is in neither count, and the
// carriage return does no harm.
TEST(EventBatchTest, GoodLinesCountAndBadOnesAreSkipped) {
    const EventBatch b = EventBatch::Parse(
        "{\"name\":\"zandeck_Level_Start\",\"level_number\":1,\"time\":\"2027-01-02T05:00:00Z\"}\n"
        "\n"
        "{\"name\":\"zandeck_Level_Fail\",\"level_number\":1,\"time\":\"2027-01-03T00:00:00Z\"}\r\n"
        "{\"name\":\"bad name\",\"time\":\"2027-01-02T05:00:00Z\"}\n"
        "{\"name\":\"x\",\"time\":\"2027-13-02T05:00:00Z\"}\n"
        "{\"name\":\"x\",\"time\":20270102}\n"
        "{\"name\":\"x\"\n"
        "[1,2]\n");
    ASSERT_EQ(b.events.size(), 2u);
    EXPECT_EQ(b.events[0].day, "2027-01-02");
    EXPECT_EQ(b.events[0].name, "zandeck_Level_Start");
    EXPECT_EQ(b.events[1].day, "2027-01-03");
    EXPECT_EQ(b.skipped, 5u);

    // Every line here is valid, so the three skipped are just those past the limit.
    std::string many;
    for (size_t i = 0; i < EventBatch::kMaxEvents + 3; ++i)
        many += R"({"name":"a","time":"2027-01-02T05:00:00Z"})"
                "\n";
    const EventBatch capped = EventBatch::Parse(many);
    EXPECT_EQ(capped.events.size(), EventBatch::kMaxEvents);
    EXPECT_EQ(capped.skipped, 3u);
    // Blank lines hold no events, so only the size of the body can refuse this one.
    EXPECT_TRUE(EventBatch::Parse(std::string(EventBatch::kMaxBody + 1, '\n')).tooLarge);
}

TEST(ServicesServerTest, GeoAndEventsAnswerAndCount) {
    zdtest::TempFolder dir("services");
    {
        // The inner scope closes the stream, which puts the line on disk before the server starts
        // and reads it.
        std::ofstream table(dir.path / "geo.txt");
        table << "10.0.0.0 10.255.255.255 Japan\n";
    }
    zdtest::ServerProcess server(dir.path, {"--geo-table", (dir.path / "geo.txt").string(), "--geo-default",
                                            "Norway", "--no-access-log"});
    // The port stays 0 when the server exits early or never prints its address, and no request
    // below could then succeed.
    ASSERT_NE(server.Port(), 0);
    zdtest::HttpClient c(server.Port());
    const auto geo = c.Get("/geo");
    EXPECT_EQ(geo.status, 200);
    EXPECT_EQ(geo.body, R"({"status":"success","country":"Norway","query":"127.0.0.1"})");

    // Five lines, of which the last is not JSON, so the reply counts four.
    const std::string batch =
        R"({"name":"zandeck_Level_Start","level_number":1,"time":"2027-01-02T05:00:00Z"})"
        "\n"
        R"({"name":"zandeck_Level_Start","level_number":2,"time":"2027-01-02T06:00:00Z"})"
        "\n"
        R"({"name":"zandeck_Level_Fail","level_number":1,"time":"2027-01-02T06:00:00Z"})"
        "\n"
        R"({"name":"zandeck_Level_Start","level_number":3,"time":"2027-01-03T00:00:00Z"})"
        "\n"
        "not json\n";
    EXPECT_EQ(c.PostRaw("/events", batch).body, "Done 4");
    EXPECT_EQ(c.Get("/events").status, 405);
    EXPECT_EQ(c.PostRaw("/events", std::string(20000, 'x')).status, 413);

    // The command reads the same data folder while the server still runs. The four events fall
    // into three groups by day and name, 1 + 2 + 1, and the two refused requests add nothing.
    const auto counted =
        zdtest::RunProgram({ZD_SERVER_BINARY, "--data-dir", dir.path.string(), "events"}, dir.path);
    EXPECT_EQ(counted.status, 0) << counted.err;
    EXPECT_EQ(counted.out,
              "2027-01-02;zandeck_Level_Fail;1\n2027-01-02;zandeck_Level_Start;2\n2027-01-03;zandeck_Level_"
              "Start;1\n");
}

// The check command ends by itself, so RunProgram can wait for it. The error has to name the
// option, so the operator knows which file is meant.
TEST(ServicesServerTest, UnreadableGeoTableStopsTheStart) {
    zdtest::TempFolder dir("services-bad");
    const auto r = zdtest::RunProgram({ZD_SERVER_BINARY, "--data-dir", dir.path.string(), "--geo-table",
                                       (dir.path / "missing.txt").string(), "check"},
                                      dir.path);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--geo-table"), std::string::npos) << r.err;
}

}  // namespace
