/*
 * Fetches the current analytics service afresh each frame, holding no pointer between frames.
 */
#include "game/monetisation/analytics_uploader.h"

#include "game/monetisation/AnalyticsService.h"

namespace zd {

void analytics_uploader::OnFrame() {
    AnalyticsService::Current().Pump();
}

}  // namespace zd
