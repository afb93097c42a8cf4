#pragma once
// The game's looks in the GL renderer, on the desktop and in the browser alike.

namespace eng {
class GlRenderer;
}

namespace app {

// Its particle looks and the text gradient of the interface.
void InstallGameLooks(eng::GlRenderer& renderer);

}  // namespace app
