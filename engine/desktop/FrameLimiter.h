#pragma once
// Caps the frame rate by sleeping out the rest of each frame's time slot, so the game does not
// spin a core when vsync is missing (Xvfb, some drivers) or off. With vsync on, the swap
// already waits and the cap only catches displays faster than the cap.

#include <cstdint>

namespace eng {

class FrameLimiter {
public:
    explicit FrameLimiter(double framesPerSecond = 60);
    // 0 or less: no cap.
    void SetRate(double framesPerSecond);
    // Sleeps until the next frame is due; returns the seconds since the previous call.
    double Wait();

private:
    double period_;
    uint64_t next_ = 0;
    uint64_t last_ = 0;
};

}  // namespace eng
