/*
 * Gives the renderer the particle look table and a hook that reads a text's gradient colours and
 * direction from its zd::Gradient.
 */
#include "app/desktop/GameLooks.h"

#include "content/looks/ParticleLookTable.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/GlUiRenderer.h"
#include "game/fx/Gradient.h"

namespace app {

void InstallGameLooks(eng::GlRenderer& renderer) {
    zd::ParticleLookTable::Install(renderer.Particles());
    renderer.Ui().SetGradientHook([](const eng::SceneObject& o, eng::TextGradient& out) {
        auto* g = o.GetComponent<zd::Gradient>();
        // Returns before out is touched when the gradient is missing or disabled.
        if (!g || !g->IsEnabled()) return false;
        out.start = g->StartColor;
        out.end = g->EndColor;
        out.vertical = g->vertical;
        return true;
    });
}

}  // namespace app
