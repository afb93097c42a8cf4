/*
 * Derives fog distances and backdrop alpha from the hero's height on each physics step of the fly
 * scene. Outside that scene the last values stay in the render settings and the material until
 * ResetValue puts the normal ones back.
 */
#include "game/track/ChangeHeightFog.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/state/Modules.h"

namespace zd {

void ChangeHeightFog::ResetValue() {
    auto& render = eng::RenderSettings::Current();
    render.fogStart = fogOrigin.x;
    render.fogEnd = fogOrigin.y;
    if (matBGFakeCity) matBGFakeCity->color = colorOrigin;
}

void ChangeHeightFog::OnPhysicsStep() {
    if (Modules::statusGame != StatusGame::flyScene) return;
    const eng::SceneObject* hero = Modules::mainCharacter.Get();
    if (!hero) return;
    // With the defaults, height 25 gives r = 0.5 and fog from 35 to 65; at height 40 the end would
    // be 26 and is held at 30.
    const float r = hero->Position().y / maxHeight;
    auto& render = eng::RenderSettings::Current();
    render.fogStart = std::max(fogOrigin.x * (1 - r), fogMinValue.x);
    render.fogEnd = std::max(fogOrigin.y * (1 - r), fogMinValue.y);
    if (matBGFakeCity) {
        eng::Color c = colorOrigin;
        c.a = std::max(1 - r, 0.0f);
        matBGFakeCity->color = c;
    }
}

}  // namespace zd
