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

namespace {
// Visits the effects on an object and below it (shown ones only unless asked) as it walks,
// so playing or stopping an effect allocates nothing.
template <class F>
void ForEachEffect(const SceneObject& o, bool includeHidden, F&& f) {
    if (!includeHidden && !o.IsShown()) return;
    for (const auto& c : o.Components())
        if (auto* p = dynamic_cast<ParticleEffect*>(c.get())) f(*p);
    for (const SceneObject* child : o.Children())
        ForEachEffect(*child, includeHidden, f);
}
}  // namespace

void ParticleEffect::Play() {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    bool any = false;
    ForEachEffect(Object(), false, [&](ParticleEffect& p) {
        p.PlaySelf();
        any = true;
    });
    // A hidden effect plays nothing, but a call on it still counts as its own play.
    if (!any) PlaySelf();
}

void ParticleEffect::Stop() {
    if (!withChildren) {
        StopSelf();
        return;
    }
    ForEachEffect(Object(), true, [](ParticleEffect& p) { p.StopSelf(); });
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
