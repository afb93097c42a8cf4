/*
 * Carries HTTP requests through the browser's fetch, by way of Emscripten. Start opens a transfer,
 * the browser's callback merely marks it finished, and Poll hands the outcome to the request and
 * frees the transfer. Nothing is reported until Poll is called, so it has to run regularly.
 */
#include "engine/web/FetchHttp.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

// Held by unique_ptr so its address stays fixed when the list grows; the fetch keeps raw pointers
// to it and to its body.
struct FetchHttp::Transfer {
    std::shared_ptr<HttpRequest> request;
    std::string body;  // kept alive while the browser sends it
    emscripten_fetch_t* fetch = nullptr;
    bool finished = false;
};

namespace {
// Serves success and failure alike; Poll tells them apart by the status.
void Finished(emscripten_fetch_t* fetch) {
    static_cast<FetchHttp::Transfer*>(fetch->userData)->finished = true;
}
}  // namespace

FetchHttp::FetchHttp() : FetchHttp(Options{}) {
}
FetchHttp::FetchHttp(Options options) : options_(options) {
}

FetchHttp::~FetchHttp() {
    for (auto& t : transfers_) {
        // Closing an unfinished fetch can call onerror, which writes to the Transfer, so it must
        // still exist here.
        if (t->fetch) emscripten_fetch_close(t->fetch);
        t->request->Abort();
    }
}

void FetchHttp::Start(std::shared_ptr<HttpRequest> request) {
    const std::string& url = request->url;
    // A leading slash is let through too; the browser resolves it against the page's address.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0 && url.rfind("/", 0) != 0) {
        request->Fail("unsupported address " + url);
        return;
    }
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // The init call zeroed the buffer, so leaving its last byte alone keeps the name terminated.
    // Any method but POST is sent as GET.
    std::strncpy(attr.requestMethod, t->request->method == "POST" ? "POST" : "GET",
                 sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = options_.totalTimeoutMs;
    attr.userData = t.get();
    attr.onsuccess = Finished;
    attr.onerror = Finished;
    static const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
    if (t->request->method == "POST") {
        t->body = t->request->EncodedForm();
        attr.requestData = t->body.data();
        attr.requestDataSize = t->body.size();
        attr.requestHeaders = kFormHeaders;
    }
    t->fetch = emscripten_fetch(&attr, t->request->url.c_str());
    transfers_.push_back(std::move(t));
}

void FetchHttp::Poll() {
    for (size_t i = 0; i < transfers_.size();) {
        Transfer& t = *transfers_[i];
        // An aborted request is cleaned up without waiting for the browser, and gets neither
        // Complete nor Fail.
        if (!t.finished && !t.request->IsAborted()) {
            ++i;
            continue;
        }
        emscripten_fetch_t* f = t.fetch;
        if (!t.request->IsAborted()) {
            const size_t n = static_cast<size_t>(f->numBytes);
            // Status 0 means no HTTP answer arrived. Error statuses such as 404 still go to
            // Complete.
            if (f->status == 0)
                t.request->Fail("no answer from " + t.request->url);
            else if (n > options_.maxAnswerBytes)
                t.request->Fail("answer above " + std::to_string(options_.maxAnswerBytes) + " bytes");
            else
                t.request->Complete(f->status, std::string(f->data, n));
        }
        emscripten_fetch_close(f);
        // i stays put, as the next transfer moves into this slot.
        transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace eng
