// The real network path against a tiny HTTP server on 127.0.0.1, run on a thread of the test:
// text and form answers, an error status, redirects, a timeout and answers above the cap.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/CurlHttp.h"

using namespace eng;
using namespace std::chrono_literals;

namespace {

// 65536 bytes, the number expected in the error texts below. Server and client share it, so the
// oversized answers stay above the cap if it changes.
constexpr size_t kCap = 64 * 1024;

// A small server with one accepting thread and one thread per connection, so a slow answer does
// not hold up other requests. The threads hold this, hence no copying.
class LocalServer {
public:
    LocalServer() {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port was left at zero, which makes the kernel pick a free one; getsockname then
        // reads back which. Test runs side by side therefore do not collide.
        bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        listen(listen_, 16);
        // Started last, when the socket is listening and the members, including those declared
        // after acceptor_, are constructed. A client connecting before the first poll waits in the
        // kernel's queue.
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    ~LocalServer() {
        // The order matters: the flag ends the loops, joining the acceptor guarantees that
        // handlers_ no longer grows, and only then can the vector be walked. Destroying a thread
        // that was not joined would terminate the process.
        stop_ = true;
        acceptor_.join();
        for (auto& t : handlers_)
            t.join();
        close(listen_);
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Serve stores the request before it replies, so a test that has received its answer finds its
    // own request here.
    std::string LastRequest() {
        std::lock_guard lock(mutex_);
        return last_;
    }

private:
    void AcceptLoop() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            // A plain accept would block until a client comes; the 20 ms limit lets the loop look
            // at stop_ regularly.
            if (poll(&p, 1, 20) <= 0) continue;
            int c = accept(listen_, nullptr, nullptr);
            if (c >= 0) handlers_.emplace_back([this, c] { Serve(c); });
        }
    }

    // Reads until the headers and the announced body are in. need stays at npos until the blank
    // line is found, then becomes the total size: with the blank line at offset 120 and a body of
    // 41 bytes it is 120 + 4 + 41 = 165. If the client closes or an error occurs, what came so far
    // is returned.
    static std::string ReadRequest(int c) {
        std::string in;
        char buf[4096];
        size_t need = std::string::npos;
        while (in.size() < need) {
            ssize_t n = recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            in.append(buf, static_cast<size_t>(n));
            size_t end = in.find("\r\n\r\n");
            if (end != std::string::npos && need == std::string::npos) {
                size_t len = 0;
                size_t at = in.find("Content-Length: ");
                // The match must lie before the blank line, so the same words inside a body are
                // not taken for a header. 16 is the length of "Content-Length: ", and stoul stops
                // at the line end.
                if (at != std::string::npos && at < end) len = std::stoul(in.substr(at + 16));
                need = end + 4 + len;
            }
        }
        return in;
    }

    // A client that timed out or hit its cap has closed its end. Without MSG_NOSIGNAL, writing to
    // it would raise SIGPIPE and kill the whole test process.
    void Send(int c, const std::string& s) { send(c, s.data(), s.size(), MSG_NOSIGNAL); }

    // Each line in extra has to bring its own line end, because the blank line that closes the
    // headers follows directly.
    void Reply(int c, const std::string& status, const std::string& body, const std::string& extra = "") {
        Send(c, "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\nConnection: close\r\n" + extra + "\r\n" + body);
    }

    // Answers one request according to its path, then closes the connection.
    void Serve(int c) {
        std::string req = ReadRequest(c);
        {
            std::lock_guard lock(mutex_);
            last_ = req;
        }
        // Two cuts take the path out of the request line: "GET /text HTTP/1.1" becomes "/text
        // HTTP/1.1", then "/text". An empty request gives an empty path and ends in the 500
        // branch.
        std::string path = req.substr(req.find(' ') + 1);
        path = path.substr(0, path.find(' '));
        if (path == "/text") {
            Reply(c, "200 OK", "hello");
        } else if (path == "/echo") {
            Reply(c, "200 OK", req.substr(req.find("\r\n\r\n") + 4));
        } else if (path == "/missing") {
            Reply(c, "404 Not Found", "no such page");
        } else if (path == "/to-text") {
            Reply(c, "302 Found", "", "Location: /text\r\n");
        } else if (path == "/to-file") {
            Reply(c, "302 Found", "", "Location: file:///etc/passwd\r\n");
        } else if (path == "/slow") {
            // Up to 300 x 10 ms = 3 seconds, well past the client's 700 ms. Checking stop_ at each
            // step keeps the destructor from waiting that long.
            for (int i = 0; i < 300 && !stop_; ++i)
                std::this_thread::sleep_for(10ms);
            Reply(c, "200 OK", "too late");
        } else if (path == "/big") {
            // One byte over the cap, and Content-Length announces it.
            Reply(c, "200 OK", std::string(kCap + 1, 'x'));
        } else if (path == "/big-unsized") {
            // No length up front: the cap has to hold while the bytes stream in.
            Send(c, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            std::string chunk(8192, 'y');
            // Up to 32 chunks of 8192 bytes, four times the cap, so the client has to give up in
            // the middle.
            for (size_t sent = 0; sent < 4 * kCap && !stop_; sent += chunk.size())
                Send(c, chunk);
        } else {
            Reply(c, "500 Internal Server Error", "?");
        }
        shutdown(c, SHUT_WR);
        close(c);
    }

    int listen_ = -1;
    int port_ = 0;
    // Written by the test's thread and read by the acceptor and the handlers, hence atomic.
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::thread> handlers_;
    // Guards last_, which handlers write and the test reads.
    std::mutex mutex_;
    std::string last_;
};

// http is declared after server and so destroyed before it: the client's transfers are gone when
// the server joins its threads.
struct CurlFixture : ::testing::Test {
    LocalServer server;
    static CurlHttp::Options TestOptions() {
        CurlHttp::Options o;
        o.connectTimeoutMs = 2000;
        // Long enough for a local answer, yet far below the 3 seconds of /slow.
        o.totalTimeoutMs = 700;
        o.maxAnswerBytes = kCap;
        return o;
    }
    CurlHttp http{TestOptions()};
    std::vector<std::string> logLines;
    CurlFixture() {
        Log::SetSink([this](LogLevel, std::string_view l) { logLines.emplace_back(l); });
    }
    ~CurlFixture() override { Log::SetSink(nullptr); }

    // Runs a request on the fixture's own back end until it is done.
    std::shared_ptr<HttpRequest> Run(std::string method, std::string url, HttpForm form = {}) {
        return RunOn(http, std::move(method), std::move(url), std::move(form));
    }
    static std::shared_ptr<HttpRequest> RunOn(CurlHttp& backend, std::string method, std::string url,
                                              HttpForm form = {}) {
        auto r = std::make_shared<HttpRequest>();
        r->method = std::move(method);
        r->url = std::move(url);
        r->form = std::move(form);
        backend.Start(r);
        // A request that fails to finish is returned unfinished after 10 seconds instead of
        // hanging the test, so callers check its state. The steady clock is not disturbed by
        // changes to the system time.
        auto until = std::chrono::steady_clock::now() + 10s;
        while (!r->IsDone() && std::chrono::steady_clock::now() < until) {
            backend.Poll();  // never blocks: the frame loop calls it once per frame
            std::this_thread::sleep_for(2ms);
        }
        return r;
    }
};

TEST_F(CurlFixture, GetsTextAndFollowsAnHttpRedirect) {
    auto r = Run("GET", server.Url("/text"));
    EXPECT_FALSE(r->Failed()) << r->error;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->text, "hello");
    EXPECT_EQ(r->bytes.size(), 5u);

    auto moved = Run("GET", server.Url("/to-text"));
    // The caller sees the status of the final page, not the 302 on the way.
    EXPECT_EQ(moved->status, 200);
    EXPECT_EQ(moved->text, "hello");
    // Finished transfers must not stay counted as running.
    EXPECT_EQ(http.RunningCount(), 0u);
}

TEST_F(CurlFixture, PostsTheFormUrlEncodedInItsOrder) {
    auto r = Run("POST", server.Url("/echo"), {{"table", "useZandeck"}, {"name", "A B&C"}, {"score", "100"}});
    // A space becomes %20, not a plus sign, and the ampersand inside the value is escaped so that
    // it does not start a new field.
    EXPECT_EQ(r->text, "table=useZandeck&name=A%20B%26C&score=100");
    EXPECT_NE(server.LastRequest().find("Content-Type: application/x-www-form-urlencoded"),
              std::string::npos);
    EXPECT_EQ(server.LastRequest().rfind("POST /echo ", 0), 0u);
}

TEST_F(CurlFixture, SendsTheUserAgentItIsGivenAndNoneUnlessGiven) {
    Run("GET", server.Url("/text"));
    EXPECT_EQ(server.LastRequest().find("User-Agent"), std::string::npos) << server.LastRequest();

    CurlHttp::Options options = TestOptions();
    options.userAgent = "Tester/2.5";
    // The agent is given through the options at construction, so this needs a second back end
    // beside the fixture's.
    CurlHttp named{options};
    auto r = RunOn(named, "GET", server.Url("/text"));
    EXPECT_EQ(r->text, "hello");
    EXPECT_NE(server.LastRequest().find("User-Agent: Tester/2.5\r\n"), std::string::npos)
        << server.LastRequest();
}

TEST_F(CurlFixture, AnErrorStatusFailsButKeepsTheBody) {
    auto r = Run("GET", server.Url("/missing"));
    EXPECT_TRUE(r->Failed());
    EXPECT_EQ(r->status, 404);
    // The server did answer, so its text is kept; transport failures, tested below, leave text and
    // bytes empty.
    EXPECT_EQ(r->text, "no such page");
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0].rfind("HTTP: GET ", 0), 0u) << logLines[0];
}

TEST_F(CurlFixture, TransportFailuresEndTheRequestWithAReason) {
    // A port nobody listens on.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binding reserves a free port only to learn its number; once the socket is closed, nobody
    // answers there.
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    close(s);
    const std::string closedPort = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/";

    struct Case {
        std::string url;
        std::string reasonHas;
    } cases[] = {
        {server.Url("/slow"), "timed out"},
        {server.Url("/big"), "larger than 65536 bytes"},
        {server.Url("/big-unsized"), "larger than 65536 bytes"},
        {server.Url("/to-file"), ""},
        {"file:///etc/passwd", ""},
        {"gopher://127.0.0.1/", ""},
        {closedPort, ""},
    };
    for (const auto& c : cases) {
        // Cleared per case, so that the count below belongs to this request alone.
        logLines.clear();
        auto start = std::chrono::steady_clock::now();
        auto r = Run("GET", c.url);
        EXPECT_TRUE(r->IsDone()) << c.url;
        EXPECT_TRUE(r->Failed()) << c.url;
        // Holds for /big-unsized too, where part of the body had already arrived before the cap
        // was passed.
        EXPECT_TRUE(r->text.empty()) << c.url;
        EXPECT_TRUE(r->bytes.empty()) << c.url;
        EXPECT_NE(r->error.find(c.reasonHas), std::string::npos) << c.url << ": " << r->error;
        // Above the 700 ms limit but below the 10 seconds of RunOn, so a request that merely ran
        // out of polling time does not pass.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << c.url;
        ASSERT_EQ(logLines.size(), 1u) << c.url;
        EXPECT_EQ(logLines[0].rfind("HTTP: ", 0), 0u) << logLines[0];
    }
}

TEST_F(CurlFixture, DestroyingTheBackEndAbortsWhatIsRunning) {
    auto r = std::make_shared<HttpRequest>();
    r->method = "GET";
    r->url = server.Url("/slow");
    {
        // The scope ends after a single Poll, while /slow is still sleeping, so the destructor
        // meets a running transfer. The test's own shared_ptr keeps the request alive for the
        // check after it.
        CurlHttp shortLived;
        shortLived.Start(r);
        shortLived.Poll();
    }
    EXPECT_TRUE(r->IsAborted());
}

}  // namespace
