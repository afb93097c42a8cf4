#pragma once
// Turns one HTTP request into its answer: the score, list, missions and challenge forms, the
// health check, avatars and promotion files. Knows nothing of sockets, so tests and the fuzz
// target drive it directly.

#include <cstdint>
#include <string>
#include <string_view>

#include "server/ReplayVerifier.h"
#include "server/ServerConfig.h"
#include "server/StaticFiles.h"
#include "server/TokenBuckets.h"

namespace zds {

class Store;

struct HttpExchange {
    std::string_view method;
    std::string_view target;
    std::string_view body;
    std::string peer;  // the client's address, as the rate limit keys it
};

struct HttpAnswer {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    int64_t retryAfter = 0;  // seconds, sent when > 0
    std::string logNote;     // what the access log may show of the request (the table)
};

class RequestHandler {
public:
    static constexpr int kMaxLimit = 100;
    static constexpr int64_t kMaxScore = 1000000000;
    static constexpr int64_t kMaxCounter = 1000000;

    RequestHandler(const ServerConfig& config, Store& store);

    HttpAnswer Handle(const HttpExchange& request);

private:
    HttpAnswer PostScore(std::string_view body);
    HttpAnswer ListScores(std::string_view path, std::string_view body);
    HttpAnswer DayRecord(std::string_view path, std::string_view body);
    HttpAnswer Health();
    HttpAnswer Geo(const HttpExchange& request) const;  // RequestHandlerServices.cpp
    HttpAnswer Events(const HttpExchange& request);     // RequestHandlerServices.cpp
    bool KnownTable(std::string_view table) const;

    const ServerConfig& config;
    Store& store;
    StaticFiles promo;
    StaticFiles avatars;
    StaticFiles web;
    TokenBuckets devices;
    TokenBuckets addresses;
    TokenBuckets fileAddresses;
    ReplayVerifier replays;
};

}  // namespace zds
