#pragma once
// The desktop's analytics: each event (name, parameter, UTC time) is appended as one JSON line
// to a file in the data folder and, when a server address is set, sent to the companion
// server's /events in batches. One batch is in flight at a time; a failed one is kept and
// tried again a while later. Nothing is written or sent without the player's consent.

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "game/monetisation/AnalyticsService.h"

namespace eng {
class HttpRequest;
}

namespace zd {

class EventFileAnalytics : public AnalyticsService {
public:
    static constexpr size_t kBatch = 100;        // lines per upload; well under the server's body bound
    static constexpr size_t kMaxPending = 2000;  // later ones stay in the file only
    static constexpr int kRetryPumps = 300;      // about five seconds of frames

    // `server`: the base address ("http://host:port"); empty keeps the events in the file only.
    EventFileAnalytics(std::filesystem::path file, std::string server);

    void CustomEvent(std::string_view name, std::string_view parameter, int value) override;
    void Pump() override;

    // One event as the file and the server hold it.
    static std::string Line(std::string_view name, std::string_view parameter, int value,
                            std::string_view utcTime);
    size_t Pending() const { return pending_.size(); }
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    std::string server_;
    std::deque<std::string> pending_;
    std::shared_ptr<eng::HttpRequest> inFlight_;
    size_t inFlightCount_ = 0;
    int waitPumps_ = 0;
};

}  // namespace zd
