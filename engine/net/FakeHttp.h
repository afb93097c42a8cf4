#pragma once
// A back end for tests: answers come from a table set up by the test, after a number of
// frames; every request is recorded. A url without an answer fails like an unreachable host.
//
//   auto& http = eng::FakeHttp::Install();
//   http.Answer("http://s/GetMissions.php", {{"table", "MissionsJexo"}}, "a;b;1;5;0;200");
//   http.Answer("http://s/GetScoreZD.php", FakeAnswer{500, "oops", 3, ""});

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpBackend.h"

namespace eng {

struct FakeAnswer {
    int status = 200;
    std::string body;
    // Polls (frames) before the answer arrives: 0 answers at the next frame start; a negative
    // delay holds the request until ReleaseHeld().
    int delayFrames = 0;
    // When set, the request fails with this transport error instead.
    std::string error;
};

class FakeHttp : public HttpBackend {
public:
    // Makes a fake, installs it with Http::Use and returns it (Http owns it).
    static FakeHttp& Install();
    FakeHttp() = default;
    // Requests still waiting end as aborted.
    ~FakeHttp() override;

    // Answers requests to exactly this url (query included).
    void Answer(std::string url, FakeAnswer answer);
    // Answers requests to the url whose form holds all of these fields with these values. The
    // entry matching the most fields wins; among equals, the one set last.
    void Answer(std::string url, HttpForm formMatch, FakeAnswer answer);
    // Shorthands: status 200 with this body.
    void Answer(std::string url, std::string body, int delayFrames = 0);
    void Answer(std::string url, HttpForm formMatch, std::string body, int delayFrames = 0);
    // An answer that waits until ReleaseHeld().
    void Hold(std::string url, std::string body);
    void Fail(std::string url, std::string error = "could not connect", int delayFrames = 0);
    void ClearAnswers() { table_.clear(); }

    struct Record {
        std::string url, method;
        HttpForm form;
        std::string body;
    };
    const std::vector<Record>& Requests() const { return requests_; }
    size_t CountRequests(std::string_view url) const;
    size_t PendingCount() const { return pending_.size(); }
    // Lets held requests (negative delay) answer at the next poll.
    void ReleaseHeld();

    void Start(std::shared_ptr<HttpRequest> request) override;
    void Poll() override;

private:
    struct Entry {
        std::string url;
        HttpForm match;
        FakeAnswer answer;
    };
    struct Pending {
        std::shared_ptr<HttpRequest> request;
        FakeAnswer answer;
        bool known = true;
    };
    const Entry* Lookup(const HttpRequest& r) const;

    std::vector<Entry> table_;
    std::vector<Pending> pending_;
    std::vector<Record> requests_;
};

}  // namespace eng
