#pragma once
// Where the game's custom analytics events go: a name and one whole-number parameter. The
// service in use is the process's; without one installed, events go nowhere. Every service
// records nothing until the player has given consent ("consent" = 1).

#include <memory>
#include <string>
#include <string_view>

namespace zd {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void CustomEvent(std::string_view name, std::string_view parameter, int value) = 0;
    // Lets a service with uploads advance; called once a frame.
    virtual void Pump() {}

    static AnalyticsService& Current();
    // nullptr goes back to the service that drops everything.
    static void Use(std::unique_ptr<AnalyticsService> service);
    static bool ConsentGiven();
};

}  // namespace zd
