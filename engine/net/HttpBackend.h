#pragma once
// What runs HTTP requests: the real network (CurlHttp) or a table of answers (FakeHttp).

#include <memory>

#include "engine/net/HttpRequest.h"

namespace eng {

class HttpBackend {
public:
    virtual ~HttpBackend() = default;
    // Starts the exchange without blocking; the answer never arrives inside Start.
    virtual void Start(std::shared_ptr<HttpRequest> request) = 0;
    // Advances running exchanges and completes the finished ones; called once per frame.
    virtual void Poll() = 0;
};

}  // namespace eng
