#pragma once
// Puts eng::Clipboard on the window system's clipboard (SDL's video subsystem must be up).

namespace eng {

void InstallSdlClipboard();

}  // namespace eng
