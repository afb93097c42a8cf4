#pragma once
// The browser build's stand-in for libepoxy: WebGL 2 is OpenGL ES 3.0, whose functions
// emscripten links directly, so the GL renderer's sources build unchanged against it.
#include <GLES3/gl3.h>
