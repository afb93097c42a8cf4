/*
 * Offsets the camera late in the frame and removes that offset at the start of the next, with
 * applied_ holding exactly what was added in between. Shake itself only restarts the timers.
 */
#include "game/fx/CameraShake.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace zd {

void CameraShake::Shake(float strength) {
    left_ = seconds;
    age_ = 0;
    strength_ = strength;
}

void CameraShake::TakeBack() {
    if (applied_ == eng::Vec3(0.0f)) return;
    Object().SetPosition(Object().Position() - applied_);
    applied_ = eng::Vec3(0.0f);
}

void CameraShake::OnFrame() {
    TakeBack();
}

void CameraShake::OnLateFrame() {
    if (left_ <= 0 || seconds <= 0) return;
    const float dt = eng::Time::Delta();
    age_ += dt;
    left_ -= dt;
    if (left_ <= 0) return;
    const float fade = left_ / seconds;
    // Squaring the fade makes the end soft: halfway through, the amplitude is a quarter of the
    // starting one.
    const float a = amplitude * strength_ * fade * fade;
    // Two unrelated rates, so the camera jitters rather than swings.
    applied_ = {a * std::sin(age_ * 71.0f), 0.7f * a * std::sin(age_ * 53.0f + 1.3f), 0.0f};
    Object().SetPosition(Object().Position() + applied_);
}

void CameraShake::OnHide() {
    TakeBack();
    left_ = 0;
}

}  // namespace zd
