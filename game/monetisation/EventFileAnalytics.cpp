#include "game/monetisation/EventFileAnalytics.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"

namespace zd {

namespace {

std::string UtcStamp() {
    const std::time_t t = std::chrono::system_clock::to_time_t(eng::Device::UtcNow());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

}  // namespace

EventFileAnalytics::EventFileAnalytics(std::filesystem::path file, std::string server)
    : file_(std::move(file)), server_(std::move(server)) {
}

std::string EventFileAnalytics::Line(std::string_view name, std::string_view parameter, int value,
                                     std::string_view utcTime) {
    nlohmann::ordered_json j;
    j["name"] = std::string(name);
    j[std::string(parameter)] = value;
    j["time"] = std::string(utcTime);
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void EventFileAnalytics::CustomEvent(std::string_view name, std::string_view parameter, int value) {
    if (!ConsentGiven()) return;
    const std::string line = Line(name, parameter, value, UtcStamp());
    if (!file_.empty()) {
        std::ofstream out(file_, std::ios::app | std::ios::binary);
        out << line << '\n';
        if (!out) eng::Log::Warning("ANALYTICS: cannot append to " + file_.string());
    }
    if (server_.empty()) return;
    // The lines of a batch in flight stay at the front until it is answered.
    if (pending_.size() >= kMaxPending) return;
    pending_.push_back(line);
    waitPumps_ = 0;  // a new event is a good moment to try again
}

void EventFileAnalytics::Pump() {
    if (inFlight_) {
        if (!inFlight_->IsDone()) return;
        const bool sent = !inFlight_->Failed() && inFlight_->text.starts_with("Done");
        if (sent) {
            pending_.erase(pending_.begin(),
                           pending_.begin() + static_cast<long>(std::min(inFlightCount_, pending_.size())));
        } else {
            eng::Log::Info("ANALYTICS: upload failed (" + std::to_string(inFlight_->status) +
                           "), kept for later");
            waitPumps_ = kRetryPumps;
        }
        inFlight_.reset();
        inFlightCount_ = 0;
    }
    if (waitPumps_ > 0) {
        --waitPumps_;
        return;
    }
    // Consent taken back stops the uploads of what was recorded before.
    if (pending_.empty() || !ConsentGiven()) return;
    std::string body;
    inFlightCount_ = std::min(kBatch, pending_.size());
    for (size_t i = 0; i < inFlightCount_; ++i)
        body += pending_[i] + '\n';
    // Nothing the game does waits on it: a replay of this game leaves it out.
    inFlight_ = eng::Http::PostBody(server_ + "/events", std::move(body), true);
}

}  // namespace zd
