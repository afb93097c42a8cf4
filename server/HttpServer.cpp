/*
 * Accepts connections and gives each a session that reads a request, calls the handler, writes the
 * answer and starts again until the connection ends. Each step is started by the completion of the
 * one before, and its callback holds a shared_ptr to the session, so a session lives as long as a
 * step is pending. The server itself keeps only raw pointers, which sessions add and remove under
 * sessionsMutex. Listen must succeed before Run. A stop closes the acceptor and cancels idle
 * reads, and Run returns once the io_context runs out of work or the grace period ends.
 */
#include "server/HttpServer.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <optional>
#include <thread>
#include <vector>

#include "server/FormParser.h"
#include "server/RequestHandler.h"
#include "server/ServerLog.h"

namespace zds {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr size_t kMaxHeaderBytes = 8 * 1024;
constexpr auto kStopGrace = std::chrono::seconds(10);

// What the access log shows of a path: no query, nothing that could break the line.
std::string LoggedPath(std::string_view target) {
    std::string out;
    for (char c : target.substr(0, target.find('?')).substr(0, 200))
        out.push_back(static_cast<unsigned char>(c) <= 0x20 || c == 0x7F ? '?' : c);
    return out;
}

}  // namespace

class HttpServer::Session : public std::enable_shared_from_this<Session> {
public:
    // The client may already be gone, so the address is asked for with an error code and not an
    // exception. Reading starts in Start and not here, because shared_from_this works only once a
    // shared_ptr owns the object.
    Session(tcp::socket&& socket, HttpServer& owner) : stream(std::move(socket)), server(owner) {
        beast::error_code ec;
        const auto remote = stream.socket().remote_endpoint(ec);
        peer = ec ? "unknown" : remote.address().to_string();
        server.Register(this);
    }
    ~Session() { server.Unregister(this); }

    void Start() {
        asio::dispatch(stream.get_executor(),
                       beast::bind_front_handler(&Session::ReadHeader, shared_from_this()));
    }

    // Called when the server stops: a connection waiting for its next request is closed now,
    // one in the middle of a request finishes it first.
    void CloseIfIdle() {
        // Stop runs outside this session's strand; posting to it keeps the reads of idle, parser
        // and buffer from racing with the session's own callbacks.
        asio::post(stream.get_executor(), [self = shared_from_this()] {
            // Bytes waiting in the socket, or already read into the parser whose completion has
            // not run yet, are a request that has begun.
            beast::error_code ec;
            const bool begun = (self->parser && self->parser->got_some()) || self->buffer.size() > 0 ||
                               self->stream.socket().available(ec) > 0;
            // Cancelled rather than closed: a read the system has already done still
            // completes, and its request is answered; a read still waiting ends aborted.
            if (self->idle && !begun) self->stream.socket().cancel(ec);
        });
    }

private:
    void ReadHeader() {
        // Bytes left in the buffer belong to a request the client sent without waiting for the
        // last answer, so the connection is not idle.
        idle = buffer.size() == 0;
        beast::error_code ec;
        if (server.stopping && idle && stream.socket().available(ec) == 0) return Close();
        // A Beast parser reads a single message, so each request needs a new one; buffer is kept
        // because it may hold the start of the next request.
        parser.emplace();
        parser->header_limit(kMaxHeaderBytes);
        parser->body_limit(FormParser::kMaxBodyWithReplay);
        // This deadline covers the wait for a next request as well as the header itself, so it
        // also limits how long a keep-alive connection may stay quiet.
        stream.expires_after(std::chrono::seconds(server.config.headerTimeout));
        http::async_read_header(stream, buffer, *parser,
                                beast::bind_front_handler(&Session::OnHeader, shared_from_this()));
    }

    void OnHeader(beast::error_code ec, size_t) {
        idle = false;
        // Taken after the header has arrived, so the time in the access log includes reading the
        // body but not the idle wait before the request.
        started = std::chrono::steady_clock::now();
        if (ec) return Failed(ec);
        const auto& req = parser->get();
        // A request without a body is complete here, and there is nothing to wait for.
        if (parser->is_done()) return Respond();
        stream.expires_after(std::chrono::seconds(server.config.bodyTimeout));
        if (beast::iequals(req[http::field::expect], "100-continue")) {
            // Static because async_write does not copy the bytes, which must outlive this call.
            // The client may hold its body back until it sees this line, so reading starts only
            // after the write.
            static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
            asio::async_write(stream, asio::buffer(kContinue),
                              [self = shared_from_this()](beast::error_code e, size_t) {
                                  if (e) return self->Close();
                                  self->ReadBody();
                              });
            return;
        }
        ReadBody();
    }

    void ReadBody() {
        http::async_read(stream, buffer, *parser,
                         beast::bind_front_handler(&Session::OnBody, shared_from_this()));
    }

    void OnBody(beast::error_code ec, size_t) {
        if (ec) return Failed(ec);
        Respond();
    }

    // A request that could not be read: too large gets its status, the rest just a close.
    void Failed(beast::error_code ec) {
        if (ec == http::error::body_limit) return Refuse(413, "Request body too large");
        if (ec == http::error::header_limit) return Refuse(431, "Request header too large");
        if (ec == http::error::end_of_stream || ec == beast::error::timeout || ec == asio::error::eof ||
            ec == asio::error::operation_aborted || ec == asio::error::connection_reset ||
            ec == asio::error::bad_descriptor)
            return Close();
        // Anything else is a malformed request line or header.
        ServerLog::Line("HTTP: bad request: " + ec.message());
        Refuse(400, "Bad request");
    }

    // The request may be only partly read, so method and path are logged as "-" and 11 stands for
    // HTTP/1.1. The connection is not kept alive, since the start of a next request can no longer
    // be found in the stream.
    void Refuse(int status, const char* text) {
        HttpAnswer a;
        a.status = status;
        a.body = text;
        Send(std::move(a), false, "-", "-", 11);
    }

    void Respond() {
        auto& req = parser->get();
        HttpExchange exchange{req.method_string(), req.target(), req.body(), peer};
        // X-Real-IP counts only on a connection from loopback, where a local proxy would connect
        // from; anyone else could write any address there, so their socket address is kept.
        if (server.config.forwardedFor && (peer == "127.0.0.1" || peer == "::1")) {
            const auto real = req["X-Real-IP"];
            if (!real.empty() && real.size() < 64) exchange.peer = std::string(real);
        }
        HttpAnswer a = server.handler.Handle(exchange);
        // Read after the handler has run, so a stop that came in meanwhile makes this the
        // connection's last answer.
        const bool keepAlive = req.keep_alive() && !server.stopping;
        Send(std::move(a), keepAlive, std::string(req.method_string()), LoggedPath(req.target()),
             req.version(), req.method() == http::verb::head);
    }

    void Send(HttpAnswer a, bool keepAlive, std::string method, std::string path, unsigned version,
              bool head = false) {
        // The response is a member because the asynchronous write refers to it until its callback
        // runs. The next answer replaces it only after that, as the next read starts in the
        // callback.
        response.emplace();
        auto& res = *response;
        res.version(version);
        res.result(static_cast<unsigned>(a.status));
        res.set(http::field::server, "zandeck-server");
        res.set(http::field::content_type, a.contentType);
        if (a.retryAfter > 0) res.set(http::field::retry_after, std::to_string(a.retryAfter));
        res.keep_alive(keepAlive);
        // Taken before the body is moved out below. A HEAD answer carries this length in its
        // header but no body.
        const size_t bytes = a.body.size();
        if (head) {
            res.content_length(bytes);
        } else {
            res.body() = std::move(a.body);
            res.prepare_payload();
        }
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
                .count();
        std::string line = method + " " + path + " " + std::to_string(a.status) + " " +
                           std::to_string(bytes) + " " + std::to_string(micros) + "us";
        if (!a.logNote.empty()) line += " table=" + LoggedPath(a.logNote);
        ServerLog::Access(line);
        http::async_write(stream, res, [self = shared_from_this(), keepAlive](beast::error_code ec, size_t) {
            if (ec || !keepAlive) return self->Close();
            self->ReadHeader();
        });
    }

    void Close() {
        beast::error_code ec;
        stream.socket().shutdown(tcp::socket::shutdown_both, ec);
        stream.close();
    }

    beast::tcp_stream stream;
    HttpServer& server;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::optional<http::response<http::string_body>> response;
    std::string peer;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    bool idle = true;
};

HttpServer::HttpServer(const ServerConfig& settings, RequestHandler& requests)
    : config(settings),
      handler(requests),
      ioc(std::max(1, settings.threads)),
      acceptor(ioc),
      signals(ioc, SIGINT, SIGTERM),
      stopTimer(ioc),
      acceptRetry(ioc) {
}

HttpServer::~HttpServer() = default;

// Each step runs only while ec is clear, so the message logged below belongs to the first step
// that failed.
bool HttpServer::Listen() {
    beast::error_code ec;
    const auto address = asio::ip::make_address(config.listenHost, ec);
    if (ec) {
        ServerLog::Line("HTTP: not an address: " + config.listenHost);
        return false;
    }
    const tcp::endpoint endpoint(address, config.listenPort);
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        ServerLog::Line("HTTP: cannot listen on " + config.listenHost + ":" +
                        std::to_string(config.listenPort) + ": " + ec.message());
        return false;
    }
    // Asked back from the socket, because with listenPort 0 the system picks the port.
    port = acceptor.local_endpoint().port();
    return true;
}

void HttpServer::Accept() {
    // Each connection gets its own strand: its callbacks never run at the same time as each other,
    // while different connections spread over the threads.
    acceptor.async_accept(asio::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
        if (stopping || !acceptor.is_open()) return;
        if (ec) {
            // Out of descriptors and the like: wait a moment instead of spinning.
            ServerLog::Line("HTTP: accept failed: " + ec.message());
            acceptRetry.expires_after(std::chrono::milliseconds(50));
            // Stop cancels this wait, but the callback ignores the error and calls Accept once
            // more; the closed acceptor then fails that accept, and the check at the top ends the
            // chain.
            acceptRetry.async_wait([this](beast::error_code) { Accept(); });
            return;
        }
        socket.set_option(tcp::no_delay(true), ec);
        std::make_shared<Session>(std::move(socket), *this)->Start();
        Accept();
    });
}

// The calling thread is one of the pool: with config.threads at 4, three are started and the
// caller is the fourth.
void HttpServer::Run() {
    signals.async_wait([this](beast::error_code ec, int) {
        if (!ec) Stop();
    });
    Accept();
    std::vector<std::thread> threads;
    for (int i = 1; i < std::max(1, config.threads); ++i)
        threads.emplace_back([this] { ioc.run(); });
    ioc.run();
    for (auto& t : threads)
        t.join();
}

void HttpServer::Stop() {
    asio::post(ioc, [this] {
        // Both a signal and a caller may ask for a stop; only the first request gets past this
        // exchange.
        if (stopping.exchange(true)) return;
        beast::error_code ec;
        acceptor.close(ec);
        acceptRetry.cancel();
        // A signal wait still pending would count as work and keep ioc.run from returning.
        signals.cancel();
        // Held outside the lock: the last reference to a session may go here, and its
        // destructor takes the lock to leave the set.
        std::vector<std::shared_ptr<Session>> open;
        {
            std::lock_guard lock(sessionsMutex);
            // The lock keeps a listed session from being freed here, as its destructor must take
            // it first. weak_from_this gives nothing for a session already being destroyed, or for
            // one still being constructed; the latter finds stopping set when it reaches
            // ReadHeader.
            for (Session* s : sessions)
                if (auto alive = s->weak_from_this().lock()) open.push_back(std::move(alive));
        }
        for (auto& s : open)
            s->CloseIfIdle();
        open.clear();
        stopDeadline = std::chrono::steady_clock::now() + kStopGrace;
        WatchStop();
    });
}

// While stopping, looks every 50 ms whether the last connection has gone; past the grace
// period the connections still open are dropped.
void HttpServer::WatchStop() {
    {
        std::lock_guard lock(sessionsMutex);
        // No new timer is set, so nothing is left to hold ioc.run open.
        if (sessions.empty()) return;
    }
    if (std::chrono::steady_clock::now() > stopDeadline) {
        ServerLog::Line("HTTP: connections still open after the grace period; closing them");
        // Makes ioc.run return without running the callbacks still waiting; the sessions they hold
        // go when the io_context is destroyed.
        ioc.stop();
        return;
    }
    stopTimer.expires_after(std::chrono::milliseconds(50));
    stopTimer.async_wait([this](beast::error_code ec) {
        if (!ec) WatchStop();
    });
}

void HttpServer::Register(Session* s) {
    std::lock_guard lock(sessionsMutex);
    sessions.insert(s);
}

void HttpServer::Unregister(Session* s) {
    std::lock_guard lock(sessionsMutex);
    sessions.erase(s);
}

}  // namespace zds
