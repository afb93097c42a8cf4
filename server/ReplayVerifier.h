#pragma once
// Plays a posted replay again with the game itself and says whether it proves the posted
// score. A replay that cannot be read, or cannot be played to its end within its time (a
// share of server time per minute of play), is refused; one that plays but shows another
// score, another device or a build this server cannot replay is stored unverified. The game
// keeps its state in process-wide objects, so replays are played one at a time.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zds {

class ReplayVerifier {
public:
    enum class Verdict { verified, unverified, refused };
    struct Result {
        Verdict verdict = Verdict::refused;
        std::string why;
    };

    // `secondsPerMinute`: the most server time a minute of play may take to verify.
    ReplayVerifier(std::filesystem::path contentDir, double secondsPerMinute);

    Result Verify(std::string_view replayText, std::string_view idUser, int64_t postedScore) const;

private:
    std::filesystem::path contentDir;
    double secondsPerMinute;
};

}  // namespace zds
