/*
 * Runs HTTP requests on one curl multi handle. Start sets up an easy handle with its Transfer and
 * queues it; each Poll drops aborted requests, lets curl move data, then passes finished transfers
 * to Finish and Remove. Body bytes gather in the Transfer through curl's write callback until
 * Finish hands them to the request. Everything happens on the thread that calls Poll.
 */
#include "engine/net/CurlHttp.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

namespace eng {

// Curl keeps raw pointers to this object and its error buffer, so it must stay at one address
// while the easy handle lives. The vector holds it by unique_ptr for that reason: erasing a
// neighbour moves only pointers.
struct CurlHttp::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    std::string body;
    size_t cap = 0;
    bool oversize = false;
    char errors[CURL_ERROR_SIZE] = {};

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        size_t n = size * count;
        // Checked before appending, so the body never grows past the cap; an answer of exactly cap
        // bytes still passes.
        if (t.body.size() + n > t.cap) {
            t.oversize = true;
            return 0;  // anything but n stops the transfer
        }
        t.body.append(data, n);
        return n;
    }
};

namespace {
// curl_global_init must come before the other curl setup and run once, however many back ends are
// made.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string SizeText(size_t bytes) {
    return std::to_string(bytes) + " bytes";
}
}  // namespace

CurlHttp::CurlHttp() : CurlHttp(Options{}) {
}

CurlHttp::CurlHttp(Options options) : options_(std::move(options)) {
    GlobalInit();
    multi_ = curl_multi_init();
}

// Aborting first marks each request done, so a routine waiting on it does not hang. The easy
// handles must leave the multi handle before that is cleaned up.
CurlHttp::~CurlHttp() {
    while (!transfers_.empty()) {
        transfers_.back()->request->Abort();
        Remove(transfers_.size() - 1);
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// A transfer that fails in here never enters transfers_, so its easy handle is cleaned up by hand
// on each early return.
void CurlHttp::Start(std::shared_ptr<HttpRequest> request) {
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->cap = options_.maxAnswerBytes;
    t->easy = curl_easy_init();
    HttpRequest& r = *t->request;
    CURL* e = t->easy;
    if (!e || !multi_) {
        r.Fail("cannot start a transfer");
        if (e) curl_easy_cleanup(e);
        return;
    }
    bool ok = curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()) == CURLE_OK;
    // Only web schemes, on the first address and on every redirect: an answer must not send
    // the game to file:// or any other protocol curl happens to know.
    ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    if (!ok) {
        r.Fail("not an http or https address");
        curl_easy_cleanup(e);
        return;
    }
    // curl_easy_setopt is variadic and reads these values as long, hence 1L and the long fields in
    // Options.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, options_.maxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    if (!options_.userAgent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, options_.userAgent.c_str());
    // This stops an answer whose announced length is over the cap; Transfer::Write counts the
    // bytes that really arrive.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxAnswerBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errors);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (r.method == "POST") {
        std::string fields = r.body.empty() ? r.EncodedForm() : r.body;
        // The size goes first because COPYPOSTFIELDS copies that many bytes at once; without it
        // curl would stop at the first zero byte. The copy is needed since fields dies at the end
        // of this block.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(fields.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, fields.c_str());
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        r.Fail("cannot start a transfer");
        curl_easy_cleanup(e);
        return;
    }
    transfers_.push_back(std::move(t));
}

void CurlHttp::Remove(size_t index) {
    Transfer& t = *transfers_[index];
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(index));
}

void CurlHttp::Finish(Transfer& t, int code) {
    HttpRequest& r = *t.request;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = static_cast<int>(status);
    if (code == CURLE_OK) {
        r.Complete(static_cast<int>(status), std::move(t.body));
        return;
    }
    // When Write refuses data curl reports only a write error, so the flag is what tells an
    // oversize answer from other failures.
    if (t.oversize || code == CURLE_FILESIZE_EXCEEDED) {
        r.Fail("answer larger than " + SizeText(options_.maxAnswerBytes));
        return;
    }
    // The error buffer stays empty when curl has nothing specific to say; the general text for the
    // code then stands in.
    std::string detail = t.errors[0] ? t.errors : curl_easy_strerror(static_cast<CURLcode>(code));
    r.Fail(code == CURLE_OPERATION_TIMEDOUT ? "timed out (" + detail + ")" : detail);
}

void CurlHttp::Poll() {
    // Going from the back keeps the indexes still to be visited valid when Remove erases an entry.
    for (size_t i = transfers_.size(); i-- > 0;)
        if (transfers_[i]->request->IsAborted()) Remove(i);
    if (transfers_.empty()) return;
    auto* m = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(m, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        for (size_t i = 0; i < transfers_.size(); ++i) {
            if (transfers_[i]->easy != msg->easy_handle) continue;
            // The result is read before Remove because taking the easy handle out of the multi
            // handle invalidates msg.
            Finish(*transfers_[i], msg->data.result);
            Remove(i);
            break;
        }
    }
}

}  // namespace eng
