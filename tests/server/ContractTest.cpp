// The game's requests against a real zandeck-server over loopback HTTP, on both stores: the
// answers byte for byte, the record and list rules, cleaning and bounds.

#include <gtest/gtest.h>

#include <string>

#include "tests/server/HttpClient.h"
#include "tests/server/ServerProcess.h"
#include "tests/server/ThrowawayPostgres.h"

namespace {

using zdtest::Fields;
using zdtest::HttpClient;

Fields Post(const std::string& id, const std::string& name, const std::string& score,
            const std::string& country, const std::string& win = "0", const std::string& lose = "0",
            const std::string& avatar = "Null") {
    return {{"table", "useZandeck"}, {"idUser", id}, {"name", name}, {"avatar", avatar}, {"score", score},
            {"country", country},    {"win", win},   {"lose", lose}, {"fail", "0"}};
}

Fields List(const std::string& limit = "30") {
    return {{"table", "useZandeck"}, {"limit", limit}};
}

std::string Answer(HttpClient& c, const std::string& path, const Fields& f) {
    return c.Post(path, f).body;
}

// Everything the contract fixes, in one pass over one server so each store starts once.
void CheckContract(int port) {
    HttpClient c(port);
    SCOPED_TRACE("port " + std::to_string(port));

    // An empty table lists nothing.
    EXPECT_EQ(Answer(c, "/GetScoreZD.php", List()), "null");
    EXPECT_EQ(Answer(c, "/GetDataMultiplayerZD.php", List()), "null");

    // Records: the best score stays, counters add up, the latest name and country win.
    EXPECT_EQ(Answer(c, "/PostScoreZD.php", Post("dev-a", "Ann", "500", "PK", "1", "2")), "Done");
    EXPECT_EQ(Answer(c, "/PostScoreZD.php", Post("dev-b", "Bob", "700", "DE")), "Done");
    EXPECT_EQ(Answer(c, "/PostScoreZD.php", Post("dev-a", "Anna", "300", "PK", "2", "1")), "Done");
    EXPECT_EQ(
        Answer(c, "/PostScoreZD.php", Post("dev-c", "Cem", "500", "PK", "0", "1", "https://a.example/c.png")),
        "Done");
    // Ann reached 500 before Cem did, so Ann ranks first among equals.
    EXPECT_EQ(Answer(c, "/GetScoreZD.php", List()),
              "Bob;Null;700;0\nAnna;Null;500;0\nCem;https://a.example/c.png;500;0");
    EXPECT_EQ(
        Answer(c, "/GetScoreCountryZD.php", {{"table", "useZandeck"}, {"limit", "30"}, {"country", "PK"}}),
        "Anna;Null;500;0\nCem;https://a.example/c.png;500;0");
    EXPECT_EQ(
        Answer(c, "/GetScoreCountryZD.php", {{"table", "useZandeck"}, {"limit", "30"}, {"country", "Null"}}),
        "null");
    EXPECT_EQ(
        Answer(c, "/GetScoreCountryZD.php", {{"table", "useZandeck"}, {"limit", "30"}, {"country", "FR"}}),
        "null");
    // Raced players only, most wins first (Anna 3 wins, Cem none but a loss); Bob never raced.
    EXPECT_EQ(Answer(c, "/GetDataMultiplayerZD.php", List()),
              "Anna;Null;500;0\nCem;https://a.example/c.png;500;0");
    // A higher post raises the best and moves the record up.
    EXPECT_EQ(
        Answer(c, "/PostScoreZD.php", Post("dev-c", "Cem", "900", "PK", "0", "0", "https://a.example/c.png")),
        "Done");
    EXPECT_EQ(Answer(c, "/GetScoreZD.php", List("2")), "Cem;https://a.example/c.png;900;0\nBob;Null;700;0");

    // Limits are clamped into 1..100; a limit that is no number is refused.
    EXPECT_EQ(Answer(c, "/GetScoreZD.php", List("0")), "Cem;https://a.example/c.png;900;0");
    EXPECT_EQ(Answer(c, "/GetScoreZD.php", List("100000")), Answer(c, "/GetScoreZD.php", List("100")));
    for (const char* limit : {"-1", "abc", "3.5", ""}) {
        SCOPED_TRACE(limit);
        const auto r = c.Post("/GetScoreZD.php", List(limit));
        EXPECT_EQ(r.status, 400);
        EXPECT_EQ(r.body, "null");
    }

    // Names and avatars come out safe: four fields per line (the last the replay mark),
    // whatever was sent.
    const std::string longName(200, 'x');
    EXPECT_EQ(
        Answer(c, "/PostScoreZD.php",
               Post("dev-d", "<color=red>Eve;\nX\r</color>", "2000", "PK", "0", "0", "javascript:alert(1)")),
        "Done");
    EXPECT_EQ(
        Answer(c, "/PostScoreZD.php",
               Post("dev-e", longName, "1900", "PK", "0", "0", "http://a/" + longName + longName + longName)),
        "Done");
    EXPECT_EQ(Answer(c, "/GetScoreZD.php", List("2")),
              "color=redEveX/color;Null;2000;0\n" + std::string(24, 'x') + ";Null;1900;0");

    // Refusals: a post is never "Done", a list is "null".
    struct Refused {
        const char* what;
        std::string path;
        Fields fields;
        int status;
        const char* body;  // nullptr: any text but "Done"
    };
    Fields duplicate = Post("dev-f", "F", "10", "PK");
    duplicate.push_back({"score", "20"});
    Fields missing = Post("dev-f", "F", "10", "PK");
    missing.erase(missing.begin() + 4);
    Fields tooMany = List();
    for (int i = 0; i < 40; ++i)
        tooMany.push_back({"x" + std::to_string(i), "1"});
    const Refused refused[] = {
        {"unknown table", "/PostScoreZD.php",
         [] {
             auto f = Post("dev-f", "F", "10", "PK");
             f[0].second = "other";
             return f;
         }(),
         400, nullptr},
        {"unknown list table", "/GetScoreZD.php", {{"table", "other"}, {"limit", "30"}}, 400, "null"},
        {"missing score", "/PostScoreZD.php", missing, 400, nullptr},
        {"duplicate score", "/PostScoreZD.php", duplicate, 400, nullptr},
        {"fractional score", "/PostScoreZD.php", Post("dev-f", "F", "10.5", "PK"), 400, nullptr},
        {"negative score", "/PostScoreZD.php", Post("dev-f", "F", "-1", "PK"), 400, nullptr},
        {"huge score", "/PostScoreZD.php", Post("dev-f", "F", "1000000001", "PK"), 400, nullptr},
        {"score with space", "/PostScoreZD.php", Post("dev-f", "F", " 10", "PK"), 400, nullptr},
        {"bad win", "/PostScoreZD.php", Post("dev-f", "F", "10", "PK", "x"), 400, nullptr},
        {"device Null", "/PostScoreZD.php", Post("Null", "F", "10", "PK"), 400, nullptr},
        {"field over 1 KiB", "/PostScoreZD.php", Post("dev-f", std::string(1100, 'n'), "10", "PK"), 413,
         nullptr},
        {"more than 32 fields", "/GetScoreZD.php", tooMany, 400, "null"},
        {"missions wrong table", "/GetMissions.php", {{"table", "useZandeck"}}, 400, "null"},
        {"challenge wrong table", "/GetChallenge.php", {{"table", "MissionsJexo"}}, 400, "null"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        const auto reply = c.Post(r.path, r.fields);
        EXPECT_EQ(reply.status, r.status);
        if (r.body)
            EXPECT_EQ(reply.body, r.body);
        else
            EXPECT_NE(reply.body, "Done");
    }
    // Nothing refused reached the store.
    EXPECT_EQ(Answer(c, "/GetScoreZD.php", List()).find(";10\n"), std::string::npos);
    EXPECT_EQ(Answer(c, "/GetScoreZD.php", List()).find("F;"), std::string::npos);

    // A body over 16 KiB is refused before it is read.
    const auto big = c.PostRaw("/PostScoreZD.php", std::string(17 * 1024, 'a'));
    EXPECT_EQ(big.status, 413);
    EXPECT_NE(big.body, "Done");
    // The form paths take form posts only.
    EXPECT_EQ(c.Get("/GetScoreZD.php").status, 405);

    // The day's mission and challenge (the server runs with --date 2027-01-02): the same record
    // on every ask, in the game's field layout.
    const std::string mission = Answer(c, "/GetMissions.php", {{"table", "MissionsJexo"}});
    EXPECT_EQ(mission, Answer(c, "/GetMissions.php", {{"table", "MissionsJexo"}}));
    EXPECT_EQ(mission, "M1;20270102;0;10;0;200");  // day 20820 is 0 modulo the 30 shipped missions
    EXPECT_EQ(Answer(c, "/GetChallenge.php", {{"table", "ChallengeJexo"}}), "C21;20270102;STAR;0;200,400");

    // Health names the store.
    const auto health = c.Get("/health");
    EXPECT_EQ(health.status, 200);
    EXPECT_TRUE(health.body.starts_with("ok ")) << health.body;
}

const std::vector<std::string> kServerArgs = {"--post-interval", "0",          "--address-rate", "0",
                                              "--date",          "2027-01-02", "--threads",      "2"};

TEST(Contract, OnSqlite) {
    zdtest::TempFolder dir("contract");
    zdtest::ServerProcess server(dir.path, kServerArgs);
    ASSERT_TRUE(server.Running()) << server.Errors();
    CheckContract(server.Port());
    EXPECT_EQ(server.Stop(), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.path / "scores.db"));
}

TEST(Contract, OnPostgres) {
    zdtest::ThrowawayPostgres pg;
    ASSERT_TRUE(pg.Ready()) << pg.error;
    zdtest::TempFolder dir("contract-pg");
    zdtest::ServerProcess server(dir.path, pg.ServerArgs(kServerArgs));
    ASSERT_TRUE(server.Running()) << server.Errors();
    CheckContract(server.Port());

    // With the database gone, nothing is reported as stored and the health check says so.
    pg.Stop();
    zdtest::HttpClient c(server.Port());
    const auto post = c.Post("/PostScoreZD.php", {{"table", "useZandeck"},
                                                  {"idUser", "late"},
                                                  {"name", "L"},
                                                  {"avatar", "Null"},
                                                  {"score", "5"},
                                                  {"country", "PK"},
                                                  {"win", "0"},
                                                  {"lose", "0"},
                                                  {"fail", "0"}});
    EXPECT_EQ(post.status, 503);
    EXPECT_NE(post.body, "Done");
    EXPECT_EQ(c.Post("/GetScoreZD.php", {{"table", "useZandeck"}, {"limit", "30"}}).body, "null");
    EXPECT_EQ(c.Post("/GetMissions.php", {{"table", "MissionsJexo"}}).body, "null");
    EXPECT_EQ(c.Get("/health").status, 503);
    EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
