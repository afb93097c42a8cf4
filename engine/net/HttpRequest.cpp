/*
 * Holds the outcome of one exchange and turns it into text, bytes or a picture. Complete, Fail and
 * Abort all end the request by setting done_, and whichever comes first wins.
 */
#include "engine/net/HttpRequest.h"

#ifdef __EMSCRIPTEN__
#include "engine/net/UrlEscape.h"
#else
#include <curl/curl.h>
#endif

#include "engine/core/Log.h"
#include "engine/image/ImageDecoder.h"

namespace eng {

namespace {
std::string Escaped(const std::string& s) {
#ifdef __EMSCRIPTEN__
    return UrlEscape(s);
#else
    char* e = curl_easy_escape(nullptr, s.data(), static_cast<int>(s.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
#endif
}
}  // namespace

ImageData HttpRequest::DecodeImage() const {
    // Only a transport error or abort blocks decoding; a picture sent with a 404 is still decoded.
    if (!done_ || !error.empty()) return {};
    return ImageDecoder::Decode(bytes.data(), bytes.size());
}

void HttpRequest::Abort() {
    if (done_) return;
    aborted_ = true;
    error = "aborted";
    text.clear();
    bytes.clear();
    done_ = true;
}

// The fields a = "b c" and d = "e&f" give a=b%20c&d=e%26f, so separators inside values cannot
// split a field.
std::string HttpRequest::EncodedForm() const {
    std::string out;
    for (const auto& [name, value] : form) {
        if (!out.empty()) out += '&';
        out += Escaped(name);
        out += '=';
        out += Escaped(value);
    }
    return out;
}

void HttpRequest::Complete(int httpStatus, std::string answer) {
    if (done_) return;
    status = httpStatus;
    // Bytes are copied first, since the next line moves the answer away.
    bytes.assign(answer.begin(), answer.end());
    text = std::move(answer);
    done_ = true;
    if (status >= 400) Log::Warning("HTTP: " + method + " " + url + " answered " + std::to_string(status));
}

void HttpRequest::Fail(std::string why) {
    if (done_) return;
    // Failed() recognizes a transport error by its non-empty text, so an empty reason gets a word.
    error = why.empty() ? "failed" : std::move(why);
    text.clear();
    bytes.clear();
    done_ = true;
    Log::Warning("HTTP: " + method + " " + url + " failed: " + error);
}

}  // namespace eng
