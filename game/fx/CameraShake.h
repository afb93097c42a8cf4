#pragma once
// A short, fading shake of the camera it sits on (a stumble). It adds its offset after every
// other frame update and takes it back before the next frame's, so the follow camera's
// smoothing never sees it. The wobble is a fixed pattern, not drawn from the random source,
// so a shake changes nothing a seeded run decides.

#include "engine/core/Component.h"

namespace zd {

class CameraShake : public eng::Behaviour<CameraShake> {
public:
    float amplitude = 0.18f;  // units at the start of a shake
    float seconds = 0.35f;    // until it has faded out

    // Starts a shake (again, when one is under way); `strength` scales the amplitude.
    void Shake(float strength = 1);
    bool Shaking() const { return left_ > 0; }
    eng::Vec3 Offset() const { return applied_; }

    int Order() const override { return -100; }  // before the camera follows
    void OnFrame() override;
    void OnLateFrame() override;
    void OnHide() override;

private:
    void TakeBack();

    float left_ = 0, age_ = 0, strength_ = 1;
    eng::Vec3 applied_{0.0f};
};

}  // namespace zd
