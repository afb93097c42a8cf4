#include "engine/render/ParticleEffect.h"

#include <vector>

#include "engine/core/Time.h"

namespace eng {

double ParticleEffect::Clock() const {
    return unscaledTime ? Time::RealNow() : Time::Now();
}

void ParticleEffect::PlaySelf() {
    playing_ = true;
    startedAt_ = Clock();
    ++playCount_;
}

void ParticleEffect::StopSelf() {
    playing_ = false;
}

void ParticleEffect::Play() {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    std::vector<ParticleEffect*> all;
    Object().GetComponentsInChildren<ParticleEffect>(all);
    // A hidden effect plays nothing, but a call on it still counts as its own play.
    if (all.empty()) all.push_back(this);
    for (ParticleEffect* p : all)
        p->PlaySelf();
}

void ParticleEffect::Stop() {
    if (!withChildren) {
        StopSelf();
        return;
    }
    std::vector<ParticleEffect*> all;
    Object().GetComponentsInChildren<ParticleEffect>(all, true);
    for (ParticleEffect* p : all)
        p->StopSelf();
}

bool ParticleEffect::IsPlaying() const {
    if (!playing_ || !IsActive()) return false;
    return loop || Clock() - startedAt_ < duration;
}

float ParticleEffect::Elapsed() const {
    return playCount_ ? static_cast<float>(Clock() - startedAt_) : 0.0f;
}

void ParticleEffect::OnShow() {
    if (playOnShow) PlaySelf();
}

}  // namespace eng
