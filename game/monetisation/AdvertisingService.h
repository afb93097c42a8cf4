#pragma once
// What the game asks of a video-advertising service: initialise it with the player's consent,
// ask whether a placement has something to show, show it, and hear how it ended. The desktop
// has our own sponsor card behind it (SponsorCard); an adapter for a real network implements
// the same calls on a component of the advertising object (see README.md).

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zd {

// How a shown advertisement ended: watched to the end, closed early, or it could not play.
enum class ShowResult { finished, skipped, failed };

// Metadata handed to the service before it starts: one category of text entries
// ("gdpr" with "consent" = "true" / "false", or no entry when the player was never asked).
struct AdMetadata {
    std::string category;
    std::map<std::string, std::string> entries;
};

class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;

    virtual void SetMetadata(const AdMetadata& metadata) = 0;
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    // The placement has showable advertisement content now.
    virtual bool IsReady(std::string_view placement) const = 0;
    // Shows the placement's content; `done` (may be empty) hears once how it ended. False when
    // nothing could be shown: `done` is then not called.
    virtual bool Show(std::string_view placement, std::function<void(ShowResult)> done) = 0;
};

}  // namespace zd
