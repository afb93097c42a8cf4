#pragma once
// The game itself in the page: the start-up scene, then the menu and runs, one frame per
// animation frame of the browser (requestAnimationFrame), drawn on the page's canvas with the
// GL renderer on WebGL 2, the page's touches, mouse and keys as input, the network through the
// browser's fetch, saves in /save (which the page keeps on IndexedDB).
//   words: [--seed N] [--menu] [--server URL]
// --menu opens on the main scene as `zandeck --screenshot` does (no consent or loading bar);
// without --server the game talks to the server that serves the page.

#include "app/Commands.h"

namespace app {

// Starts the frame loop and returns at once (the browser calls the frames); 2 for bad words,
// 1 when the page gives no WebGL 2.
int RunWebGame(Args args);

}  // namespace app
