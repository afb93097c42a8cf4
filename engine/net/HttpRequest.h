#pragma once
// One HTTP exchange, shared by the code that asked for it and the back end that runs it.
// The back end fills the answer on the main thread, in the frame-start phase; the caller
// looks at IsDone() or waits inside a routine:
//
//   auto req = eng::Http::PostForm(url, {{"table", "MissionsJexo"}});
//   co_await req->Wait();
//   if (!req->Failed()) Use(req->text);

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ImageData.h"
#include "engine/core/Routine.h"

namespace eng {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    std::string url, method;  // "GET" / "POST"
    HttpForm form;            // POST fields, sent url-encoded in this order
    std::string body;         // a POST's raw body, sent instead of the form when not empty
    // Traffic the game's play does not depend on (uploads of analytics): replays neither note
    // nor expect it, so it cannot shift the answers the game's own requests get.
    bool outsidePlay = false;

    // Finished, well or badly (an aborted request is done and failed).
    bool IsDone() const { return done_; }
    // A transport error (error is set, status 0) or an HTTP status of 400 or more.
    bool Failed() const { return done_ && (!error.empty() || status >= 400); }

    int status = 0;
    std::string error;
    // The answer body (also kept on an HTTP error status; empty after a transport error).
    std::string text;
    std::vector<uint8_t> bytes;

    // The body as a JPEG or PNG picture; empty when it is none or too large.
    ImageData DecodeImage() const;

    // co_await req->Wait(): resumes in the first routine phase after the request is done.
    auto Wait() const {
        auto keep = weak_from_this().lock();
        const HttpRequest* self = this;
        return WaitUntil{[keep, self] { return self->IsDone(); }};
    }

    // Stops the exchange; the request is done with the error "aborted". No answer arrives later.
    void Abort();
    bool IsAborted() const { return aborted_; }

    // The form as "name=value&..." with every name and value percent-escaped.
    std::string EncodedForm() const;

    // --- For back ends: record the outcome (once; later calls are ignored) and log failures.
    void Complete(int httpStatus, std::string answer);
    void Fail(std::string why);

private:
    bool done_ = false;
    bool aborted_ = false;
};

}  // namespace eng
