// Many clients posting at once, on both stores (PostgreSQL behind two server processes): every
// device's record ends with its best score and the exact sums of its counters.

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#include "server/PostgresConnection.h"
#include "server/SqliteConnection.h"
#include "tests/server/HttpClient.h"
#include "tests/server/ServerProcess.h"
#include "tests/server/ThrowawayPostgres.h"

namespace {

// Loads a real server with posts from many threads and then reads its database directly, to show
// that no update was lost. ValuesOf gives the values of post i, so PostEverything can send them in
// any order while CheckRecords works out the same totals alone, without sharing data between the
// two. The tests run this once over SQLite and once over PostgreSQL with two servers. In both, the
// servers are stopped before the records are read.
constexpr int kClients = 32;
constexpr int kPosts = 10000;
constexpr int kDevices = 1000;

// best starts at -1, below any score ValuesOf can give, so even a first score of 0 replaces it.
struct Expected {
    int64_t best = -1, win = 0, lose = 0, fail = 0;
};

// Post i belongs to device i % 1000; its values are a fixed function of i.
struct PostValues {
    // Also the key of the record: "device-" plus this number is the idUser.
    int device;
    int64_t score, win, lose, fail;
};
// k is the device's own post number, 0 to 9. Post 2345 gives d = 345 and k = 2: score (2732055 +
// 209458) % 100000 = 41513, win 347 % 3 = 2, lose 0, fail 0. The largest sum stays under nine
// million, well within an int.
PostValues ValuesOf(int i) {
    const int d = i % kDevices, k = i / kDevices;
    return {d, (d * 7919 + k * 104729) % 100000, (d + k) % 3, (d * k) % 2, k % 2};
}

// Sends all posts from 32 threads spread over the servers' ports; counts the posts not "Done".
int PostEverything(const std::vector<int>& ports) {
    // Atomic because the client threads all count into it.
    std::atomic<int> failed{0};
    std::vector<std::thread> clients;
    for (int t = 0; t < kClients; ++t)
        clients.emplace_back([&, t] {
            zdtest::HttpClient c(ports[static_cast<size_t>(t) % ports.size()]);
            // Thread t takes posts t, t + 32, t + 64 and so on, so each post is sent exactly once.
            // A device's posts fall to different threads: posts 0, 1000 and 2000 of device 0 go to
            // threads 0, 8 and 16.
            for (int i = t; i < kPosts; i += kClients) {
                const PostValues v = ValuesOf(i);
                const auto r = c.Post("/PostScoreZD.php", {{"table", "useZandeck"},
                                                           {"idUser", "device-" + std::to_string(v.device)},
                                                           {"name", "P" + std::to_string(v.device)},
                                                           {"avatar", "Null"},
                                                           {"score", std::to_string(v.score)},
                                                           {"country", "PK"},
                                                           {"win", std::to_string(v.win)},
                                                           {"lose", std::to_string(v.lose)},
                                                           {"fail", std::to_string(v.fail)}});
                if (r.body != "Done") ++failed;
            }
        });
    // Must finish before returning: the threads use failed and ports by reference, and destroying
    // a joinable std::thread ends the program.
    for (auto& c : clients)
        c.join();
    return failed;
}

void CheckRecords(zds::SqlConnection& db) {
    std::map<std::string, Expected> expected;
    for (int i = 0; i < kPosts; ++i) {
        const PostValues v = ValuesOf(i);
        Expected& e = expected["device-" + std::to_string(v.device)];
        e.best = std::max(e.best, v.score);
        e.win += v.win, e.lose += v.lose, e.fail += v.fail;
    }
    const auto rows = db.Query("SELECT id_user, best, win, lose, fail FROM records WHERE tbl = $1",
                               {std::string("useZandeck")});
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), size_t(kDevices));
    // Counts each mismatching record but prints just the first four, so a broad failure does not
    // flood the log.
    int wrong = 0;
    for (const auto& r : *rows) {
        const Expected& e = expected.at(r[0]);
        if (std::stoll(r[1]) != e.best || std::stoll(r[2]) != e.win || std::stoll(r[3]) != e.lose ||
            std::stoll(r[4]) != e.fail)
            if (++wrong < 5)
                ADD_FAILURE() << r[0] << ": " << r[1] << " " << r[2] << " " << r[3] << " " << r[4];
    }
    EXPECT_EQ(wrong, 0);
}

// Each device posts ten times in quick succession and all traffic comes from one machine, so the
// post interval and address rate are set to 0; otherwise refusals would count as failed posts.
const std::vector<std::string> kOpen = {"--post-interval", "0", "--address-rate", "0", "--no-access-log",
                                        "--threads",       "4"};

TEST(Concurrency, SqliteKeepsEveryPost) {
    zdtest::TempFolder dir("concurrency");
    zdtest::ServerProcess server(dir.path, kOpen);
    ASSERT_TRUE(server.Running()) << server.Errors();
    EXPECT_EQ(PostEverything({server.Port()}), 0);
    EXPECT_EQ(server.Stop(), 0);
    auto db = zds::SqliteConnection::Open(dir.path / "scores.db");
    ASSERT_TRUE(db);
    CheckRecords(*db);
}

TEST(Concurrency, PostgresKeepsEveryPostFromTwoServers) {
    zdtest::ThrowawayPostgres pg;
    ASSERT_TRUE(pg.Ready()) << pg.error;
    zdtest::TempFolder dir("concurrency-pg");
    const auto args = pg.ServerArgs(kOpen);
    // Two processes on one database: the schema and the shipped table are made once.
    zdtest::ServerProcess first(dir.path, args, "first");
    // Shares the folder and the database with the first server; only the name differs.
    zdtest::ServerProcess second(dir.path, args, "second");
    ASSERT_TRUE(first.Running()) << first.Errors();
    ASSERT_TRUE(second.Running()) << second.Errors();
    EXPECT_EQ(PostEverything({first.Port(), second.Port()}), 0);
    EXPECT_EQ(first.Stop(), 0);
    EXPECT_EQ(second.Stop(), 0);
    auto db = zds::PostgresConnection::Open(pg.url);
    ASSERT_TRUE(db);
    CheckRecords(*db);
    const auto missions = db->Query("SELECT count(*) FROM missions", {});
    ASSERT_TRUE(missions);
    EXPECT_EQ((*missions)[0][0], "30");  // seeded once, not by both
}

}  // namespace
