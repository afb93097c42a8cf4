#include "engine/desktop/FrameLimiter.h"

#include <SDL.h>

namespace eng {

FrameLimiter::FrameLimiter(double framesPerSecond) {
    SetRate(framesPerSecond);
}

void FrameLimiter::SetRate(double framesPerSecond) {
    period_ = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
}

double FrameLimiter::Wait() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t now = SDL_GetPerformanceCounter();
    if (period_ > 0) {
        const uint64_t slot = static_cast<uint64_t>(period_ * frequency);
        if (next_ == 0) next_ = now + slot;
        if (now < next_) {
            // Sleep most of the wait, then spin the last millisecond for an even cadence.
            double remaining = static_cast<double>(next_ - now) / frequency;
            if (remaining > 0.002) SDL_Delay(static_cast<Uint32>((remaining - 0.001) * 1000));
            while ((now = SDL_GetPerformanceCounter()) < next_) {
            }
        }
        // A late frame starts a new cadence instead of rushing to catch up.
        next_ = now > next_ + slot ? now + slot : next_ + slot;
    }
    double elapsed = last_ ? static_cast<double>(now - last_) / frequency : period_;
    last_ = now;
    return elapsed;
}

}  // namespace eng
