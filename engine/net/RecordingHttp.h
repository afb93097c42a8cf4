#pragma once
// Back ends for replays. RecordingHttp runs another back end and notes every answer in the
// order requests were started; ReplayedHttp gives a game played again the same answers at
// the same moments, so a game that talked to a server replays without one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpBackend.h"

namespace eng {

struct RecordedAnswer {
    uint32_t request = 0;  // the request's place in the order they were started
    int status = 0;
    std::string body;
    std::string error;  // a transport failure instead of an answer
};

class RecordingHttp : public HttpBackend {
public:
    // Answers longer than this (pictures) are noted without their body.
    static constexpr size_t kMaxBody = 16 * 1024;

    explicit RecordingHttp(std::unique_ptr<HttpBackend> inner) : inner_(std::move(inner)) {}
    void Start(std::shared_ptr<HttpRequest> request) override;
    void Poll() override;
    // The answers that arrived since the last call, in arrival order.
    std::vector<RecordedAnswer> TakeAnswers();
    // Requests started and not yet answered.
    size_t Waiting() const { return running_.size(); }

private:
    struct Running {
        std::shared_ptr<HttpRequest> request;
        uint32_t index;
    };
    std::unique_ptr<HttpBackend> inner_;
    std::vector<Running> running_;
    std::vector<RecordedAnswer> answers_;
    uint32_t started_ = 0;
};

class ReplayedHttp : public HttpBackend {
public:
    void Start(std::shared_ptr<HttpRequest> request) override;
    // The answers to give at the next poll.
    void Deliver(const std::vector<RecordedAnswer>& answers) { due_ = answers; }
    void Poll() override;

private:
    std::vector<std::weak_ptr<HttpRequest>> started_;
    std::vector<RecordedAnswer> due_;
};

}  // namespace eng
