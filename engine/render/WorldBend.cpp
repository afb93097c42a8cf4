/*
 * Copies this component's values into the shared RenderSettings on show and again each late frame,
 * so changes to the fields take effect without a further call.
 */
#include "engine/render/WorldBend.h"

#include "engine/render/RenderSettings.h"

namespace eng {

void WorldBend::Apply() const {
    RenderSettings& rs = RenderSettings::Current();
    rs.bendEnabled = true;
    rs.bendX = xBend;
    rs.bendY = yBend;
    rs.biasX = xBias;
    rs.biasY = yBias;
}

void WorldBend::OnShow() {
    Apply();
}
void WorldBend::OnHide() {
    RenderSettings::Current().bendEnabled = false;
}
void WorldBend::OnLateFrame() {
    Apply();
}

}  // namespace eng
