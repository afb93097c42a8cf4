/*
 * Holds the one analytics service of the process, which ignores events until Use installs another.
 */
#include "game/monetisation/AnalyticsService.h"

#include "engine/prefs/Preferences.h"

namespace zd {

namespace {

class DropEvents : public AnalyticsService {
public:
    void CustomEvent(std::string_view, std::string_view, int) override {}
};

std::unique_ptr<AnalyticsService>& Slot() {
    static std::unique_ptr<AnalyticsService> service = std::make_unique<DropEvents>();
    return service;
}

}  // namespace

AnalyticsService& AnalyticsService::Current() {
    return *Slot();
}

void AnalyticsService::Use(std::unique_ptr<AnalyticsService> service) {
    // The previous service is destroyed here, so a reference kept from an earlier Current() must
    // not be used afterwards.
    Slot() = service ? std::move(service) : std::make_unique<DropEvents>();
}

bool AnalyticsService::ConsentGiven() {
    // A player who was never asked reads as -1 and counts as not consenting.
    return eng::Preferences::GetInt("consent", -1) == 1;
}

}  // namespace zd
