/*
 * Plays the network from a table of prepared answers. Start records the request, copies the best
 * matching answer beside it and queues the pair; Poll counts delays down and completes or fails
 * what is due. Since the answer is chosen in Start, later changes to the table do not affect
 * requests already waiting.
 */
#include "engine/net/FakeHttp.h"

#include <algorithm>
#include <utility>

#include "engine/net/Http.h"

namespace eng {

FakeHttp& FakeHttp::Install() {
    auto fake = std::make_unique<FakeHttp>();
    // The reference survives the move, as only the owning pointer changes hands; it dangles once
    // Http::Use installs another back end.
    FakeHttp& ref = *fake;
    Http::Use(std::move(fake));
    return ref;
}

FakeHttp::~FakeHttp() {
    for (auto& p : pending_)
        p.request->Abort();
}

void FakeHttp::Answer(std::string url, FakeAnswer answer) {
    // An empty match list fits every form, so this entry serves as the fallback for its url.
    Answer(std::move(url), {}, std::move(answer));
}

void FakeHttp::Answer(std::string url, HttpForm formMatch, FakeAnswer answer) {
    table_.push_back({std::move(url), std::move(formMatch), std::move(answer)});
}

void FakeHttp::Answer(std::string url, std::string body, int delayFrames) {
    Answer(std::move(url), {}, std::move(body), delayFrames);
}

void FakeHttp::Answer(std::string url, HttpForm formMatch, std::string body, int delayFrames) {
    Answer(std::move(url), std::move(formMatch), FakeAnswer{200, std::move(body), delayFrames, ""});
}

void FakeHttp::Hold(std::string url, std::string body) {
    Answer(std::move(url), std::move(body), -1);
}

void FakeHttp::Fail(std::string url, std::string error, int delayFrames) {
    FakeAnswer a;
    a.status = 0;
    // An empty error must not get through: Poll would take it for a normal answer and call
    // Complete.
    a.error = error.empty() ? "could not connect" : std::move(error);
    a.delayFrames = delayFrames;
    Answer(std::move(url), std::move(a));
}

size_t FakeHttp::CountRequests(std::string_view url) const {
    return static_cast<size_t>(
        std::count_if(requests_.begin(), requests_.end(), [&](const Record& r) { return r.url == url; }));
}

// Changes only requests already waiting; one started later from a held entry waits for another
// release.
void FakeHttp::ReleaseHeld() {
    for (auto& p : pending_)
        if (p.answer.delayFrames < 0) p.answer.delayFrames = 0;
}

// Extra form fields in the request do not matter. With entries matching nothing, table=A, and
// table=A plus id=1, a request with table=A and id=2 fits the first two and gets the second, as 1
// field beats 0. The >= lets a later entry win a tie.
const FakeHttp::Entry* FakeHttp::Lookup(const HttpRequest& r) const {
    const Entry* best = nullptr;
    for (const auto& e : table_) {
        if (e.url != r.url) continue;
        bool all = std::all_of(e.match.begin(), e.match.end(), [&](const auto& field) {
            return std::find(r.form.begin(), r.form.end(), field) != r.form.end();
        });
        if (all && (!best || e.match.size() >= best->match.size())) best = &e;
    }
    return best;
}

void FakeHttp::Start(std::shared_ptr<HttpRequest> request) {
    // The record is copied before the move below empties the request pointer.
    requests_.push_back({request->url, request->method, request->form, request->body});
    Pending p;
    p.request = std::move(request);
    if (const Entry* e = Lookup(*p.request)) {
        p.answer = e->answer;
    } else {
        p.answer.status = 0;
        p.answer.error = "could not resolve host (no fake answer for this address)";
    }
    pending_.push_back(std::move(p));
}

void FakeHttp::Poll() {
    std::vector<Pending> due;
    std::vector<Pending> keep;
    for (auto& p : pending_) {
        if (p.request->IsDone()) continue;  // aborted by its caller
        // A delay of 2 is kept at the first poll (now 1) and the second (now 0), and answers at
        // the third. Negative delays are never counted down.
        if (p.answer.delayFrames != 0) {
            if (p.answer.delayFrames > 0) --p.answer.delayFrames;
            keep.push_back(std::move(p));
            continue;
        }
        due.push_back(std::move(p));
    }
    // The waiting list is put back before any answer goes out, so completing a request cannot
    // disturb the loop over it.
    pending_ = std::move(keep);
    for (auto& p : due) {
        if (p.answer.error.empty())
            p.request->Complete(p.answer.status, std::move(p.answer.body));
        else
            p.request->Fail(std::move(p.answer.error));
    }
}

}  // namespace eng
