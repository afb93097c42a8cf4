#pragma once
// A particle effect by named look (the front end's table says what a name looks like), drawn
// by the front end around its object. The model keeps only when it plays: Play starts it (again, if
// it was playing), it plays `duration` seconds of game time (or real time with
// unscaledTime), or until Stop when it loops.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace eng {

class ParticleEffect : public Behaviour<ParticleEffect> {
public:
    std::string look;
    Color color;
    float duration = 1;
    bool loop = false;
    bool playOnShow = false;
    int burst = 20;  // particles per play
    bool unscaledTime = false;
    // Play and Stop reach the effects on the descendants too.
    bool withChildren = true;

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds since the last Play (0 when never played).
    float Elapsed() const;
    // How many times Play was called.
    uint64_t PlayCount() const { return playCount_; }

    void OnShow() override;

private:
    void PlaySelf();
    void StopSelf();
    double Clock() const;
    double startedAt_ = 0;
    bool playing_ = false;
    uint64_t playCount_ = 0;
};

}  // namespace eng
