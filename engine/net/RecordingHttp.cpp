/*
 * Ties answers to requests by number alone: both classes count requests from zero in start order
 * and leave outsidePlay ones out, so a replay has to start the same requests in the same order as
 * the recording did.
 */
#include "engine/net/RecordingHttp.h"

#include <algorithm>
#include <utility>

namespace eng {

void RecordingHttp::Start(std::shared_ptr<HttpRequest> request) {
    if (!request->outsidePlay) running_.push_back({request, started_++});
    inner_->Start(std::move(request));
}

void RecordingHttp::Poll() {
    inner_->Poll();
    for (const Running& r : running_) {
        const HttpRequest& q = *r.request;
        // What the game ends itself is ended again when it plays again.
        if (!q.IsDone() || q.IsAborted()) continue;
        RecordedAnswer a;
        a.request = r.index;
        a.status = q.status;
        a.error = q.error;
        // A longer body is left empty while the status is kept, so a replay completes that request
        // with an empty body.
        if (q.error.empty() && q.text.size() <= kMaxBody) a.body = q.text;
        answers_.push_back(std::move(a));
    }
    std::erase_if(running_, [](const Running& r) { return r.request->IsDone(); });
}

std::vector<RecordedAnswer> RecordingHttp::TakeAnswers() {
    return std::exchange(answers_, {});
}

void ReplayedHttp::Start(std::shared_ptr<HttpRequest> request) {
    if (request->outsidePlay) return request->Fail("not sent while a replay plays");
    started_.push_back(request);
}

void ReplayedHttp::Poll() {
    for (const RecordedAnswer& a : due_) {
        if (a.request >= started_.size()) continue;
        // A request that is no longer held is skipped but keeps its place in started_, so later
        // numbers still match.
        std::shared_ptr<HttpRequest> r = started_[a.request].lock();
        if (!r || r->IsDone()) continue;
        if (a.error.empty())
            r->Complete(a.status, a.body);
        else
            r->Fail(a.error);
    }
    due_.clear();
}

}  // namespace eng
