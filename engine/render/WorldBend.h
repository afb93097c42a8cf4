#pragma once
// The bending controller the game drives: its four values go to RenderSettings every late
// frame while it is shown and enabled. Hiding it (or switching it off) turns the bending off.

#include "engine/core/Component.h"

namespace eng {

class WorldBend : public Behaviour<WorldBend> {
public:
    float xBend = 0, yBend = 0, xBias = 0, yBias = 0;

    // Writes the values to RenderSettings now.
    void Apply() const;

    void OnShow() override;
    void OnHide() override;
    void OnLateFrame() override;
};

}  // namespace eng
