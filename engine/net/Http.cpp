/*
 * Gives game code static calls that build a request and hand it to the current back end, kept in
 * one slot shared by the whole process. The back end is made on first need, and frame starts poll
 * it so that answers arrive.
 */
#include "engine/net/Http.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include "engine/net/UrlEscape.h"
#include "engine/web/FetchHttp.h"
#else
#include <curl/curl.h>

#include "engine/net/CurlHttp.h"
#endif

namespace eng {

namespace {
// A static local is built at the first call, so it does not depend on the initialization order of
// other globals.
std::unique_ptr<HttpBackend>& Slot() {
    static std::unique_ptr<HttpBackend> backend;
    return backend;
}

std::shared_ptr<HttpRequest> Send(std::string method, std::string url, HttpForm form) {
    auto r = std::make_shared<HttpRequest>();
    r->method = std::move(method);
    r->url = std::move(url);
    r->form = std::move(form);
    Http::Backend().Start(r);
    return r;
}
}  // namespace

void Http::FrameStart(float) {
    Poll();
}

std::shared_ptr<HttpRequest> Http::Get(std::string url) {
    return Send("GET", std::move(url), {});
}

std::shared_ptr<HttpRequest> Http::PostForm(std::string url, HttpForm fields) {
    return Send("POST", std::move(url), std::move(fields));
}

// Every field is filled in before Start, because the back end reads the request there.
std::shared_ptr<HttpRequest> Http::PostBody(std::string url, std::string body, bool outsidePlay) {
    auto r = std::make_shared<HttpRequest>();
    r->method = "POST";
    r->outsidePlay = outsidePlay;
    r->url = std::move(url);
    r->body = std::move(body);
    Http::Backend().Start(r);
    return r;
}

// A null pointer just empties the slot; the next call to Backend makes the default.
void Http::Use(std::unique_ptr<HttpBackend> backend) {
    Slot() = std::move(backend);
}

HttpBackend& Http::Backend() {
    auto& b = Slot();
#ifdef __EMSCRIPTEN__
    if (!b) b = std::make_unique<FetchHttp>();
#else
    if (!b) b = std::make_unique<CurlHttp>();
#endif
    return *b;
}

void Http::Poll() {
    // Asks the slot, not Backend(), so frames without any request never create a network back end.
    if (Slot()) Slot()->Poll();
}

std::string Http::Escape(std::string_view value) {
#ifdef __EMSCRIPTEN__
    return UrlEscape(value);
#else
    char* e = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    // Curl returns null when it fails, which becomes an empty string; its buffer must go back
    // through curl_free.
    std::string out = e ? e : "";
    curl_free(e);
    return out;
#endif
}

}  // namespace eng
