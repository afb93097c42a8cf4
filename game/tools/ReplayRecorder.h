#pragma once
// Records the game being played as a replay: the starting state when the scene is made, then
// for every frame its time, the pointer events queued for it and the buttons pressed before it.
// Front ends press buttons through Press() so that the presses are recorded; pointer events
// are read from the input queue, whoever queued them. One recorder records at a time.

#include <filesystem>
#include <string_view>

#include "game/tools/Replay.h"

namespace eng {
class Button;
}

namespace zd {

class ReplayRecorder {
public:
    ReplayRecorder() = default;
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Takes the starting state (the saved progress in use, the device facts, the screen) and
    // becomes the recorder presses go to. Call before the scene is made, after seeding; the
    // game opens on the start-up scene or straight on the main scene.
    void Start(uint64_t seed, const std::filesystem::path& contentDir, bool startupScene = false);
    void Stop();
    bool Recording() const { return recording_; }

    // Call just before the world runs a frame of `seconds`.
    void BeforeFrame(float seconds);
    // Call after it; true once for each run that has just ended (the replay then holds the
    // game up to that end, with its score and coins).
    bool AfterFrame();

    const Replay& Current() const { return replay_; }
    // The file of the game up to the end of the last run (empty before one has ended).
    const std::vector<uint8_t>& LastRunFile() const { return lastRunFile_; }

    // The replay of the active recorder's last run as form text, when that run scored `score`
    // (rounded to the nearest whole number); empty otherwise.
    static std::string LastRunText(float score);

    // "Watch again": the front end plays the last run again when it sees the request.
    static bool CanWatch();
    static void RequestWatch();
    static bool TakeWatchRequest();

    // Presses a button as a tap would, recording the press when a recorder records.
    static bool Press(eng::Button& button);
    // The topmost pressable button of that object name; false when none took the press.
    static bool PressNamed(std::string_view objectName);

private:
    Replay replay_;
    std::vector<uint8_t> lastRunFile_;
    std::vector<uint16_t> pendingPresses_;
    int screenWidth_ = 0, screenHeight_ = 0;
    double played_ = 0;
    bool recording_ = false;
    bool ended_ = false;
};

}  // namespace zd
