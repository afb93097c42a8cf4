// The server as a program: rate limits, files, malformed requests, a graceful stop, the
// access log and the operator commands, all over a real loopback port.

#include <gtest/gtest.h>

#include <thread>

#include "tests/server/HttpClient.h"
#include "tests/server/ServerProcess.h"

namespace {

using zdtest::Fields;
using zdtest::HttpClient;

Fields Post(const std::string& id, const std::string& score) {
    return {{"table", "useZandeck"}, {"idUser", id}, {"name", "N"}, {"avatar", "Null"}, {"score", score},
            {"country", "Null"},     {"win", "0"},   {"lose", "0"}, {"fail", "0"}};
}

TEST(ServerProcess, LimitsPostsPerDeviceAndRequestsPerAddress) {
    zdtest::TempFolder dir("limits");
    // Long intervals, so the test never races the refill.
    zdtest::ServerProcess server(dir.path, {"--post-interval", "600", "--address-rate", "0.01"});
    ASSERT_TRUE(server.Running()) << server.Errors();
    HttpClient c(server.Port());
    EXPECT_EQ(c.Post("/PostScoreZD.php", Post("dev-1", "10")).body, "Done");
    // The address's burst is one request: the next one waits, whatever it asks for.
    const auto limited = c.Post("/GetScoreZD.php", {{"table", "useZandeck"}, {"limit", "30"}});
    EXPECT_EQ(limited.status, 429);
    EXPECT_GE(std::stoi(limited.retryAfter.empty() ? "0" : limited.retryAfter), 1);
    // Files have their own, larger bucket: a leaderboard's avatars still load.
    EXPECT_EQ(c.Get("/avatars/001.png").status, 200);
    // The health check is never limited (balancers poll it).
    EXPECT_EQ(c.Get("/health").status, 200);
    server.Stop();

    zdtest::ServerProcess devices(dir.path, {"--post-interval", "600", "--address-rate", "0"}, "devices");
    ASSERT_TRUE(devices.Running()) << devices.Errors();
    HttpClient d(devices.Port());
    const auto again = d.Post("/PostScoreZD.php", Post("dev-2", "20"));
    EXPECT_EQ(again.body, "Done");
    const auto second = d.Post("/PostScoreZD.php", Post("dev-2", "30"));
    EXPECT_EQ(second.status, 429);
    EXPECT_NE(second.body, "Done");
    EXPECT_GT(std::stoi(second.retryAfter.empty() ? "0" : second.retryAfter), 500);
    EXPECT_EQ(d.Post("/PostScoreZD.php", Post("dev-3", "30")).body, "Done");  // another device may post
    // The refused post did not count.
    EXPECT_EQ(d.Post("/GetScoreZD.php", {{"table", "useZandeck"}, {"limit", "30"}}).body,
              "N;Null;30;0\nN;Null;20;0\nN;Null;10;0");
}

TEST(ServerProcess, ServesAvatarsAndPromotionFilesAndNothingElse) {
    zdtest::TempFolder dir("files");
    zdtest::ServerProcess server(dir.path, {"--address-rate", "0"});
    ASSERT_TRUE(server.Running()) << server.Errors();
    HttpClient c(server.Port());
    const auto avatar = c.Get("/avatars/001.png");
    EXPECT_EQ(avatar.status, 200);
    EXPECT_EQ(avatar.contentType, "image/png");
    EXPECT_EQ(avatar.body.substr(1, 3), "PNG");
    const auto image = c.Get("/inst/1.jpg");
    EXPECT_EQ(image.status, 200);
    EXPECT_EQ(image.contentType, "image/jpeg");
    EXPECT_EQ(c.Get("/inst/inst_links.html").body.substr(0, 8), "https://");
    EXPECT_EQ(c.Get("/zandeck/native/native_links_zandeck.html").status, 200);
    const auto head = c.Get("/inst/1.jpg", "HEAD");
    EXPECT_EQ(head.status, 200);
    EXPECT_TRUE(head.body.empty());
    for (const char* path :
         {"/avatars/../promo/inst/1.jpg", "/avatars/%2e%2e/promo/inst/1.jpg", "/../CMakeLists.txt",
          "/%2e%2e/%2e%2e/CMakeLists.txt", "/inst/..%2f..%2f..%2fCMakeLists.txt", "/avatars/001.jpg",
          "/avatars/999.png", "/", "/etc/passwd", "/inst/1.jpg/"}) {
        SCOPED_TRACE(path);
        // Raw, so no client tidies the path first.
        const auto r = c.Raw(std::string("GET ") + path + " HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_EQ(r.status, 404);
    }
    EXPECT_EQ(c.Post("/inst/1.jpg", {}).status, 405);
}

TEST(ServerProcess, AnswersMalformedRequestsAndKeepsServing) {
    zdtest::TempFolder dir("malformed");
    zdtest::ServerProcess server(dir.path, {"--address-rate", "0"});
    ASSERT_TRUE(server.Running()) << server.Errors();
    const struct {
        const char* what;
        std::string bytes;
        int status;
    } cases[] = {
        {"garbage request line", "HELLO\r\n\r\n", 400},
        {"bad version", "GET /health HTTP/9\r\n\r\n", 400},
        {"header too large", "GET /health HTTP/1.1\r\nX: " + std::string(10000, 'a') + "\r\n\r\n", 431},
        {"declared body too large",
         "POST /PostScoreZD.php HTTP/1.1\r\nHost: x\r\nContent-Length: 400000\r\n\r\n", 413},
        {"bad content length", "POST /GetScoreZD.php HTTP/1.1\r\nContent-Length: x\r\n\r\n", 400},
        {"chunked body over the bound",
         "POST /GetScoreZD.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5000\r\n" +
             std::string(0x5000, 'a') + "\r\n0\r\n\r\n",
         413},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HttpClient client(server.Port());
        EXPECT_EQ(client.Raw(c.bytes).status, c.status);
    }
    // Curl's large-form handshake.
    HttpClient expect(server.Port());
    const std::string body = "table=useZandeck&limit=30&pad=" + std::string(1000, 'p');
    const auto r =
        expect.Raw("POST /GetScoreZD.php HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\n\r\n" + body);
    EXPECT_TRUE(r.status == 100 || r.status == 200) << r.status;
    HttpClient after(server.Port());
    EXPECT_EQ(after.Get("/health").status, 200);
}

TEST(ServerProcess, StopsGracefullyOnSigterm) {
    zdtest::TempFolder dir("stop");
    zdtest::ServerProcess server(dir.path, {"--address-rate", "0", "--post-interval", "0"});
    ASSERT_TRUE(server.Running()) << server.Errors();
    // An idle keep-alive connection must not hold the stop up, and a half-sent request is
    // still answered.
    HttpClient idle(server.Port());
    ASSERT_EQ(idle.Get("/health").status, 200);
    HttpClient busy(server.Port());
    ASSERT_EQ(busy.Get("/health").status, 200);  // so the server has taken the connection
    const std::string body = zdtest::FormBody(Post("dev-stop", "77"));
    const std::string head =
        "POST /PostScoreZD.php HTTP/1.1\r\nHost: x\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n";
    std::thread late([&] {
        // The rest of the request arrives once the server has stopped taking connections.
        for (int i = 0; i < 1000; ++i) {
            HttpClient probe(server.Port());
            if (!probe.Connect()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const auto r = busy.Raw(body);
        EXPECT_EQ(r.body, "Done") << server.Errors() << server.Output();
        EXPECT_TRUE(r.closed);
    });
    ASSERT_TRUE(busy.Write(head));
    EXPECT_EQ(server.Stop(), 0) << server.Errors() << server.Output();
    late.join();
    EXPECT_NE(server.Errors().find("stopped"), std::string::npos) << server.Errors();

    // The store was closed cleanly: a new server reads the record.
    zdtest::ServerProcess again(dir.path, {"--address-rate", "0"}, "again");
    ASSERT_TRUE(again.Running());
    HttpClient c(again.Port());
    EXPECT_EQ(c.Post("/GetScoreZD.php", {{"table", "useZandeck"}, {"limit", "5"}}).body, "N;Null;77;0");
    // One access line per request: no form values but the table.
    again.Stop();
    const std::string log = again.Output();
    EXPECT_NE(log.find("POST /GetScoreZD.php 200 11 "), std::string::npos) << log;
    EXPECT_NE(log.find("table=useZandeck"), std::string::npos);
    EXPECT_EQ(server.Output().find("dev-stop"), std::string::npos);
}

TEST(ServerProcess, OperatorCommandsEditTheDaysRecords) {
    zdtest::TempFolder dir("operator");
    const std::string bin = ZD_SERVER_BINARY, data = dir.path.string();
    auto run = [&](std::vector<std::string> words) {
        words.insert(words.begin(), {bin, "--data-dir", data});
        return zdtest::RunProgram(words, dir.path);
    };
    // A new store holds the shipped table.
    auto list = run({"missions", "list"});
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 30);
    EXPECT_TRUE(list.out.starts_with("1;0;10;0;200\n"));

    const struct {
        std::vector<std::string> words;
        int status;
    } refused[] = {
        {{"missions", "add", "6", "10", "0", "100"}, 2},
        {{"missions", "add", "0", "0", "0", "100"}, 2},
        {{"missions", "add", "0", "10", "5", "100"}, 2},
        {{"missions", "add", "0", "10", "0", "0"}, 2},
        {{"missions", "add", "x", "10", "0", "100"}, 2},
        {{"missions", "add", "0", "10"}, 2},
        {{"challenges", "add", "run", "0", "1", "5"}, 2},
        {{"challenges", "add", "RUN", "0", "5", "5"}, 2},
        {{"challenges", "add", "R1N", "0", "1", "5"}, 2},
        {{"missions", "remove", "999"}, 2},
        {{"missions", "frob"}, 2},
        {{"nothing"}, 2},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.words[0] + " " + (r.words.size() > 1 ? r.words[1] : ""));
        EXPECT_EQ(run(r.words).status, r.status);
    }
    // Remove every mission but one new one: that one is served every day.
    for (int id = 1; id <= 30; ++id)
        ASSERT_EQ(run({"missions", "remove", std::to_string(id)}).status, 0);
    const auto added = run({"missions", "add", "5", "42", "1", "3"});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out, "31\n");
    EXPECT_EQ(run({"missions", "list"}).out, "31;5;42;1;3\n");
    const auto challenge = run({"challenges", "add", "ZANDECK", "2", "1", "4"});
    ASSERT_EQ(challenge.status, 0) << challenge.err;
    EXPECT_NE(run({"challenges", "list"})
                  .out.find(challenge.out.substr(0, challenge.out.size() - 1) + ";ZANDECK;2;1,4\n"),
              std::string::npos);
    EXPECT_EQ(run({"check"}).status, 0);

    zdtest::ServerProcess server(dir.path, {"--date", "2027-03-04"});
    ASSERT_TRUE(server.Running()) << server.Errors();
    HttpClient c(server.Port());
    EXPECT_EQ(c.Post("/GetMissions.php", {{"table", "MissionsJexo"}}).body, "M31;20270304;5;42;1;3");
    // The server sees a mission removed while it runs.
    ASSERT_EQ(run({"missions", "remove", "31"}).status, 0);
    EXPECT_EQ(c.Post("/GetMissions.php", {{"table", "MissionsJexo"}}).body, "null");

    // check on a store that is not there says so.
    EXPECT_EQ(
        zdtest::RunProgram({bin, "--db", "postgresql:///none?host=/nonexistent&port=1", "check"}, dir.path)
            .status,
        1);
}

}  // namespace
