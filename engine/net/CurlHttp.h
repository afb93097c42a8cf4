#pragma once
// The real network: libcurl's multi interface, advanced without blocking once per frame.
// Only http and https are spoken, redirects included; answers above the size cap, slow
// connections and slow answers fail the request with an "HTTP:" log line.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpBackend.h"

namespace eng {

class CurlHttp : public HttpBackend {
public:
    struct Options {
        long connectTimeoutMs = 10000;
        long totalTimeoutMs = 30000;
        size_t maxAnswerBytes = 8u << 20;
        long maxRedirects = 5;
        std::string userAgent;  // the program's name and version; no header when empty
    };

    CurlHttp();
    explicit CurlHttp(Options options);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void Start(std::shared_ptr<HttpRequest> request) override;
    void Poll() override;
    size_t RunningCount() const { return transfers_.size(); }

private:
    struct Transfer;
    void Finish(Transfer& t, int curlCode);
    void Remove(size_t index);

    Options options_;
    void* multi_ = nullptr;  // CURLM*
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace eng
