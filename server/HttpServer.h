#pragma once
// The HTTP side: a fixed pool of threads serving many keep-alive connections each, with
// timeouts on slow clients and a graceful stop (no new connections, requests in flight are
// answered, idle connections closed).

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_set>

#include "server/ServerConfig.h"

namespace zds {

class RequestHandler;

class HttpServer {
public:
    HttpServer(const ServerConfig& config, RequestHandler& handler);
    ~HttpServer();

    // Binds the listening address; false (logged) when it cannot.
    bool Listen();
    uint16_t Port() const { return port; }
    // Serves until SIGTERM or SIGINT (or Stop), then returns once the last request is answered.
    void Run();
    void Stop();

private:
    class Session;
    void Accept();
    void Register(Session* s);
    void Unregister(Session* s);
    void WatchStop();

    const ServerConfig& config;
    RequestHandler& handler;
    // Before the io_context: sessions it still holds unregister themselves when it goes.
    std::mutex sessionsMutex;
    std::unordered_set<Session*> sessions;
    boost::asio::io_context ioc;
    boost::asio::ip::tcp::acceptor acceptor;
    boost::asio::signal_set signals;
    boost::asio::steady_timer stopTimer;
    boost::asio::steady_timer acceptRetry;
    std::chrono::steady_clock::time_point stopDeadline;
    uint16_t port = 0;
    std::atomic<bool> stopping{false};
};

}  // namespace zds
