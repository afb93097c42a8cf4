#pragma once
// The sky's slow turn: its object (a dome of cloud shapes) turns about the vertical axis at a
// steady rate and stays centred over the camera it follows, so the clouds drift across the sky
// but never come nearer. It moves after every other frame update, once the camera has been
// placed, and only looks: it draws nothing from the random source.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SceneObject;
}

namespace zd {

class SkyRotate : public eng::Behaviour<SkyRotate> {
public:
    float speedRotate = 0.8f;           // degrees per second (game time: a pause stops it)
    eng::Ref<eng::SceneObject> follow;  // the camera; none = the sky stays where it is

    int Order() const override { return 1000; }  // after the camera and its shake
    void OnLateFrame() override;

    float Turned() const { return turned_; }

private:
    float turned_ = 0;
};

}  // namespace zd
