#pragma once
// The browser's network: requests go through emscripten's fetch (the page's own fetch, so the
// browser's rules on origins apply). Answers arrive on the main thread between frames and are
// handed to their requests in Poll, as the desktop's back end does; answers above the size cap
// and slow exchanges fail the request with an "HTTP:" log line.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/net/HttpBackend.h"

namespace eng {

class FetchHttp : public HttpBackend {
public:
    struct Options {
        unsigned long totalTimeoutMs = 30000;
        size_t maxAnswerBytes = 8u << 20;
    };

    FetchHttp();
    explicit FetchHttp(Options options);
    ~FetchHttp() override;
    FetchHttp(const FetchHttp&) = delete;
    FetchHttp& operator=(const FetchHttp&) = delete;

    void Start(std::shared_ptr<HttpRequest> request) override;
    void Poll() override;
    size_t RunningCount() const { return transfers_.size(); }

    struct Transfer;

private:
    Options options_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace eng
