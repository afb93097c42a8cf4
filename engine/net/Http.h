#pragma once
// HTTP for game code. Every World has this system; at the start of each frame it lets the
// back end in use advance, so answers arrive on the main thread between frames' phases.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/System.h"
#include "engine/net/HttpBackend.h"
#include "engine/net/HttpRequest.h"

namespace eng {

class Http : public System {
public:
    void FrameStart(float delta) override;

    static std::shared_ptr<HttpRequest> Get(std::string url);
    static std::shared_ptr<HttpRequest> PostForm(std::string url, HttpForm fields);
    static std::shared_ptr<HttpRequest> PostBody(std::string url, std::string body, bool outsidePlay = false);

    // Replaces the back end (requests still running on the old one are aborted); nullptr goes
    // back to the default, the real network through CurlHttp.
    static void Use(std::unique_ptr<HttpBackend> backend);
    static HttpBackend& Backend();
    // One round of the back end, as a frame start does it.
    static void Poll();

    // Percent-escapes a value for a query string ("a b,c" -> "a%20b%2Cc").
    static std::string Escape(std::string_view value);
};

}  // namespace eng
