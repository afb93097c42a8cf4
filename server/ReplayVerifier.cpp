#include "server/ReplayVerifier.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <vector>

#include "content/replay/ReplayPlayer.h"
#include "engine/core/Log.h"
#include "game/tools/Replay.h"
#include "server/FormParser.h"

namespace zds {

static_assert(FormParser::kMaxReplayField >= zd::Replay::kMaxTextBytes,
              "the form must hold the largest replay a client may send");

namespace {
std::mutex gPlaying;
}  // namespace

ReplayVerifier::ReplayVerifier(std::filesystem::path content, double budget)
    : contentDir(std::move(content)), secondsPerMinute(budget) {
}

ReplayVerifier::Result ReplayVerifier::Verify(std::string_view replayText, std::string_view idUser,
                                              int64_t postedScore) const {
    std::vector<uint8_t> file;
    if (!zd::Replay::FromText(replayText, file)) return {Verdict::refused, "not a replay"};
    zd::Replay replay;
    std::string why;
    if (!zd::Replay::Decode(file, replay, why)) return {Verdict::refused, why};
    if (!zd::ReplayPlayer::SameBuild(replay, contentDir, why)) return {Verdict::unverified, why};
    if (replay.device != idUser) return {Verdict::unverified, "recorded on another device"};
    // Making the scene costs the same for every replay: a short one gets a minute's share.
    const double minutes = std::max(1.0, replay.PlaySeconds() / 60.0);
    const std::chrono::duration<double> budget(secondsPerMinute * minutes);
    zd::ReplayOutcome outcome;
    {
        std::lock_guard lock(gPlaying);
        // The game's own log lines (its offline network, say) are not the server's.
        eng::Log::SetLevel(eng::LogLevel::error);
        outcome = zd::ReplayPlayer::PlayHeadless(replay, contentDir, budget);
    }
    // A game that went elsewhere proves nothing, but a player's post is not lost for it.
    if (outcome.diverged) return {Verdict::unverified, outcome.why};
    if (!outcome.complete) return {Verdict::refused, outcome.why};
    const auto score = static_cast<int64_t>(std::nearbyint(outcome.score));
    if (score != postedScore) return {Verdict::unverified, "the replay scores " + std::to_string(score)};
    return {Verdict::verified, ""};
}

}  // namespace zds
