#pragma once
// One recorded game: what the build and the starting state were, and every frame's time and
// inputs. The same build fed the same frames plays the same game, so a replay is exact and
// small. The file is zstd-compressed; reading it is bounded in every size, since replays
// come from players (a server verifies posted scores by playing them again).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/net/RecordingHttp.h"

namespace zd {

struct ReplayPointer {
    enum class Kind : uint8_t { down, move, up };
    Kind kind = Kind::down;
    float x = 0, y = 0;  // screen pixels, origin bottom-left
};

struct ReplayFrame {
    float seconds = 0;                    // the frame time the game ran with
    std::vector<ReplayPointer> pointers;  // queued for this frame, in order
    std::vector<uint16_t> presses;  // buttons pressed before it, by their place among the pressable ones
    int screenWidth = 0, screenHeight = 0;     // 0: unchanged
    std::vector<eng::RecordedAnswer> answers;  // network answers that arrived in this frame
};

struct ReplayPreference {
    std::string key;
    std::variant<int, float, std::string> value;
};

struct Replay {
    // Limits a reader enforces: 30 minutes at the fastest frame rate a desktop loop runs,
    // the saved state of a player who owns everything many times over.
    static constexpr size_t kMaxFileBytes = 256 * 1024;
    static constexpr size_t kMaxRawBytes = 8u << 20;
    static constexpr size_t kMaxText = 256;
    static constexpr size_t kMaxPreferences = 4096;
    static constexpr size_t kMaxPreferenceText = 8192;
    static constexpr size_t kMaxEventsPerFrame = 64;
    static constexpr size_t kMaxPressesPerFrame = 8;
    static constexpr size_t kMaxAnswersPerFrame = 16;
    // The frame times a frame loop can give the game: the desktop loop clamps its measured
    // times into this range, and a reader refuses anything outside (slowed or sped up play).
    static constexpr float kMinFrameSeconds = 1.0f / 250.0f;
    static constexpr float kMaxFrameSeconds = 0.25f;
    static constexpr double kMaxPlaySeconds = 30 * 60;

    // Build identity.
    std::string version, commit;
    uint64_t contentHash = 0;
    // Starting state.
    uint64_t seed = 0;
    int64_t clockStartMs = 0;  // the device clock, milliseconds since 1970 UTC
    std::string device;        // the identifier the saved progress is enciphered with
    std::string language, territory;
    int screenWidth = 480, screenHeight = 800;
    std::vector<ReplayPreference> preferences;
    // The game talked to a server: its answers are in the frames (otherwise every request
    // failed at once, as offline).
    bool networkRecorded = false;
    // The game opened on the start-up scene (consent, loading bar), as a player's window does,
    // rather than straight on the main scene.
    bool startupScene = false;
    // The advertising settings the game ran with (they decide which pages and dialogs show).
    bool removeAds = false, rewardedOffers = true;
    float sponsorCardSeconds = 5;
    std::vector<ReplayFrame> frames;
    // What the recording game saw at the end, for a quick look; a verifier plays it instead.
    float score = 0;
    int coins = 0;

    double PlaySeconds() const;

    // The compressed file.
    std::vector<uint8_t> Encode() const;
    // False, with the reason, for anything that is not a whole, well-formed replay within the
    // limits above.
    static bool Decode(std::span<const uint8_t> bytes, Replay& out, std::string& why);

    // The file as text that travels in a form field unescaped (base64url, no padding), and back;
    // false for anything else.
    static std::string ToText(std::span<const uint8_t> file);
    static bool FromText(std::string_view text, std::vector<uint8_t>& file);
    static constexpr size_t kMaxTextBytes = (kMaxFileBytes + 2) / 3 * 4;

    static bool Write(const std::string& path, const Replay& replay, std::string& why);
    // Writes an encoded file whole (through a temporary beside it) or not at all.
    static bool WriteFile(const std::string& path, const std::vector<uint8_t>& file, std::string& why);
    static bool Read(const std::string& path, Replay& out, std::string& why);
};

}  // namespace zd
